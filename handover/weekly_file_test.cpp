/*
 * Checks that weekly files are stored byte for byte as laid out, read back day by day, and survive
 * a store that breaks off. Most cases run on a fresh test machine, store through storeWeeklyDay
 * and then compare either the raw bytes of the disk or what the readers return. Damaged files are
 * written directly to the drive instead, and the problem text of the reader is compared.
 */
#include "handover/weekly_file.h"

#include <gtest/gtest.h>

#include "disks/forwarding_drives.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// One record as the file holds it, blanks filling it to 250 bytes. The items must not be longer
// than that, since the subtraction is unsigned.
std::string record(const std::string& items) {
  return items + std::string(250 - items.size(), ' ');
}

TEST(WeeklyFile, DaysStoredInTheirRecords) {
  TestMachine t;
  const std::string file = weeklyFileName("A:", "SMITH");
  storeWeeklyDay(t.drives, file, 1, {"MON 12/21, 2026", {1850.5f, 62.0f, -1.0f}});
  // The date holds a comma, so it is stored in quotes; the missing value -1 is stored like any
  // other number.
  EXPECT_EQ(t.fileBytes("DISK1", "SMITH"),
            record(" 1 \r\n") + record("\"MON 12/21, 2026\"\r\n 1850.5 \r\n 62 \r\n-1 \r\n"));

  // A later day stored with fewer nutrients in use.
  storeWeeklyDay(t.drives, file, 2, {"TUE", {2100.0f}});
  EXPECT_EQ(readWeeklyDayCount(t.drives, file), 2);
  EXPECT_EQ(readWeeklyDay(t.drives, file, 1),
            (WeeklyDay{"MON 12/21, 2026", {1850.5f, 62.0f, -1.0f}}));
  // The reader takes totals until the record runs out, so day 2 has one although day 1 has three.
  EXPECT_EQ(readWeeklyDay(t.drives, file, 2), (WeeklyDay{"TUE", {2100.0f}}));
}

// Drives that stop working after a number of writes, as a process killed
// between them would.
class StoppingDrives : public ForwardingDrives {
 public:
  StoppingDrives(Drives& d, int writes) : ForwardingDrives(d), writes_(writes) {}
  void rewrite(const std::string& file, const std::string& bytes) override {
    stop();
    ForwardingDrives::rewrite(file, bytes);
  }
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override {
    stop();
    ForwardingDrives::writeRecord(file, length, n, bytes);
  }

 private:
  void stop() {
    // The count is tested before it is lowered: an allowance of 1 lets the first write through and
    // throws on the second, before that write reaches the drive.
    if (writes_-- == 0) throw DiskError(DiskErrorKind::kDeviceError, "stopped");
  }
  int writes_;
};

// Stopped after its first write, a new file is whole or not there: never a
// day without its count. A later day stopped half way keeps the days before.
TEST(WeeklyFile, ANewFileStoppedAfterItsFirstWriteIsWholeOrAbsent) {
  TestMachine t;
  const std::string file = weeklyFileName("A:", "SMITH");
  // Day 1 goes out as a single rewrite holding both records, so an allowance of one write is
  // enough.
  StoppingDrives once(t.drives, 1);
  try {
    storeWeeklyDay(once, file, 1, {"MON", {1850.0f}});
  } catch (const DiskError&) {
    ADD_FAILURE() << "the new file took more than one write";
  }
  EXPECT_EQ(readWeeklyDayCount(t.drives, file), 1);
  // Day 2 takes two writes, its own record and then the count. The second one fails, so the count
  // stays at 1 and the new record is not counted.
  StoppingDrives stopped(t.drives, 1);
  try {
    // Nothing is reported when no error comes, because the count would then be 2 and the check
    // below would fail.
    storeWeeklyDay(stopped, file, 2, {"TUE", {2100.0f}});
  } catch (const DiskError&) {
  }
  EXPECT_EQ(readWeeklyDayCount(t.drives, file), 1);
  EXPECT_EQ(readWeeklyDay(t.drives, file, 1), (WeeklyDay{"MON", {1850.0f}}));
}

