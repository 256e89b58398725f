/*
 * Stores each message as one fixed-length record and reads it back. readMessage and writeMessage
 * check the number, then leave the disk work to Drives and the bytes to messageFromRecord and
 * messageRecord. Damaged contents give an empty message, whereas a number out of range throws.
 */
#include "formats/msgfil.h"

#include "formats/format_error.h"
#include "formats/items.h"

namespace tov2 {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

void checkMessageNumber(int n) {
  if (n < 1 || n > kMessageCount)
    throw FormatError(kMessageFile, "NO MESSAGE " + std::to_string(n));
}

}  // namespace

MessageLines emptyMessage() {
  MessageLines lines;
  lines.fill(kEndMark);
  return lines;
}

int lineCount(const MessageLines& lines) {
  int count = 0;
  while (count < kMessageLines && lines[count] != kEndMark) ++count;
  return count;
}

std::string messageRecord(const MessageLines& lines) {
  const int count = lineCount(lines);
  std::string record;
  for (int i = 0; i < kMessageLines; ++i) {
    if (i < count) {
      record += ItemWriter().quoted(lines[i]).bytes();
    } else {
      record += ItemWriter().text(kEndMark).bytes();
    }
  }
  // Seven lines of 79 characters without double quotes take 7 x 83 = 581 bytes; doubled quotes can
  // go past 600.
  if (record.size() > kMessageRecordLength) throw FormatError(kMessageFile, "MESSAGE TOO LONG");
  return record;
}

MessageLines messageFromRecord(const std::string& record) {
  MessageLines lines = emptyMessage();
  int taken = 0;
  size_t start = 0;
  while (taken < kMessageLines) {
    size_t end = start;
    while (end < record.size() && !isLineEnd(record[end])) ++end;
    // Lines already taken are given up as well, so the caller gets no partial message.
    if (end >= record.size()) return emptyMessage();  // no line end: no seventh line, no end mark
    size_t next = end + 1;
    if (record[end] == '\r' && next < record.size() && record[next] == '\n') ++next;
    // The first item of the line; anything after it on the same line is
    // dropped, so a damaged line cannot shift the lines after it.
    std::string item = ItemReader(record.substr(start, next - start), kMessageFile).text();
    // Compared after the quotes are gone, so an end mark stored in quotes ends the message too.
    if (item == kEndMark) return lines;
    if (item.size() > kMessageLineLength) item.resize(kMessageLineLength);
    lines[taken++] = item;
    start = next;
  }
  return lines;
}

MessageLines readMessage(const Drives& drives, int n) {
  checkMessageNumber(n);
  try {
    return messageFromRecord(drives.readRecord(kMessageFile, kMessageRecordLength, n));
  } catch (const DiskError& e) {
    if (e.kind() == DiskErrorKind::kFileNotFound) return emptyMessage();
    throw;
  }
}

void writeMessage(Drives& drives, int n, const MessageLines& lines) {
  checkMessageNumber(n);
  // The record is built before writeRecord runs, so a message that is too long throws with the
  // file untouched.
  drives.writeRecord(kMessageFile, kMessageRecordLength, n, messageRecord(lines));
}

}  // namespace tov2
