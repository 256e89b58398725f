// MSGFIL, the messages of the client printout: a random file of 600-byte
// records on the program disk; record n holds message n (1 to 34). A record
// holds seven text items, one a line, written by the item writer: lines 1 to
// 7 of the message, the first item that is exactly "=" ends it. A message
// line is written in double quotes, a double quote inside it doubled, so that
// commas, leading blanks and quotes come back; the end mark is written as it
// is. A message of seven lines has no end mark. (A record written by hand
// with a line that begins with a double quote not doubled reads back as the
// quoted part only.)
#pragma once

#include <array>
#include <string>

#include "disks/drives.h"

namespace tov2 {

inline constexpr char kMessageFile[] = "MSGFIL";
inline constexpr int kMessageRecordLength = 600;
inline constexpr int kMessageCount = 34;
inline constexpr int kMessageLines = 7;
inline constexpr int kMessageLineLength = 79;
inline const std::string kEndMark = "=";

// Lines 1 to 7 (elements 0 to 6); the first "=" ends the message, and what
// follows it carries no meaning.
using MessageLines = std::array<std::string, kMessageLines>;

// Seven end marks: a message with no lines.
MessageLines emptyMessage();
// Number of lines before the first end mark (0 to 7).
int lineCount(const MessageLines& lines);

// The bytes of the record for a message: its lines up to the end mark, then
// "=" for every item after it. A double quote inside a quoted line is
// doubled so that it reads back. Throws FormatError when the items would not
// fit into the 600 bytes of a record (only lines full of double quotes can
// do that).
std::string messageRecord(const MessageLines& lines);
// The message a record holds. Each line of the record (up to its CR LF) is
// one item; the bytes after the last line end carry no meaning. A record
// that holds neither seven lines nor an end mark (never written, cut short,
// blanks or garbage) gives the empty message; a line longer than 79
// characters is cut to 79.
MessageLines messageFromRecord(const std::string& record);

// Message n (1 to 34) of MSGFIL on the program drive. A file that does not
// exist yet holds only empty messages. Throws DiskError for any other
// failure of the drive.
MessageLines readMessage(const Drives& drives, int n);
// Writes message n (1 to 34) as record n, creating the file when needed.
// Throws FormatError (too long, nothing written) or DiskError.
void writeMessage(Drives& drives, int n, const MessageLines& lines);

}  // namespace tov2
