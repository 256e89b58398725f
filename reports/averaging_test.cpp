#include <algorithm>

#include <gtest/gtest.h>

#include "handover/averaging_days.h"
#include "handover/averaging_file.h"
#include "handover/codes.h"
#include "reports/averaging_series.h"
#include "reports/proceed_test_support.h"
#include "tests/support/printed_output.h"
#include "tests/support/test_machine.h"

namespace tov2::reports {
namespace {

using testing::ProceedOptionsRun;
using tov2::testing::placed;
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

// The series arithmetic alone: a cleared series whose old summary is still
// in memory starts again; sums add up, the sources and the alcohol mark hold
// over the series, the client data are the last day's.
TEST(AveragingSeries, DaysAddUpAndTheLargestSourcesHoldOverTheSeries) {
  tov2::testing::TestMachine t;
  AnalysisBlock& a = tov2::testing::fillAnalysis(t);
  AveragingFile series;
  series.summary.sodium = {900, "OLD SOUP"};
  series.summary.alcoholFlag = kHasAlcohol;
  dayOf(a, 1500, 50, 60.5f, 500, "SOUP", 100, "EGG", 20, "CHEESE", kHasAlcohol);
  addDayToSeries(series, a, summaryOf(a), 3);
  EXPECT_EQ(series.summary.sodium, (LargestSource{500, "SOUP"}));
  dayOf(a, 2500, 70, 40, 400, "BREAD", 200, "OMELET", 20, "BUTTER", kNoAlcohol);
  a.clientName = "SECOND DAY";
  a.standardValues(2) = 65;
  addDayToSeries(series, a, summaryOf(a), 3);
  EXPECT_EQ(series.days, 2);
  EXPECT_EQ(series.sums, (std::vector<float>{4000, 120, 100.5f}));
  EXPECT_EQ(series.standardValues, valuesOf(a.standardValues, 3));
  EXPECT_EQ(series.summary.sodium, (LargestSource{500, "SOUP"}));
  EXPECT_EQ(series.summary.cholesterol, (LargestSource{200, "OMELET"}));
  EXPECT_EQ(series.summary.fat,
            (LargestSource{20, "CHEESE"}));  // an equal amount keeps the older food
  EXPECT_EQ(series.summary.alcoholFlag, kHasAlcohol);
  EXPECT_EQ(series.summary.clientName, "SECOND DAY");
}

TEST(AveragingSeries, AveragesAndTheirFractionsOfTheStandard) {
  tov2::testing::TestMachine t;
  AnalysisBlock& a = tov2::testing::fillAnalysis(t);
  a.nutrientCount = 3;
  a.recommendedCalories = 2000;
  a.standardValues(1) = -1;  // calories go against the recommended calories
  a.standardValues(2) = 50;
  a.standardValues(3) = 0;  // no fraction: the old one stays
  a.standardFractions(3) = 0.7f;
  AveragingFile series;
  series.days = 2;
  series.sums = {4000, 120, 100};
  const std::vector<float> averages = seriesAverages(series, a);
  ASSERT_EQ(averages.size(), static_cast<size_t>(kMaxNutrients + 1));
  EXPECT_EQ(averages[1], 2000);
  EXPECT_EQ(averages[2], 60);
  EXPECT_EQ(averages[3], 50);
  EXPECT_EQ(averages[4], 0);
  EXPECT_FLOAT_EQ(a.standardFractions(1), 1.0f);
  EXPECT_FLOAT_EQ(a.standardFractions(2), 1.2f);
  EXPECT_FLOAT_EQ(a.standardFractions(3), 0.7f);
}

TEST(Averaging, TwoStoresMakeTheSeriesOfTheFixture) {
  {
    ProceedOptionsRun day1;
    dayOf(day1.a, 1500, 50, 60.5f, 500, "SOUP", 100, "EGG", 20, "CHEESE", 0);
    day1.a.clientName = "DAY ONE NAME";
    // The store's message stands through a pause of its own (the exit to the
    // master menu pauses too).
    std::vector<std::string> paused;
    day1.t.clock.onPause = [&](int) { paused.push_back(day1.t.row(8)); };
    day1.option(1).t.keys.key("s");
    EXPECT_EQ(day1.run(), "START");
    EXPECT_NE(std::find(paused.begin(), paused.end(),
                        std::string(25, ' ') + "** STORING DATA FOR DAY 1 **"),
              paused.end());
    // A missing AVFILE was an empty series: this is day 1.
    EXPECT_EQ(readAveragingFile(day1.t.drives, "A:", 3).days, 1);

    ProceedOptionsRun day2;
    day2.t.drives.rewrite("A:AVFILE", day1.t.drives.read("A:AVFILE"));
    // Sodium smaller (kept), cholesterol larger (replaced), fat equal (kept).
    dayOf(day2.a, 2500, 70, 40, 400, "BREAD", 200, "OMELET", 20, "BUTTER", 1);
    day2.a.recommendedCalories = 2100;
    // Another client's series: the day goes in on RETURN.
    day2.option(1).t.keys.key("S").then([&] {
      EXPECT_EQ(day2.t.row(8), "AVFILE HOLDS 1 DAY OF DAY ONE NAME -");
      EXPECT_EQ(day2.t.row(9), "RETURN ADDS THIS DAY OF MARY SMITH, Q KEEPS THEM APART");
    });
    day2.t.keys.key("x").key(key::kEnter);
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

TEST(Averaging, AnotherClientsSeriesIsKeptApartOnQAndTheSameClientGoesOn) {
  ProceedOptionsRun first;
  first.option(1).t.keys.key("s");
  EXPECT_EQ(first.run(), "START");
  const std::string oneDay = first.t.drives.read("A:AVFILE");

  ProceedOptionsRun other;
  other.t.drives.rewrite("A:AVFILE", oneDay);
  other.a.clientName = "JOHN ROE";
  other.option(1).t.keys.key("s").then([&] {
    EXPECT_EQ(other.t.row(8), "AVFILE HOLDS 1 DAY OF MARY SMITH -");
    EXPECT_EQ(other.t.row(9), "RETURN ADDS THIS DAY OF JOHN ROE, Q KEEPS THEM APART");
  });
  other.t.keys.key("q");
  // Kept apart: nothing stored, so the option may be used again.
  other.option(1).t.keys.key("s").key("Q");
  EXPECT_EQ(other.run(), "START");
  EXPECT_EQ(other.t.drives.read("A:AVFILE"), oneDay);

  // The same client, as the series names it: stored at once, no question.
  ProceedOptionsRun same;
  same.t.drives.rewrite("A:AVFILE", oneDay);
  same.option(1).t.keys.key("s");
  EXPECT_EQ(same.run(), "START");
  EXPECT_EQ(readAveragingFile(same.t.drives, "A:", 31).days, 2);
}

TEST(Averaging, AveragedPrintout) {
  ProceedOptionsRun r;
  r.a.nutrientCount = 14;             // up to sodium
  r.a.analysisNutrientFlags(12) = 1;  // iron not used: no key, average or bar, but a 2/3 line
  AveragingFile series;
  series.days = 2;
  // Two days' sums: calories, protein (65 a day, its U.S.RDA), fat, three
  // fats, cholesterol, carbohydrate, fibre, calcium (0.67 of 1000 mg),
  // phosphorus, iron (2.5 of 18 mg), potassium, sodium.
  series.sums = {4000, 130, 140, 0, 0, 0, 600, 500, 30, 1340, 2000, 5, 0, 4800};
  series.standardValues.assign(14, -1.0f);
  series.summary.clientName = "MARY SMITH";
  series.summary.dateText = "12/25/2026 FRIDAY";
  writeAveragingFile(r.t.drives, "A:", series);
  writeAveragedDays(r.t.drives, "A:",
                    {{"MARY SMITH", "12/24/2026 THURSDAY"}, {"MARY SMITH", "12/25/2026 FRIDAY"}});
  r.a.recommendedCalories = 2500;
  r.a.clientName = "JOHN ROE";  // the analysis at hand is not what is averaged
  r.option(3);
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(r.t.port->jobName(), "MARY SMITH AVERAGES");

  EXPECT_FLOAT_EQ(r.a.standardFractions(1), 0.8f);  // 2000 of 2500
  EXPECT_FLOAT_EQ(r.a.standardFractions(2), 1.0f);
  const std::string scale =
      placed({{15, "0    10   20   30   40   50   60   70   80   90   100  "}});
  const std::string axis =
      placed({{15, "+----+----+----+----+----+----+----+----+----+----+----+"}});
  auto bar = [](const std::string& name, int stars, const std::string& percent) {
    return placed({{1, name}, {15, std::string(static_cast<size_t>(stars), '*')}, {72, percent}});
  };
  const std::vector<std::string> expected = {
      "==< MULTIPLE-DAY AVERAGE PRINTOUT >" + std::string(44, '='),
      "",
      "     DAYS OF MARY SMITH: 12/24/2026 THURSDAY, 12/25/2026 FRIDAY",
      "",
      "     AVERAGED TOTAL FOR EACH NUTRIENT IN THIS FORMAT:",
      "",
      " CALORIES. PROT..(G) FAT...(G) SATFAT(G) MONOFA(G) POLYFA(G) CHOLE(MG) CARBOH(G)",
      " FIBER.(G) CALCI(MG) PHOSP(MG) POTAS(MG) SODIU(MG)",
      std::string(80, '-'),
      "   2000.00     65.00     70.00       0.0       0.0       0.0    300.00    250.00",
      "     15.00    670.00   1000.00       0.0   2400.00",
      "",
      placed({{14, "*****    PERCENTAGES AVERAGED OVER A 2 DAY PERIOD    *****"}}),
      "",
      "     BAR GRAPH OF THE PERCENT OF THE U.S.RDA STANDARD ACHIEVED",
      "",
      scale,
      axis,
      bar("PROTEIN", 51, " 100%"),
      bar("CALCIUM", 34, "  67%"),  // 67 / 2 + 1 = 34.5 goes to the even 34
      bar("PHOSPHORUS", 51, " 100%"),
      axis,
      scale,
      "",
      "",
      placed({{14, "NUTRIENTS HAVING LESS THAN 2/3 OF THE DIETARY STANDARD:"}}),
      "",
      placed({{28, "CALCIUM        -     67%"}}),
      placed({{28, "IRON           -     13%"}}),  // 13.9 cut to its whole part
      "",
      placed({{20, "AVERAGE CONSUMED PER DAY OF THE FOLLOWING:"}}),
      "",
      placed({{25, "PROTEIN      -    65.0 GRAMS"}}),
      placed({{25, "FAT          -    70.0 GRAMS"}}),
      placed({{25, "CARBOHYDRATE -   250.0 GRAMS"}}),
      placed({{25, "CHOLESTEROL  -   300.0 MILLIGRAMS"}}),
      placed({{25, "SODIUM       -  2400.0 MILLIGRAMS"}}),
      placed({{25, "CALORIES     -  2000.0"}}),
      "",
      "",
      "",
  };
  EXPECT_EQ(printedLines(r.t.port->output()), expected);
  // The file is not changed.
  EXPECT_EQ(readAveragingFile(r.t.drives, "A:", 14), series);
}

// Days of two clients, the second added on RETURN: the printout names both
// clients and their dates, and its file is named for several clients.
// Clearing forgets them with the sums.
TEST(Averaging, TheAveragesNameTheClientsAndDatesTheyHold) {
  ProceedOptionsRun mary;
  mary.a.dateText = "12/24/2026 THURSDAY";
  mary.option(1).t.keys.key("s");
  EXPECT_EQ(mary.run(), "START");

  ProceedOptionsRun john;
  for (const std::string file : {"A:AVFILE", "A:AVDAYS"}) {
    john.t.drives.rewrite(file, mary.t.drives.read(file));
  }
  john.a.clientName = "JOHN ROE";
  john.a.dateText = "12/26/2026 SATURDAY";
  john.option(1).t.keys.key("s").key(key::kEnter);
  john.option(3);
  EXPECT_EQ(john.run(), "START");
  const std::vector<std::string> lines = printedLines(john.t.port->output());
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
            (std::vector<std::string>{"     DAYS OF MARY SMITH: 12/24/2026 THURSDAY",
                                      "     DAYS OF JOHN ROE: 12/26/2026 SATURDAY", ""}));
  EXPECT_EQ(john.t.port->jobName(), "SEVERAL CLIENTS AVERAGES");

  ProceedOptionsRun cleared;
  cleared.t.drives.rewrite("A:AVDAYS", john.t.drives.read("A:AVDAYS"));
  cleared.option(4).t.keys.key(key::kEnter);
  EXPECT_EQ(cleared.run(), "START");
  EXPECT_EQ(readAveragedDays(cleared.t.drives, "A:"), std::vector<AveragedDay>{});
}

// AVDAYS names at least the days AVFILE counts (it is written first); one
// that names fewer (a series begun without it) leaves the earliest days
// unnamed, the last one known from AVFILE; long lists of dates are broken.
TEST(AveragingSeries, TheDaysOfASeriesAreThoseItsFilesName) {
  AnalysisSummary last;
  last.clientName = "JANE DOE";
  last.dateText = "12/31/2026";
  const std::vector<AveragedDay> two = {{"JANE DOE", "12/29/2026"}, {"jane doe ", "12/30/2026"}};
  AveragedDays days = averagedDays(2, {two[0], two[1], {"JOHN ROE", "12/31/2026"}}, last);
  EXPECT_EQ(days.known, two);
  EXPECT_EQ(days.unknown, 0);
  EXPECT_EQ(averagedClientsWords(days), "JANE DOE");
  EXPECT_EQ(averagedDaysLines(days),
            std::vector<std::string>{"     DAYS OF JANE DOE: 12/29/2026, 12/30/2026"});

  days = averagedDays(4, {two[0]}, last);
  EXPECT_EQ(days.unknown, 2);
  EXPECT_EQ(
      averagedDaysLines(days),
      (std::vector<std::string>{"     2 EARLIER DAYS WITHOUT A RECORD OF THEIR CLIENTS AND DATES",
                                "     DAYS OF JANE DOE: 12/29/2026, 12/31/2026"}));

  std::vector<AveragedDay> many(12, {"JANE DOE", "12/24/2026 THURSDAY"});
  const std::vector<std::string> lines = averagedDaysLines(averagedDays(12, many, last));
  ASSERT_GT(lines.size(), 1u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(lines[1].substr(0, 24), std::string(23, ' ') + "1");  // under the first date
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
  EXPECT_EQ(readAveragingFile(r.t.drives, "A:", 31).days, 1);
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
