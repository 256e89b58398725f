// The spreadsheet and graphic printouts compared line for line with texts
// laid out by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "handover/totals_note.h"
#include "reports/computations.h"
#include "reports/printouts/graphic_printout.h"
#include "reports/printouts/job_header.h"
#include "reports/printouts/spreadsheet.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/printed_output.h"

namespace tov2::reports {
namespace {

using testing::expectLines;

using testing::addFood;
using testing::fillAnalysis;
using testing::foodWith;
using testing::setStandard;
using testing::TestMachine;

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// Gives each test a fresh machine, a filled analysis block and an open print job whose output is
// read back from the printer port. The tests change single fields of the block and then compare
// the printed lines.
class PrintoutTest : public ::testing::Test {
 protected:
  // The block is bound from the machine, and members are initialized in the order they are
  // declared. The machine therefore has to stay declared before the block, the screen routines and
  // the job.
  PrintoutTest() : a(fillAnalysis(t)) {}
  // A food as the food loop takes it in, with its texts as a record holds them.
  void take(float code, float servings, const std::string& meal, FoodRecord food) {
    int i = addFood(a, code, servings, meal);
    // The food goes through the record bytes and back before it is taken in, so the values under
    // test have passed the stored form and are not the literals themselves.
    takeFood(a, i, foodFromRecord(foodRecordBytes(food, a.nutrientCount)));
  }
  TestMachine t;
  AnalysisBlock& a;
  ScreenRoutines routines{t.console, 7, Look{.title = "DIET ANALYSIS SYSTEM", .titleCol = 59}};
  PrintJob job{t.printer, routines, false};
};

// Follows two foods through heading, food rows and totals. Of 31 nutrients 11 are left out, and
// the remaining 20 fill lines of 8, 8 and 4 fields in each row.
TEST_F(PrintoutTest, SpreadsheetOfTwentyNutrientsRunsOnThreeLinesARow) {
  for (int n : {4, 5, 6, 24, 25, 26, 27, 28, 29, 30, 31}) a.analysisNutrientFlags(n) = 1;
  a.standardValues(12) = -1;  // no iron in this standard
  // The amounts are chosen for what two servings make of them: 0.00025 becomes 0.0005 and needs
  // six decimals, 4.995 becomes 9.990 and keeps three, and 5 becomes 10 and drops to two. Protein
  // has no value and must show as "--", not as a doubled -1.
  FoodRecord soup =
      foodWith("CHICKEN SOUP", 0.2f, {{1, 100}, {2, -1}, {7, 0.00025f}, {8, 4.995f}, {9, 5}});
  soup.servingSize = "1 CUP";
  // The price of -1 means no price is known. The row then shows a cost of 0.00 with a star, and
  // the total cost stays at the soup's 0.40.
  FoodRecord bread = foodWith("WHOLE WHEAT BREAD", -1, {{1, 70}, {2, 3}, {12, 0.9f}, {14, 130}});
  bread.servingSize = "1 SLICE";

  printSpreadsheetHeading(job, a);
  // A food has to be taken in before its row is printed, since the row is read from the block by
  // the food's number.
  take(1234, 2, "L", soup);
  printSpreadsheetFood(job, a, 1);
  take(52, 1, "B", bread);
  printSpreadsheetFood(job, a, 2);
  printSpreadsheetTotals(job, a);

  // One field of zero is ten columns wide, like the other value fields, so repeating it builds
  // whole runs of a line.
  const std::string zero = "       0.0";
  expectLines(
      t.port->output(),
      {
          "==< SPREADSHEET PRINTOUT >" + std::string(53, '='),
          blanks(35) + "< KEY >",
          "",
          blanks(16) + "NUTRIENT AND FOOD DATA APPEARS IN THIS FORMAT",
          "",
          "     FOOD NAME (CODE)-MEAL" + blanks(11) + "SERVING SIZE        SERVINGS      COST",
          " CALORIES. PROT..(G) FAT...(G) CHOLE(MG) CARBOH(G) FIBER.(G) CALCI(MG) PHOSP(MG)",
          " IRON.(MG) POTAS(MG) SODIU(MG) ZINC.(MG) VIT A(IU) THIAM(MG) RIBOF(MG) NIACI(MG)",
          " VIT C(MG) VITB6(MG) B12(MICG) FOL(MICG)",
          std::string(80, '-'),
          "",
          "     U.S. RECOMMENDED DIETARY ALLOWANCE (U.S.RDA)",
          blanks(10) + "     65.00" + blanks(40) + "   1000.00   1000.00",
          blanks(30) + "     15.00   5000.00     1.500     1.700     20.00",
          "     60.00     2.000     6.000    400.00",
          blanks(32) + "NUTRIENT DATA",
          blanks(23) + "'--' INDICATES NO DATA AVAILABLE",
          "   1 .CHICKEN SOUP                   ( 1234 )-L  1 CUP           2       0.40",
          "    200.00        --       0.0  0.000500     9.990     10.00       0.0       0.0",
          repeat(zero, 8),
          repeat(zero, 4),
          "   2 .WHOLE WHEAT BREAD              ( 52 )-B    1 SLICE         1       0.00*",
          "     70.00     3.000" + repeat(zero, 6),
          "     0.900       0.0    130.00" + repeat(zero, 5),
          repeat(zero, 4),
          "",
          "     TOTAL FOR EACH NUTRIENT" + blanks(11) + "TOTAL COST -   0.40",
          "    270.00     3.000       0.0  0.000500     9.990     10.00       0.0       0.0",
          "     0.900       0.0    130.00" + repeat(zero, 5),
          repeat(zero, 4),
          "NOTE: PROTEIN - TOTAL LEAVES OUT 1 FOOD WITH NO VALUE",  // the soup's protein
      });
}

// Adds foods one at a time to the same block, so each expectation counts the foods taken before it
// as well.
TEST_F(PrintoutTest, TheTotalsNoteNamesEachNutrientWhoseTotalLeavesFoodsOut) {
  auto all = [](int) { return true; };
  // Foods with a value for every nutrient but those a case takes away.
  auto food = [](const std::string& name, float calories) {
    FoodRecord f = foodWith(name, -1, {{1, calories}});
    // Indexes in the record's values start at 0 while nutrient numbers start at 1, so these are
    // the nutrients 25 to 31. They are set to 0 because a nutrient without a value would appear in
    // the note.
    for (size_t k = 24; k < 31; ++k) f.values[k] = 0;
    return f;
  };
  FoodRecord full = food("FULL", 100);
  take(1, 1, "", full);
  // With a value for each nutrient no total leaves anything out, and there is no note line at all.
  EXPECT_TRUE(totalsNoteLines(a, all).empty());
  FoodRecord soup = food("SOUP", 50);
  soup.values[20] = soup.values[23] = -1;  // vitamin B6, pantothenic acid
  take(2, 1, "", soup);
  FoodRecord bread = food("BREAD", 70);
  bread.values[20] = -1;
  take(3, 0, "", bread);  // no servings: its value is 0, not missing
  // The same bread with two servings does count as a missing value, and as one food, not two. With
  // the soup that makes 2 foods for vitamin B6 and 1 for pantothenic acid.
  take(4, 2, "", bread);
  EXPECT_EQ(totalsNoteLines(a, all),
            (std::vector<std::string>{
                "NOTE: VITAMIN B6, PANTO ACID - TOTALS LEAVE OUT 2 AND 1 FOODS WITH NO VALUE"}));
  // A nutrient the printout does not show is not named.
  EXPECT_EQ(totalsNoteLines(a, [](int n) { return n != 21; }),
            (std::vector<std::string>{"NOTE: PANTO ACID - TOTAL LEAVES OUT 1 FOOD WITH NO VALUE"}));
  // A food with no values at all: every nutrient named, in lines of 80.
  take(5, 1, "", testing::foodRecord("WATER", "1 CUP", -1, {}));
  // The last food adds a missing value to each nutrient, which makes the note too long for one
  // line. The checks cover the wrapping, the start in nutrient order and the closing words, not
  // each line in full.
  std::vector<std::string> lines = totalsNoteLines(a, all);
  ASSERT_GE(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(lines.front().substr(0, 24), "NOTE: CALORIES, PROTEIN,");
  EXPECT_EQ(lines.back().substr(lines.back().size() - 19), "FOODS WITH NO VALUE");
}

// Checks how the number of decimals falls as the amount grows, down to an exponent form when no
// mask is wide enough. The field must stay ten columns wide, or the columns to its right would
// shift. The amounts lie close to the points where the mask changes: 9.9994 still rounds to 9.999,
// but 9.9996 would become 10.000.
TEST_F(PrintoutTest, AValueFieldKeepsItsTenColumnsWhenItsMaskCannotHoldTheAmount) {
  struct Case {
    float amount;
    bool standardRow;
    std::string field;
  } cases[] = {
      {0.0005f, false, "  0.000500"},  {9.9994f, false, "     9.999"},
      {9.9996f, false, "     10.00"},  // 10.000 does not fit mask B
      {10, false, "     10.00"},       {9999999, false, "9999999.00"},
      {12345678, false, " 1.235E+07"},  // too large for mask C
      {-5, true, "     -5.00"},         // a negative standard value beyond mask A
      {-1, true, blanks(10)},          {-2, false, testing::kNoDataText},
  };
  // A negative amount is read by the kind of row: -1 in the standard row leaves the field blank,
  // -5 there is printed as a number, and -2 in a food row gives the text for no data.
  for (const auto& c : cases) {
    EXPECT_EQ(valueField(a, c.amount, c.standardRow), c.field) << c.amount;
  }
}

// The name is set for each case, which shows that standards 2 to 4 print a fixed title and ignore
// it, while standard 5 prints the name itself.
TEST_F(PrintoutTest, SpreadsheetTitleOfEachStandard) {
  struct Case {
    int16_t standard;
    std::string title;
  } cases[] = {
      {2, "     RECOMMENDED DIETARY ALLOWANCE (RDA)"},
      {3, "     FAO / WHO DIETARY STANDARD"},
      {4, "     CANADIAN RECOMMENDED DAILY NUTRIENT INTAKE"},
      {5, "     SPORTS CLINIC"},
  };
  for (const auto& c : cases) {
    // The port keeps what was printed before, so without clearing it the index below would find
    // the title of the first case again.
    t.port->clearOutput();
    a.standardNumber = c.standard;
    a.standardName = "SPORTS CLINIC";
    printSpreadsheetHeading(job, a);
    // No nutrient is left out here, so the 31 column heads take four lines. The title stands at
    // index 12, one line lower than in the test with three lines of heads.
    EXPECT_EQ(testing::printedLines(t.port->output()).at(12), c.title);
  }
}

// The bar of a nutrient: the name, the bar from column 15, the figure in
// columns 72 to 75 and "%".
std::string bar(const std::string& name, int stars, const std::string& figure) {
  // Works for names up to 14 characters and bars up to 57 stars; beyond that the count of blanks
  // would be negative.
  return name + blanks(14 - static_cast<int>(name.size())) +
         std::string(static_cast<size_t>(stars), '*') + blanks(57 - stars) + figure + "%";
}

// Compares the whole printout under the RDA, which also brings the line with the recommended
// calories. The fractions are picked at the limits of bar and list.
TEST_F(PrintoutTest, GraphicPrintout) {
  setStandard(a, 2, "RDA", testing::usRdaValues());
  // A standard of 0 is not the mark for a missing standard, so calories keep their bar.
  a.standardValues(kCalories) = 0;  // as the run leaves it
  a.analysisNutrientFlags(21) = 1;  // vitamin B6 left out of the analysis
  // Sodium is printed with its fraction, as 2400.5, while the calories below are rounded from
  // 1850.4 to 1850.
  a.nutrientTotals(kSodium) = 2400.5f;
  a.nutrientTotals(kCalories) = 1850.4f;
  a.recommendedCalories = 2227;
  a.sodiumSource = "CHICKEN SOUP";
  a.cholesterolSource = "N/A";
  a.fatSource = "CHEDDAR CHEESE";
  // The fill value gives 150 percent, which is a full bar and no entry in the list. Only the
  // fractions set after it can reach the two-thirds list.
  for (int n = 1; n <= a.nutrientCount; ++n) a.standardFractions(n) = 1.5f;
  a.standardFractions(1) = 0.8307f;  // 83 %: 42.5 stars round to 42
  a.standardFractions(2) = 1.0f;
  a.standardFractions(10) = 0.011f;
  // 109 percent gives 55.5 stars, which round to 56, so the bar is already as long as that of 110
  // percent or more.
  a.standardFractions(12) = 1.09f;
  // This fraction and the next both show 67 beside their bars, but the list takes 0.67 and not
  // 0.671.
  a.standardFractions(16) = 0.67f;
  a.standardFractions(17) = 0.671f;
  a.standardFractions(20) = 2.5f;
  // Vitamin B6 is left out of the analysis above, so it must be missing from the bars and still
  // stand in the list with 10 percent.
  a.standardFractions(21) = 0.1f;
  printGraphic(job, a, CalorieDistribution{15, 55, 30, 0});

  const std::string scale = blanks(14) + "0    10   20   30   40   50   60   70   80   90   100  ";
  const std::string axis = blanks(14) + repeat("+----", 11) + "+";
  expectLines(t.port->output(),
              {
                  "==< GRAPHIC PRINTOUT >" + std::string(57, '='),
                  "",
                  "",
                  blanks(23) + "TOTAL SODIUM CONSUMED - 2400.5 MG",
                  "",
                  blanks(23) + "TOTAL CALORIES CONSUMED  -  1850 ",
                  "",
                  blanks(24) + "DISTRIBUTION OF CALORIES FROM",
                  blanks(23) + "PROTEIN, CARBOHYDRATE, AND FAT:",
                  blanks(28) + "PROTEIN        -   15%",
                  blanks(28) + "CARBOHYDRATE   -   55%",
                  blanks(28) + "FAT            -   30%",
                  "",
                  blanks(20) + "RECOMMENDED MAXIMUM CALORIES  -  2227 ",
                  "",
                  blanks(27) + "SOURCES OF THE MOST:",
                  blanks(24) + "SODIUM      - CHICKEN SOUP",
                  blanks(24) + "CHOLESTEROL - N/A",
                  blanks(24) + "FAT         - CHEDDAR CHEESE",
                  "",
                  "     BAR GRAPH OF THE PERCENT OF THE RDA STANDARD ACHIEVED",
                  "",
                  scale,
                  axis,
                  bar("CALORIES", 42, "  83"),
                  bar("PROTEIN", 51, " 100"),
                  bar("CALCIUM", 2, "   1"),
                  bar("PHOSPHORUS", 56, " 150"),
                  bar("IRON", 56, " 109"),
                  bar("ZINC", 56, " 150"),
                  bar("VITAMIN A", 34, "  67"),
                  bar("THIAMIN", 34, "  67"),
                  bar("RIBOFLAVIN", 56, " 150"),
                  bar("NIACIN", 56, " 150"),
                  bar("VITAMIN C", 56, " 250"),
                  bar("VITAMIN B12", 56, " 150"),
                  bar("FOLACIN", 56, " 150"),
                  bar("PANTO ACID", 56, " 150"),
                  axis,
                  scale,
                  "",
                  "",
                  blanks(13) + "NUTRIENTS HAVING LESS THAN 2/3 OF THE DIETARY STANDARD:",
                  "",
                  blanks(27) + "CALCIUM        -      1%",
                  blanks(27) + "VITAMIN A      -     67%",
                  blanks(27) + "VITAMIN B6     -     10%",
              });
  // 100 %: 51 stars end in column 65, the figure stands in columns 72 to 75.
  const std::string protein = testing::printedLines(t.port->output()).at(25);
  // Positions in a string start at 0, so 1 is added to get the printed column: 15 + 51 - 1 = 65.
  EXPECT_EQ(protein.find_last_of('*') + 1, 65u);
  EXPECT_EQ(protein.substr(71, 5), " 100%");
}

// The note names each nutrient the graphic shows whose total leaves foods
// out: one left out of the analysis that the list under two thirds still
// shows, the sodium and calorie totals; not one the printout does not show.
TEST_F(PrintoutTest, TheGraphicNoteNamesEveryNutrientThePrintoutShows) {
  // Sets up four foods of which one lacks three values; each of the three nutrients takes a
  // different way through the choice made for the note.
  setStandard(a, 2, "RDA", testing::usRdaValues());
  FoodRecord full = foodWith("FULL", -1, {{1, 100}});
  for (size_t k = 24; k < 31; ++k) full.values[k] = 0;
  FoodRecord soup = full;
  soup.values[20] = -1;  // vitamin B6
  soup.values[13] = -1;  // sodium
  soup.values[19] = -1;  // vitamin C
  for (int code = 1; code <= 3; ++code) take(static_cast<float>(code), 1, "", full);
  take(4, 1, "", soup);
  for (int n = 1; n <= a.nutrientCount; ++n) a.standardFractions(n) = 1.5f;
  a.analysisNutrientFlags(21) = 1;  // vitamin B6: no bar, but under two thirds
  a.standardFractions(21) = 0.2f;
  // Sodium has no bar, but its total is printed near the top, so the flag must not keep it out of
  // the note.
  a.analysisNutrientFlags(14) = 1;  // sodium: its total stands at the top
  // The fraction stays at 1.5, so vitamin C appears neither as a bar nor in the list, and its
  // missing value is not reported.
  a.analysisNutrientFlags(20) = 1;  // vitamin C: not shown at all
  printGraphic(job, a, CalorieDistribution{15, 55, 30, 0});
  const std::vector<std::string> lines = testing::printedLines(t.port->output());
  EXPECT_NE(std::find(lines.begin(), lines.end(), blanks(27) + "VITAMIN B6     -     20%"),
            lines.end());
  // The note is the last thing printed and gives one count per named nutrient, in the same order
  // as the names.
  EXPECT_EQ(lines.back(),
            "NOTE: SODIUM, VITAMIN B6 - TOTALS LEAVE OUT 1 AND 1 FOODS WITH NO VALUE");
}

// With each standard at -1 both the graph and the list are empty, and each must print its own
// message in place of rows.
TEST_F(PrintoutTest, GraphicPrintoutWithAlcoholOnTheUsRdaAndNoNutrientToGraph) {
  for (int n = 1; n <= a.nutrientCount; ++n) a.standardValues(n) = -1;
  a.alcoholFlag = 1;
  printGraphic(job, a, CalorieDistribution{10, 40, 30, 20});
  const std::string out = t.port->output();
  // The alcohol line must follow fat directly, and the blank line after it shows that nothing else
  // belongs to the distribution.
  EXPECT_NE(out.find(blanks(28) + "FAT            -   30%\r\n" + blanks(28) +
                     "ALCOHOL        -   20%\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(out.find("RECOMMENDED MAXIMUM CALORIES"), std::string::npos);
  const std::string axis = blanks(14) + repeat("+----", 11) + "+\r\n";
  EXPECT_NE(out.find(axis + "<< NO DIETARY STANDARD NUTRIENTS SELECTED >>\r\n" + axis),
            std::string::npos);
  EXPECT_NE(out.find(":\r\n\r\n" + blanks(27) + "** NONE **\r\n"), std::string::npos);
}

// Prints four headings into one output, each after changing some fields of the block. Settings
// carry over, so the fourth heading still has the metric units set for the third.
TEST_F(PrintoutTest, JobHeaderOfTheRdaGivesThePersonalData) {
  printJobHeader(job, a);  // standard 1: no personal data
  a.standardNumber = 2;
  printJobHeader(job, a);  // a woman of 30, inches and pounds, one day
  a.sex = 1;
  a.heightUnit = 1;
  a.weightUnit = 1;
  // The heading prints the pregnancy state without looking at the sex, which lets one heading
  // cover "SEX - MALE" and "LACTATING" together.
  a.pregnancyState = 2;
  a.dataForType = 3;
  printJobHeader(job, a);
  a.sex = 2;
  a.pregnancyState = 1;
  a.dataForType = 2;
  printJobHeader(job, a);

  const std::string heading = blanks(19) + "NUTRITION CLINIC";
  const std::string name = "     NAME   - MARY SMITH" + blanks(41) + "12/24/2026 THUR";
  expectLines(
      t.port->output(),
      {
          "",
          heading,
          "",
          name,
          "",
          "     DATA FOR:  DAY",
          "",
          "",
          heading,
          "",
          name,
          "     AGE    - 30 ",
          "     HEIGHT - 64 INCHES" + blanks(10) + "SEX - FEMALE" + blanks(16) + "DATA FOR:",
          "     WEIGHT - 130 LBS" + blanks(13) + " " + blanks(28) + "1 DAY",
          "",
          heading,
          "",
          name,
          "     AGE    - 30 ",
          "     HEIGHT - 163 CM    " + blanks(10) + " SEX - MALE" + blanks(17) + "DATA FOR:",
          "     WEIGHT - 59 KG " + blanks(14) + " LACTATING" + blanks(18) + "1 RECIPE",
          "",
          heading,
          "",
          name,
          "     AGE    - 30 ",
          "     HEIGHT - 163 CM    " + blanks(10) + "SEX - FEMALE" + blanks(16) + "DATA FOR:",
          "     WEIGHT - 59 KG " + blanks(14) + " PREGNANT" + blanks(20) + "1 MEAL",
      });
}

// Covers the short form of the heading with no heading lines: the two line ends around them remain
// as two blank lines.
TEST_F(PrintoutTest, JobHeaderOfOtherStandardsAndALongName) {
  a.standardNumber = 3;
  a.dataForType = 3;
  a.headingCount = 0;
  // 51 characters use up the whole name field, so no blank is left before the date.
  a.clientName = std::string(51, 'N');
  a.age = 40;  // known, but not printed for this standard
  printJobHeader(job, a);
  expectLines(t.port->output(), {
                                    "",
                                    "",
                                    "     NAME   - " + std::string(51, 'N') + "12/24/2026 THUR",
                                    "",
                                    "     DATA FOR:  RECIPE",
                                    "",
                                });
}

// Halves go to the even number: 3 percent gives 2.5 and so 2 stars, 83 gives 42.5 and 42, 109
// gives 55.5 and 56.
TEST(BarStars, OneStarForTwoPercentFromTheFirstColumnAndAtMostFiftySix) {
  struct Case {
    float percent;
    int stars;
  } cases[] = {{-5, 0},  {0, 0},    {1, 2},    {2, 2},    {3, 2},
               {83, 42}, {100, 51}, {109, 56}, {110, 56}, {250, 56}};
  for (const auto& c : cases) EXPECT_EQ(barStars(c.percent), c.stars) << c.percent;
}

}  // namespace
}  // namespace tov2::reports