TEST(WeeklyFile, ADayThatDoesNotFitGivesUpDigitsThenIsRefused) {
  TestMachine t;
  const std::string file = weeklyFileName("", "SMITH");
  storeWeeklyDay(t.drives, file, 1, {"MON", {1.0f}});
  const std::string before = t.fileBytes("DISK1", "SMITH");
  // 24 totals of seven digits take 293 bytes with the date; with five digits
  // each is " 1234.6 " and the day fits in 245.
  WeeklyDay usual{"MON", std::vector<float>(24, 1234.567f)};
  // Six digits are tried first and still take 269 bytes: 24 items of 11 bytes and 5 for the date.
  storeWeeklyDay(t.drives, file, 2, usual);
  EXPECT_EQ(readWeeklyDay(t.drives, file, 2), (WeeklyDay{"MON", std::vector<float>(24, 1234.6f)}));
  // A day that fits keeps every digit.
  WeeklyDay small{"TUE", {1234.567f, .04567f}};
  storeWeeklyDay(t.drives, file, 3, small);
  EXPECT_EQ(readWeeklyDay(t.drives, file, 3), small);
  // 32 totals of three digits still take 293 bytes: refused, nothing written.
  const std::string three = t.fileBytes("DISK1", "SMITH");
  // Each total is stored as "-.0123 " with its line end, 9 bytes, and already has only three
  // digits, so lowering the digits gains nothing.
  WeeklyDay full{"WED", std::vector<float>(32, -.0123f)};
  EXPECT_EQ(testing::formatProblem([&] { storeWeeklyDay(t.drives, file, 4, full); }),
            "SMITH: ITEMS DO NOT FIT INTO A RECORD");
  // The record is built before the drive is called, so a refusal leaves the earlier three days as
  // they were.
  EXPECT_EQ(t.fileBytes("DISK1", "SMITH"), three);
  EXPECT_NE(before, three);
}

// Eight characters is the longest name accepted. A path, an extension, a drive letter and a blank
// are each refused, as is an empty name.
TEST(WeeklyFile, OnlyPlainNamesReachTheDisk) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"SMITH", true},  {"JD2026", true},     {"ABCDEFGH", true},
               {"", false},      {"ABCDEFGHI", false}, {"../X", false},
               {"A.DAT", false}, {"B:X", false},       {"MY FILE", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.plain) {
      EXPECT_EQ(weeklyFileName("A:", c.name), std::string("A:") + c.name);
    } else {
      try {
        weeklyFileName("A:", c.name);
        ADD_FAILURE() << "name accepted";
      } catch (const DiskError& e) {
        EXPECT_EQ(e.kind(), DiskErrorKind::kBadFileName);
      }
    }
  }
}

TEST(WeeklyFile, DamagedFilesReportTheirProblem) {
  struct Case {
    const char* what;
    std::string bytes;
    bool readDay;  // else the day count
    const char* problem;
  } cases[] = {
      {"no day count", record("") + record("MON\r\n 1 \r\n"), false, "NO DAY COUNT"},
      {"a day count that is no number", record("SEVEN\r\n"), false, "NOT A NUMBER"},
      {"a day count below 0", record("-2 \r\n"), false, "DAY COUNT BELOW 0"},
      {"a day never written", record(" 3 \r\n") + record("MON\r\n 1 \r\n"), true,
       "NO DATA FOR DAY 3"},
      {"a total that is no number",
       record(" 3 \r\n") + record("") + record("") + record("WED\r\n 1 \r\nX\r\n"), true,
       "NOT A NUMBER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    // Written past storeWeeklyDay, which would not produce these contents.
    t.drives.rewrite("SMITH", c.bytes);
    EXPECT_EQ(testing::formatProblem([&] {
                if (c.readDay) {
                  // Day 3 is record 4. In the case of the day never written the file ends after
                  // record 2, and the count of 3 does not matter, as readWeeklyDay does not look
                  // at it.
                  readWeeklyDay(t.drives, "SMITH", 3);
                } else {
                  readWeeklyDayCount(t.drives, "SMITH");
                }
              }),
              std::string("SMITH: ") + c.problem);
  }
  TestMachine t;
  std::string day = "MON\r\n";
  // 33 values take 165 bytes and fit the record with the date, so it is the limit of 32 that stops
  // the reader, at the last value.
  for (int k = 0; k < 33; ++k) day += " 1 \r\n";
  t.drives.rewrite("SMITH", record(" 1 \r\n") + record(day));
  EXPECT_EQ(testing::formatProblem([&] { readWeeklyDay(t.drives, "SMITH", 1); }),
            "SMITH: MORE THAN 32 VALUES");
}

// A new name is told from a damaged file by the kind of error: a DiskError here, a FormatError
// there.
TEST(WeeklyFile, ANewNameIsAFileNotFound) {
  TestMachine t;
  try {
    readWeeklyDayCount(t.drives, weeklyFileName("A:", "NEWNAME"));
    ADD_FAILURE() << "read a file that is not there";
  } catch (const DiskError& e) {
    EXPECT_EQ(e.kind(), DiskErrorKind::kFileNotFound);
  }
}

}  // namespace
}  // namespace tov2
