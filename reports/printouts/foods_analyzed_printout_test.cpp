/*
 * Checks the food list and the energy analyzer printout by comparing the lines that reach the
 * printer port with lines built column by column. Each printout test fills the machine's shared
 * analysis block first, then has printed run one of the two functions on it. The star rule is also
 * tested alone, with shares at and beyond its limits.
 */
#include "reports/printouts/foods_analyzed_printout.h"

#include <gtest/gtest.h>

#include "reports/computations.h"
#include "reports/report_screens.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/printed_output.h"
#include "tests/support/test_machine.h"

namespace tov2::reports {
namespace {

using tov2::testing::addFood;
using tov2::testing::fillAnalysis;
using tov2::testing::placed;
using tov2::testing::printedLines;
using tov2::testing::TestMachine;

// The trailing blanks are part of the text and must come out in the expected lines too.
const std::string kName1 = "APPLE, RAW                    ";
const std::string kName2 = "BREAD, WHOLE WHEAT            ";

// Changes the block inside t and returns a reference to it, so t must outlive the result. The
// second food has no meal code, and the serving counts 1.5 and 2 show a number with and without
// decimals.
AnalysisBlock& twoFoods(TestMachine& t) {
  AnalysisBlock& b = fillAnalysis(t);
  b.clientName = "JANE DOE";
  addFood(b, 1234, 1.5f, "L");
  addFood(b, 56, 2, "");
  b.foodTexts(1, 1) = kName1;
  b.foodTexts(1, 2) = "1 MEDIUM     ";
  b.foodTexts(2, 1) = kName2;
  b.foodTexts(2, 2) = "1 SLICE      ";
  return b;
}

// Takes the printout as a function pointer, so both functions of this signature share the same
// machine, screen look and line splitting.
std::vector<std::string> printed(TestMachine& t,
                                 void (*printout)(PrintJob&, const AnalysisBlock&)) {
  ScreenRoutines routines(t.console, 7, reportsLook());
  {
    // The job ends with this inner block, before the port's output is read, so whatever its
    // destructor still sends is included.
    PrintJob job(t.printer, routines);
    printout(job, t.shared.analysis);
  }
  return printedLines(t.port->output());
}

TEST(FoodsAnalyzed, DayFormWithMealCodes) {
  TestMachine t;
  twoFoods(t);
  const std::vector<std::string> expected = {
      "==< LIST OF FOODS ANALYZED >===================================================", "",
      "NAME - JANE DOE", "",
      placed({{1, "ITEM  MEAL  DESCRIPTION"}, {50, "SERVINGS"}, {65, "PORTION"}}),
      std::string(79, '='),
      placed({{1, " 1234 "}, {8, "L"}, {12, kName1}, {50, " 1.5 "}, {65, "1 MEDIUM     "}}),
      // An empty meal code leaves column 8 blank.
      placed({{1, " 56 "}, {12, kName2}, {50, " 2 "}, {65, "1 SLICE      "}}), "", "", ""};
  EXPECT_EQ(printed(t, printFoodsAnalyzed), expected);
}

TEST(FoodsAnalyzed, RecipeFormHasNoMealColumn) {
  TestMachine t;
  // Type 3 selects the recipe layout; the foods still carry a meal code, which must not show.
  twoFoods(t).dataForType = 3;
  t.shared.analysis.clientName = "BEAN SOUP";
  const std::vector<std::string> lines = printed(t, printFoodsAnalyzed);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], "RECIPE - BEAN SOUP");
  EXPECT_EQ(lines[4], placed({{1, "ITEM   DESCRIPTION"}, {50, "SERVINGS"}, {65, "PORTION"}}));
  EXPECT_EQ(lines[6], placed({{1, " 1234 "}, {8, kName1}, {50, " 1.5 "}, {65, "1 MEDIUM     "}}));
}

TEST(EnergyAnalyzer, StarsOfAnActivityShare) {
  // Halves round to the even number: 25 percent is 12.5 and gives 12 stars, 27 is 13.5 and gives
  // 14, 3 is 1.5 and gives 2. Shares of 1 and 1.9 get the one star kept for small amounts, 130
  // stops at 50, and -5 gives none.
  const std::pair<float, int> cases[] = {{25, 12},  {1, 1}, {0, 0}, {130, 50}, {100, 50},
                                         {1.9f, 1}, {2, 1}, {3, 2}, {27, 14},  {-5, 0}};
  for (const auto& [percent, stars] : cases) EXPECT_EQ(activityStars(percent), stars) << percent;
}

TEST(EnergyAnalyzer, Printout) {
  TestMachine t;
  AnalysisBlock& b = fillAnalysis(t);
  b.standardNumber = 2;
  b.energyAnalyzerFlag = 2;
  b.pregnancyState = 1;
  b.recommendedCalories = 2000;
  b.totalExpenditure = 2000;
  b.basalCalories = 1400;
  b.exerciseCalories = 400;
  b.digestionCalories = 200;
  const struct {
    const char* name;
    float hours;
    float percent;
  } activities[] = {{"WALKING", 1.5f, 25},
                    {"TYPING", 2, 1},
                    {"SLEEPING", 8, 0},
                    {"SWIMMING IN COLD WATER", 0.5f, 130}};
  // Row 0 carries the number of entries, which is how many bars are printed.
  b.activityTable(0, 1) = 4;
  for (int e = 1; e <= 4; ++e) {
    // Entry 1 points to activity 11, entry 2 to 12 and so on, so a mix-up of entry number and
    // activity number would print wrong names or hours.
    const int k = 10 + e;
    b.entryList(e) = static_cast<int16_t>(k);
    b.activityNames(k) = activities[e - 1].name;
    b.activityTable(k, 2) = activities[e - 1].hours;
    b.entryPercents(e) = activities[e - 1].percent;
  }
  // The expenditure shown is the energy analyzer's plus 300 for a pregnant
  // client, as the recommended calories are worked out.
  computeRecommendedCalories(b);

  // The same rule is expected above and below the bars.
  const std::string rule = placed({{25, "----+----+----+----+----+----+----+----+----+----+"}});
  const std::vector<std::string> expected = {
      "", "==< ENERGY ANALYZER PRINTOUT >=================================================", "", "",
      placed({{27, "CALORIE EXPENDITURE -  2300 "}}), "",
      placed({{23, "CALORIES WERE EXPENDED AS FOLLOWS:"}}), "",
      placed({{28, "BASAL METABOLISM  -  70%"}}), placed({{28, "PHYSICAL EXERCISE -  20%"}}),
      placed({{28, "DIGESTION OF FOOD -  10%"}}), "",
      placed({{1, "ACTIVITY"}, {20, "TIME  PERCENT OF CALORIES FROM EXERCISE"}}), rule,
      placed({{1, "WALKING"},
              {20, " 1.5 "},
              {25, std::string(12, '*') + std::string(38, ' ') + " 25%"}}),
      placed({{1, "TYPING"}, {20, " 2.0 "}, {25, "*" + std::string(49, ' ') + "  1%"}}),
      placed({{1, "SLEEPING"}, {20, " 8.0 "}, {25, std::string(50, ' ') + "  0%"}}),
      // The name is cut to 19 characters.
      placed({{1, "SWIMMING IN COLD WA"}, {20, " 0.5 "}, {25, std::string(50, '*') + "130%"}}),
      rule, placed({{28, " 10   20   30   40   50   60   70   80   90   100  "}}), ""};
  EXPECT_EQ(printed(t, printEnergyAnalyzer), expected);
}

}  // namespace
}  // namespace tov2::reports
