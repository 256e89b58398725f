/*
 * Holds the averaging file to one fixed image of a two-day series: the series must be written as
 * exactly those bytes and read back as an equal struct. The same image supplies several of the
 * damaged inputs, so a change of layout has to be made in it too. Each test, and each damaged
 * case, runs on a machine of its own and finds no file left by another.
 */
#include "handover/averaging_file.h"

#include <gtest/gtest.h>

#include "tests/support/analysis_fixture.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

const char kTwoDays[] =
    " 2 \r\n"
    " 4000 \r\n 120.5 \r\n"  // sums
    "-1 \r\n 46 \r\n"        // standard values of the last day
    " 1210 \r\n\"SOUP, CHICKEN NOODLE\"\r\n"
    " 212.5 \r\n\"EGG, WHOLE, BOILED\"\r\n"
    " 14.25 \r\nCHEDDAR CHEESE\r\n"
    " 1 \r\nJANE DOE\r\n12/24/2026\r\n"
    " 1 \r\n 2 \r\n 0 \r\n 2 \r\n 65 \r\n 165 \r\n 0 \r\n"
    " 130 \r\n 59 \r\n 0 \r\n 30 \r\n 2200 \r\nRDA\r\n";

AveragingFile twoDays() {
  AveragingFile f{2, {4000.0f, 120.5f}, {-1.0f, 46.0f}, testing::sampleSummary()};
  // The flag is the item just before JANE DOE, so this 1 must agree with the " 1 " at that place
  // in the image.
  f.summary.alcoholFlag = 1;
  return f;
}

TEST(AveragingFile, SeriesWrittenAndReadBack) {
  TestMachine t;
  writeAveragingFile(t.drives, "A:", twoDays());
  EXPECT_EQ(t.fileBytes("DISK1", "AVFILE"), kTwoDays);
  EXPECT_EQ(readAveragingFile(t.drives, "A:", 2), twoDays());
}

TEST(AveragingFile, ClearingLeavesOnlyTheDayCount) {
  TestMachine t;
  writeAveragingFile(t.drives, "", twoDays());
  clearAveragingFile(t.drives, "");
  EXPECT_EQ(t.fileBytes("DISK1", "AVFILE"), " 0 \r\n");
  // An empty series reads back as such whatever the nutrient count.
  EXPECT_EQ(readAveragingFile(t.drives, "", 32), AveragingFile{});
  // A series of 0 days holds nothing else, whatever the struct carries.
  AveragingFile stale = twoDays();
  stale.days = 0;
  writeAveragingFile(t.drives, "", stale);
  EXPECT_EQ(t.fileBytes("DISK1", "AVFILE"), " 0 \r\n");
}

TEST(AveragingFile, DamagedFilesReportTheirProblem) {
  // The nutrient count comes from the caller, not from the file. Asked for 3, the reader takes
  // 4000, 120.5 and -1 as sums, then 46 and 1210 as standard values, and fails on the soup name
  // where the third is due.
  const std::string good = kTwoDays;
  struct Case {
    const char* what;
    std::string bytes;
    int nutrientCount;
    const char* problem;
  } cases[] = {
      {"empty", "", 2, "MISSING ITEM"},
      {"day count that is no number", "TWO\r\n", 2, "NOT A NUMBER"},
      {"day count below 0", "-3 \r\n", 2, "DAY COUNT BELOW 0"},
      {"days but no sums", " 2 \r\n", 2, "MISSING ITEM"},
      {"cut before the standard name", good.substr(0, good.rfind("RDA")), 2, "MISSING ITEM"},
      {"a sum that is no number", " 2 \r\n4OOO\r\n" + good.substr(good.find(" 120.5")), 2,
       "NOT A NUMBER"},
      {"series of fewer nutrients", good, 3, "NOT A NUMBER"},
      {"garbage after the last item", good + " 7 \r\n", 2, "MORE ITEMS THAN EXPECTED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    t.drives.rewrite("AVFILE", c.bytes);
    EXPECT_EQ(testing::formatProblem([&] { readAveragingFile(t.drives, "", c.nutrientCount); }),
              std::string("AVFILE: ") + c.problem);
  }
}

TEST(AveragingFile, AFailedStoreLeavesTheOldSeries) {
  TestMachine t;
  clearAveragingFile(t.drives, "");
  // Shrunk only now, so that the empty series is already stored when the larger write fails.
  t.drives.setCapacity(*t.drives.diskIn('A'), 1);
  EXPECT_THROW(writeAveragingFile(t.drives, "", twoDays()), DiskError);
  EXPECT_EQ(t.fileBytes("DISK1", "AVFILE"), " 0 \r\n");
}

}  // namespace
}  // namespace tov2
