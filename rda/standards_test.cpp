/*
 * Checks the record layout of the standards files by writing through the library, comparing the
 * raw bytes, and reading the same records back. Tests that touch files build their own
 * TestMachine, so no stored data passes between them. What several of them share is the header
 * from rda(), whose counts decide the record numbers expected in the first two tests. Refused
 * writes must leave the disk as it was, and damaged headers must give the exact problem text with
 * the file name.
 */
#include "rda/standards.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// Eleven subgroups with group offsets 0, 2, 5, 8 and 9, so they occupy records 2 to 12; changing a
// count shifts the expected records below.
StandardHeader rda() { return {2, "RDA", {2, 3, 3, 1, 2}}; }

TEST(Standards, RecordNumbersFollowTheGroupOffsets) {
  StandardHeader h = rda();
  struct Case {
    int group, k;
    long record;
  } cases[] = {{1, 1, 2}, {1, 2, 3}, {2, 1, 4},  {2, 3, 6},  {3, 1, 7},
               {3, 2, 8}, {3, 3, 9}, {4, 1, 10}, {5, 1, 11}, {5, 2, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.k));
    EXPECT_EQ(subgroupRecord(h, c.group, c.k), c.record);
  }
  EXPECT_EQ(groupOffset(h, 1), 0);
  EXPECT_EQ(groupOffset(h, 5), 9);
  EXPECT_EQ(standardFileName(1), "RDA1");
  EXPECT_EQ(standardFileName(5), "RDA5");
}

TEST(Standards, StoredSubgroupBytesAndReadBack) {
  testing::TestMachine t;
  EXPECT_FALSE(standardExists(t.drives, 2));
  SubgroupValues s;
  s.first = 18.5f;
  s.values.fill(-1.0f);
  s.values[0] = 2100.0f;
  s.values[1] = 0.8f;
  // Groups 1 and 2 hold 2 + 3 subgroups, so this is record 1 + 5 + 2 = 8.
  long record = subgroupRecord(rda(), 3, 2);
  storeSubgroup(t.drives, rda(), record, s);
  EXPECT_TRUE(standardExists(t.drives, 2));

  std::string bytes = t.fileBytes("DISK1", "RDA2");
  // Only records 1 and 8 are written, yet the file must reach eight full records.
  ASSERT_EQ(bytes.size(), 8u * 200u);
  std::string head = " 2 \r\nRDA\r\n 2 \r\n 3 \r\n 3 \r\n 1 \r\n 2 \r\n";
  EXPECT_EQ(bytes.substr(0, 200), head + std::string(200 - head.size(), ' '));
  EXPECT_EQ(bytes.substr(200, 6 * 200), std::string(6 * 200, ' '));  // records never stored
  std::string values = " 18.5 \r\n 2100 \r\n .8 \r\n";
  // The items take 22 + 30 * 5 = 172 bytes, so the record holds them all and no value moves to the
  // extras file.
  for (int k = 3; k <= 32; ++k) values += "-1 \r\n";
  EXPECT_EQ(bytes.substr(7 * 200), values + std::string(200 - values.size(), ' '));

  EXPECT_TRUE(subgroupStored(t.drives, 2, 8));
  EXPECT_FALSE(subgroupStored(t.drives, 2, 7));   // a gap before record 8
  EXPECT_FALSE(subgroupStored(t.drives, 2, 12));  // past the end of the file
  EXPECT_EQ(readStandardHeader(t.drives, 2), rda());
  EXPECT_EQ(readSubgroup(t.drives, 2, 8), s);
  SubgroupValues few = readSubgroup(t.drives, 2, 8, 1);
  EXPECT_EQ(few.values[0], 2100.0f);
  EXPECT_EQ(few.values[1], -1.0f);  // beyond the nutrient count

  // From one read of the file, the same subgroups; records never stored,
  // in a gap or past the end, hold no items either way.
  EXPECT_EQ(readSubgroups(t.drives, 2, 8, 1), std::vector<SubgroupValues>{s});
  EXPECT_EQ(readSubgroups(t.drives, 2, 8, 1, 1), std::vector<SubgroupValues>{few});
  // One blank record in the range fails the whole read, whether it comes first (7) or lies past
  // the end (9); no partial list is returned.
  EXPECT_THROW(readSubgroups(t.drives, 2, 7, 2), FormatError);
  EXPECT_THROW(readSubgroups(t.drives, 2, 8, 2), FormatError);
  EXPECT_THROW(readSubgroup(t.drives, 2, 9), FormatError);
}

