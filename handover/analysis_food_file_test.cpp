/*
 * Follows a food from the analysis block through its bytes in RFILE and back, and checks the
 * rounding of stored values and the problem text for several kinds of damage. Comparing the stored
 * bytes shows the rounding and the quoting directly, which a read back alone would not.
 */
#include "handover/analysis_food_file.h"

#include <gtest/gtest.h>

#include "formats/numbers.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// The cases lie on both sides of the limits at 0.1 and 10. The limit is applied to the unrounded
// value: 9.996 goes the two-decimal way, floor(999.6 + 0.5) / 100 = 10, while 0.0994 keeps three
// decimals and gives .099 instead of .1.
TEST(AnalysisFoodFile, RoundingForStorage) {
  struct Case {
    float value;
    const char* written;
  } cases[] = {
      {0.0456f, " .046 "}, {1.234f, " 1.23 "},  {12.5f, " 13 "},   {0.0f, " 0 "},
      {-1.0f, "-1 "},      {0.6f, " .6 "},      {450.0f, " 450 "}, {9.996f, " 10 "},
      {0.1f, " .1 "},      {0.0994f, " .099 "}, {10.49f, " 10 "},  {0.0004f, " 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(plainNumber(roundedForStorage(c.value)), c.written);
  }
}

TEST(AnalysisFoodFile, ARecipeOfFourServings) {
  TestMachine t;
  // The totals as the store option leaves them after dividing by 4.
  AnalysisBlock a = testing::sampleAnalysis({1800.0f / 4, 2.4f / 4}, {-1.0f, 1.0f});
  a.totalCost = 5.0f / 4;
  writeAnalysisFood(t.drives, "A:", analysisFoodOf(a, "STEW, BEEF", "1 CUP"));

  std::string expected = "\"STEW, BEEF\"\r\n1 CUP\r\n 1.25 \r\n 450 \r\n .6 \r\n";
  for (int k = 3; k <= 32; ++k) expected += "-1 \r\n";
  EXPECT_EQ(t.fileBytes("DISK1", "RFILE"), expected);

  FoodRecord back = readAnalysisFood(t.drives, "A:");
  EXPECT_EQ(back.name, "STEW, BEEF");
  EXPECT_EQ(back.servingSize, "1 CUP");
  EXPECT_EQ(back.cost, 1.25f);
  EXPECT_EQ(back.values[0], 450.0f);
  EXPECT_EQ(back.values[1], 0.6f);
  EXPECT_EQ(back.values[31], -1.0f);
}

TEST(AnalysisFoodFile, TheLastFoodStoredIsTheOneWaiting) {
  TestMachine t;
  FoodRecord first;
  first.name = "FIRST";
  FoodRecord second;
  second.name = "SECOND";
  // Element 27 is nutrient 28. A 3 passes through the rounding unchanged, so the whole record can
  // be compared after the read.
  second.values[27] = 3.0f;
  writeAnalysisFood(t.drives, "", first);
  writeAnalysisFood(t.drives, "", second);
  EXPECT_EQ(readAnalysisFood(t.drives, ""), second);
}

TEST(AnalysisFoodFile, DamagedFilesReportTheirProblem) {
  FoodRecord food;
  food.name = "SOUP";
  food.servingSize = "1 BOWL";
  // An intact file to damage: its values are the default -1, so cutting at the last "-1 " removes
  // just the 32nd value.
  const std::string good = analysisFoodBytes(food);
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "MISSING ITEM"},
      {"name only", "SOUP\r\n", "MISSING ITEM"},
      {"cut before the last value", good.substr(0, good.rfind("-1 ")), "MISSING ITEM"},
      {"a cost that is no number", "SOUP\r\n1 BOWL\r\nCHEAP\r\n", "NOT A NUMBER"},
      {"a value beyond single precision", "SOUP\r\n1 BOWL\r\n 1E+39 \r\n", "NOT A NUMBER"},
      {"a 33rd value", good + "-1 \r\n", "MORE ITEMS THAN EXPECTED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    t.drives.rewrite("RFILE", c.bytes);
    // The prefix is empty here, so the problem text starts with the bare file name.
    EXPECT_EQ(testing::formatProblem([&] { readAnalysisFood(t.drives, ""); }),
              std::string("RFILE: ") + c.problem);
  }
}

}  // namespace
}  // namespace tov2
