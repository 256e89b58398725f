#include <gtest/gtest.h>

#include <algorithm>

#include "common/averaging_file.h"
#include "reports/proceed_test_support.h"
#include "tests/support/printed_output.h"

namespace tov2::reports {
namespace {

using testing::ProceedOptionsRun;
using tov2::testing::columns;
using tov2::testing::printedLines;

void dayOf(AnalysisBlock& a, float kcal, float protein, float fat, float sodium,
           const std::string& sodiumFood, float cholesterol, const std::string& cholesterolFood,
           float largestFat, const std::string& fatFood, int16_t alcohol) {
  a.nutrientCount = 3;
  a.nutrientTotals(1) = kcal;
  a.nutrientTotals(2) = protein;
  a.nutrientTotals(3) = fat;
  a.largestSodium = sodium;
  a.sodiumSource = sodiumFood;
  a.largestCholesterol = cholesterol;
  a.cholesterolSource = cholesterolFood;
  a.largestFat = largestFat;
  a.fatSource = fatFood;
  a.alcoholFlag = alcohol;
}

TEST(Averaging, TwoStoresMakeTheSeriesOfTheFixture) {
  {
    ProceedOptionsRun day1;
    dayOf(day1.a, 1500, 50, 60.5f, 500, "SOUP", 100, "EGG", 20, "CHEESE", 0);
    day1.a.clientName = "DAY ONE NAME";
    day1.option(1).t.keys.key("s");
    EXPECT_EQ(day1.run(), "START");
    // A missing AVFILE was an empty series: this is day 1.
    EXPECT_EQ(readAveragingFile(day1.t.drives, "A:", 3).days, 1);

    ProceedOptionsRun day2;
    day2.t.drives.rewrite("A:AVFILE", day1.t.drives.read("A:AVFILE"));
    // Sodium smaller (kept), cholesterol larger (replaced), fat equal (kept).
    dayOf(day2.a, 2500, 70, 40, 400, "BREAD", 200, "OMELET", 20, "BUTTER", 1);
    day2.a.recommendedCalories = 2100;
    day2.option(1).t.keys.key("S");
    EXPECT_EQ(day2.run(), "START");
    const std::string expected =
        " 2 \r\n"
        " 4000 \r\n 120 \r\n 100.5 \r\n"
        "-1 \r\n 65 \r\n-1 \r\n"
        " 500 \r\nSOUP\r\n"
        " 200 \r\nOMELET\r\n"
        " 20 \r\nCHEESE\r\n"
        " 1 \r\n"
        "MARY SMITH\r\n12/24/2026 THURSDAY\r\n 1 \r\n 1 \r\n 0 \r\n 2 \r\n 64 \r\n 163 \r\n"
        " 0 \r\n 130 \r\n 59 \r\n 0 \r\n 30 \r\n 2100 \r\nU.S.RDA\r\n";
    EXPECT_EQ(day2.t.drives.read("A:AVFILE"), expected);
  }
}

TEST(Averaging, AveragedPrintout) {
  ProceedOptionsRun r;
  AveragingFile series;
  series.days = 2;
  series.sums.assign(24, 0.0f);
  series.sums[0] = 4000;   // calories
  series.sums[1] = 130;    // protein: 65 a day, the U.S.RDA
  series.sums[13] = 4800;  // sodium
  series.standardValues.assign(24, -1.0f);
  writeAveragingFile(r.t.drives, "A:", series);
  r.a.recommendedCalories = 2500;
  r.option(3);
  EXPECT_EQ(r.run(), "START");

  EXPECT_FLOAT_EQ(r.a.standardFractions(1), 0.8f);  // 2000 of 2500
  EXPECT_FLOAT_EQ(r.a.standardFractions(2), 1.0f);
  const std::vector<std::string> lines = printedLines(r.t.port->output());
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "==< MULTIPLE-DAY AVERAGE PRINTOUT >" + std::string(44, '='));
  EXPECT_EQ(lines[3], "     AVERAGED TOTAL FOR EACH NUTRIENT IN THIS FORMAT:");
  EXPECT_EQ(lines[5].substr(0, 20), " CALORIES. PROT..(G)");
  EXPECT_EQ(lines[8], std::string(80, '-'));
  // The averages by the value masks, 8 to a line.
  EXPECT_EQ(lines[9].substr(0, 30), "   2000.00     65.00       0.0");
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has(columns({{14, "*****    PERCENTAGES AVERAGED OVER A 2 DAY PERIOD    *****"}})));
  EXPECT_TRUE(has("PROTEIN       " + std::string(51, '*') + std::string(6, ' ') + " 100%"));
  EXPECT_TRUE(has(columns({{25, "PROTEIN      -    65.0 GRAMS"}})));
  EXPECT_TRUE(has(columns({{25, "SODIUM       -  2400.0 MILLIGRAMS"}})));
  EXPECT_TRUE(has(columns({{25, "CALORIES     -  2000.0"}})));
  // The file is not changed.
  EXPECT_EQ(readAveragingFile(r.t.drives, "A:", 24), series);
}

TEST(Averaging, StoreClearStoreInOneRunAndNoSecondStore) {
  ProceedOptionsRun r;
  std::string refused;
  r.watchPause(500, 5, refused);
  r.option(1).t.keys.key("s");
  r.option(1);  // refused
  r.option(4).t.keys.key(key::kEnter);
  r.option(1).t.keys.key("q");  // Q stores nothing
  r.option(1).t.keys.key("s");
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(refused, "** THIS DATA HAS ALREADY BEEN STORED FOR AVERAGING **");
  EXPECT_EQ(readAveragingFile(r.t.drives, "A:", 24).days, 1);
}

TEST(Averaging, NothingToAverage) {
  ProceedOptionsRun r;
  std::string shown;
  r.watchPause(500, 15, shown);
  r.option(3);  // no AVFILE at all
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(shown, "** NO DATA HAS BEEN STORED FOR AVERAGING **");
  EXPECT_EQ(r.t.port->output(), "");
}

TEST(Averaging, ADamagedSeriesIsLeftAsItIs) {
  ProceedOptionsRun r;
  r.t.drives.rewrite("A:AVFILE", " 3 \r\n 12 \r\n");
  r.option(1).t.keys.key("s");
  r.t.keys.then([&] { EXPECT_EQ(r.t.row(6), "** DATA NOT STORED **"); });
  r.t.keys.key(key::kEnter);
  // Not stored, so it may be tried again.
  r.option(1).t.keys.key("q");
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(r.t.drives.read("A:AVFILE"), " 3 \r\n 12 \r\n");
}

}  // namespace
}  // namespace tov2::reports