TEST(Standards, UsRdaProteinRecords) {
  testing::TestMachine t;
  // All counts are zero, so the records come from the two constants and not from subgroupRecord.
  StandardHeader h{1, "U.S.RDA", {0, 0, 0, 0, 0}};
  SubgroupValues low, high;
  low.values.fill(1.0f);
  high.values.fill(2.0f);
  storeSubgroup(t.drives, h, kLowProteinRecord, low);
  storeSubgroup(t.drives, h, kHighProteinRecord, high);
  EXPECT_EQ(readSubgroup(t.drives, 1, 2), low);
  EXPECT_EQ(readSubgroup(t.drives, 1, 3), high);
  EXPECT_EQ(readStandardHeader(t.drives, 1).name, "U.S.RDA");
}

TEST(Standards, NameWithCommaReadsBackWhole) {
  testing::TestMachine t;
  StandardHeader h{5, "WHO, 1985", {1, 1, 1, 1, 1}};
  writeStandardHeader(t.drives, h);
  // The quotes keep the comma inside one item: 5 bytes for the number and 13 for the quoted name
  // with its line end make 18.
  EXPECT_EQ(t.fileBytes("DISK1", "RDA5").substr(0, 18), " 5 \r\n\"WHO, 1985\"\r\n");
  EXPECT_EQ(readStandardHeader(t.drives, 5), h);
}

TEST(Standards, ItemsThatDoNotFitAreRefusedBeforeAnythingIsWritten) {
  testing::TestMachine t;
  SubgroupValues wide;
  wide.values.fill(1234.567f);  // 12 bytes a value: 396 in all
  // Each value moved out leaves a 5-byte -1 and saves 7 bytes, so the main record comes to fit and
  // the extras record is the one that overflows.
  EXPECT_EQ(testing::formatProblem([&] { storeSubgroup(t.drives, rda(), 2, wide); }),
            "RDA2.XTR: ITEMS DO NOT FIT INTO A RECORD");
  EXPECT_FALSE(standardExists(t.drives, 2));

  storeSubgroup(t.drives, rda(), 2, SubgroupValues{});
  std::string before = t.fileBytes("DISK1", "RDA2");
  StandardHeader longName = rda();
  // Header items cannot spill into the extras file, so this error names RDA2 itself.
  longName.name = std::string(190, 'N');
  EXPECT_EQ(testing::formatProblem([&] { storeSubgroup(t.drives, longName, 2, SubgroupValues{}); }),
            "RDA2: ITEMS DO NOT FIT INTO A RECORD");
  EXPECT_EQ(testing::formatProblem([&] { writeSubgroup(t.drives, 2, 3, wide); }),
            "RDA2.XTR: ITEMS DO NOT FIT INTO A RECORD");
  EXPECT_EQ(t.fileBytes("DISK1", "RDA2"), before);
  EXPECT_THROW(writeSubgroup(t.drives, 2, 1, SubgroupValues{}), std::out_of_range);
}

TEST(Standards, DamagedFilesFailClearly) {
  struct Case {
    const char* header;
    const char* problem;  // of the file "RDA2"
  } cases[] = {
      {"", "MISSING ITEM"},                              // a record of blanks
      {" 2 \r\nRDA\r\n 2 \r\n 3 \r\n", "MISSING ITEM"},  // counts missing
      {" 2 \r\nRDA\r\n 2 \r\n-3 \r\n 3 \r\n 1 \r\n 2 \r\n", "SUBGROUP COUNT OUT OF RANGE"},
      {" 2 \r\nRDA\r\n 2 \r\n 30000 \r\n 3 \r\n 1 \r\n 2 \r\n", "SUBGROUP COUNT OUT OF RANGE"},
      {" 9 \r\nRDA\r\n 2 \r\n 3 \r\n 3 \r\n 1 \r\n 2 \r\n", "STANDARD NUMBER NOT 1 TO 5"},
      {"\xff\xfe\x01garbage", "NOT A NUMBER"},
  };
  for (const Case& c : cases) {
    const char* h = c.header;
    SCOPED_TRACE(h);
    // A new machine for each case keeps the previous header's file out of the next one.
    testing::TestMachine t;
    t.drives.writeRecord("RDA2", 200, 1, h);
    EXPECT_EQ(testing::formatProblem([&] { readStandardHeader(t.drives, 2); }),
              std::string("RDA2: ") + c.problem);
    // Reading a subgroup never consults the header, so the result is the same for every case.
    EXPECT_EQ(testing::formatProblem([&] { readSubgroup(t.drives, 2, 5); }),
              "RDA2: MISSING ITEM");  // beyond the end: blanks
  }
  testing::TestMachine t;
  // An absent file is a DiskError, distinct from the FormatError of a damaged one.
  EXPECT_THROW(readStandardHeader(t.drives, 3), DiskError);
}

}  // namespace
}  // namespace tov2
