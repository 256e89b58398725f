#include "formats/msgfil.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

MessageLines message(std::initializer_list<std::string> lines) {
  MessageLines m = emptyMessage();
  size_t i = 0;
  for (const auto& line : lines) m[i++] = line;
  return m;
}

// Four lines whose doubled quotes do not fit into a record.
MessageLines tooLong() {
  const std::string line = "x" + std::string(kMessageLineLength - 1, '"');
  return message({line, line, line, line});
}

std::string padded(std::string bytes) {
  bytes.resize(kMessageRecordLength, ' ');
  return bytes;
}

TEST(MessageRecord, WrittenBytes) {
  struct Case {
    MessageLines lines;
    std::string bytes;
  } cases[] = {
      {message({"Eat more fruit, vegetables and grains", "  Indented"}),
       "\"Eat more fruit, vegetables and grains\"\r\n\"  Indented\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
      {emptyMessage(), "=\r\n=\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
      // Seven lines: no end mark.
      {message({"1", "2", "3", "4", "5", "6", "7"}),
       "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n"},
      // A line that begins with a double quote is quoted like every other.
      {message({"\"Quoted\" start"}), "\"\"\"Quoted\"\" start\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
      // A double quote inside a line is doubled, so that the line reads back.
      {message({"Say \"no\" to seconds"}),
       "\"Say \"\"no\"\" to seconds\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
      // Whatever follows the end mark carries no meaning and is not written.
      {MessageLines{"One", "=", "left over", "=", "also", "=", "="},
       "\"One\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(messageRecord(c.lines), c.bytes);
  }
}

TEST(MessageRecord, ReadsBackAsWritten) {
  const std::string full(kMessageLineLength, 'x');
  const MessageLines cases[] = {
      message({"Eat more fruit, vegetables and grains", "Second line"}),
      message({full, full, full, full, full, full, full}),
      message({"   leading blanks, and a comma", "", "after an empty line"}),
      message({"Say \"no\" to seconds", "=x"}),
      message({"\"Quoted\" start", "\"Fruit\", vegetables", "\""}),
      emptyMessage(),
  };
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines[0]);
    const std::string record = messageRecord(lines);
    EXPECT_LE(record.size(), static_cast<size_t>(kMessageRecordLength));
    EXPECT_EQ(messageFromRecord(padded(record)), lines);
  }
  EXPECT_EQ(messageRecord(cases[1]).size(), 7u * (79 + 2 + 2));
}

TEST(MessageRecord, LineBeginningWithUndoubledQuoteKeepsTheLinesAfterIt) {
  // A record made elsewhere with such a line reads back as its quoted part;
  // the lines after it stay where they are.
  EXPECT_EQ(messageFromRecord(padded("\"Fruit\", vegetables\r\n\"Line two\"\r\n=\r\n")),
            message({"Fruit", "Line two"}));
}

TEST(MessageRecord, DamagedRecordsGiveTheEmptyMessage) {
  const std::string blanks(kMessageRecordLength, ' ');
  const std::string cases[] = {
      blanks,                                         // never written
      std::string(kMessageRecordLength, '\0'),        // garbage without a line end
      padded("\"One\"\r\n\"Two\"\r\n\"Three\"\r\n"),  // three lines, no end mark
      padded("\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7 cut"),  // line 7 cut short
      "",  // shorter than a record
  };
  for (const auto& record : cases) {
    SCOPED_TRACE(record.substr(0, 30));
    EXPECT_EQ(messageFromRecord(record), emptyMessage());
  }
}

TEST(MessageRecord, OddButReadableRecords) {
  // Seven items and more: the first seven; an unquoted line is taken as it
  // is; a line longer than a message line is cut to 79.
  EXPECT_EQ(messageFromRecord(padded("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n")),
            message({"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(messageFromRecord(padded("\"" + std::string(120, 'y') + "\"\r\n=\r\n")),
            message({std::string(79, 'y')}));
  // A quoted "=" is the end mark too.
  EXPECT_EQ(messageFromRecord(padded("\"A\"\r\n\"=\"\r\n\"C\"\r\n")), message({"A"}));
}

TEST(MessageFile, StoresIntoItsRecordAndLeavesTheOthers) {
  testing::TestMachine t;
  const std::string before = t.fileBytes("DISK1", "MSGFIL");
  ASSERT_EQ(before.size(), 34u * 600);
  const MessageLines lines = message({"Eat more fruit, vegetables and grains", "Two"});
  writeMessage(t.drives, 5, lines);
  const std::string after = t.fileBytes("DISK1", "MSGFIL");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, 4 * 600), before.substr(0, 4 * 600));
  EXPECT_EQ(after.substr(4 * 600, 600), padded(messageRecord(lines)));
  EXPECT_EQ(after.substr(5 * 600), before.substr(5 * 600));
  EXPECT_EQ(readMessage(t.drives, 5), lines);

  // Refused before anything is written.
  EXPECT_EQ(testing::formatProblem([&] { writeMessage(t.drives, 6, tooLong()); }),
            "MSGFIL: MESSAGE TOO LONG");
  EXPECT_EQ(testing::formatProblem([&] { writeMessage(t.drives, 35, lines); }),
            "MSGFIL: NO MESSAGE 35");
  EXPECT_EQ(t.fileBytes("DISK1", "MSGFIL"), after);
}

TEST(MessageFile, MissingFileAndDriveFailures) {
  testing::TestMachine t;
  t.drives.remove(kMessageFile);
  EXPECT_EQ(readMessage(t.drives, 1), emptyMessage());
  writeMessage(t.drives, 3, message({"Third"}));
  EXPECT_EQ(t.fileBytes("DISK1", "MSGFIL").size(), 3u * 600);
  EXPECT_EQ(readMessage(t.drives, 2), emptyMessage());
  EXPECT_EQ(readMessage(t.drives, 34), emptyMessage());  // beyond the end of the file

  t.drives.eject('A');
  try {
    readMessage(t.drives, 3);
    FAIL() << "no disk in the drive";
  } catch (const DiskError& e) {
    EXPECT_EQ(e.kind(), DiskErrorKind::kDiskNotReady);
  }
}

TEST(MessageFile, SeedHoldsThirtyFourMessages) {
  testing::TestMachine t;
  for (int n = 1; n <= kMessageCount; ++n) {
    SCOPED_TRACE(n);
    const MessageLines lines = readMessage(t.drives, n);
    EXPECT_GE(lineCount(lines), 1);
    for (int i = 0; i < lineCount(lines); ++i) EXPECT_LE(lines[i].size(), 79u);
  }
}

}  // namespace
}  // namespace tov2
