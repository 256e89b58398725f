/*
 * Checks the tabular table in both its forms, the printed page and TABULAR.DAT, against whole
 * lists of expected lines. One analysis of five nutrients serves every test, each nutrient
 * standing for a different case of the row layout. The rows after the calorie row are shared
 * constants, because the two forms must agree on them; the calorie row differs and is spelled out
 * in each test. The tests change single fields of the block, such as standard number, age or
 * standard value 1, and look at what that alone alters.
 */
#include "reports/printouts/tabular_printout.h"

#include <gtest/gtest.h>

#include "rda/standards.h"

#include "reports/report_screens.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/printed_output.h"
#include "tests/support/test_machine.h"

namespace tov2::reports {
namespace {

using tov2::testing::fillAnalysis;
using tov2::testing::placed;
using tov2::testing::printedLines;
using tov2::testing::TestMachine;

// Fills nutrient n the way a finished analysis would hold it. The fraction is total / standard,
// and a standard of 0 or below, such as the -1 that prints as "--", gives 0 instead of a division.
void setNutrient(AnalysisBlock& b, int n, const std::string& name, const std::string& shortName,
                 float total, float standard) {
  b.nutrientNames(n, 1) = name;
  b.nutrientNames(n, 2) = shortName;
  b.nutrientTotals(n) = total;
  b.standardValues(n) = standard;
  b.standardFractions(n) = standard > 0 ? total / standard : 0.0f;
}

// The table lines after the calorie row, in the printout and the file: below
// 10 three decimals (9.9999 rounds up in them), else one; 0.999 of the
// standard is 99 %, the whole part.
const std::string kRows[] = {
    placed({{1, "PROTEIN"}, {16, "(G)"}, {23, "     10.000"}, {40, "       50.0"}, {65, "  19%"}}),
    placed({{1, "SODIUM"}, {16, "(MG)"}, {23, "       10.0"}, {49, "--"}, {67, "--"}}),
    placed(
        {{1, "FOLACIN"}, {16, "(MICG)"}, {23, "      399.6"}, {40, "      400.0"}, {65, "  99%"}}),
};
// The cost mask "###.##" is six wide, so 4.5 prints as two blanks and "4.50" after "TOTAL COST -
// ".
const std::string kCostAndHeading[] = {"TOTAL COST -   4.50", "",
                                       placed({{1, "NUTRIENT"},
                                               {16, "UNIT"},
                                               {28, "AMOUNT"},
                                               {41, "RDA STANDARD"},
                                               {60, "%RDA CONSUMED"}}),
                                       ""};

// The block behind the expected rows. Protein, 9.9999 of 50, is a fraction of 0.199998 and shows
// 19%; sodium has no standard; zinc has a total and a standard like the rest, so only its flag can
// keep it out of the table.
AnalysisBlock& tableAnalysis(TestMachine& t) {
  AnalysisBlock& b = fillAnalysis(t);
  b.nutrientCount = 5;
  setNutrient(b, 1, "CALORIES", "CALORIES.", 1800, 2200);
  setNutrient(b, 2, "PROTEIN", "PROT..(G)", 9.9999f, 50);
  setNutrient(b, 3, "SODIUM", "SODIU(MG)", 10, -1);
  setNutrient(b, 4, "FOLACIN", "FOL(MICG)", 399.6f, 400);
  setNutrient(b, 5, "ZINC", "ZINC.(MG)", 3, 15);
  b.standardFractions(4) = 0.999f;
  b.analysisNutrientFlags(5) = 1;  // not used in the analysis
  b.standardNumber = 2;
  b.standardName = "RDA";
  b.clientName = "JANE DOE";
  b.totalCost = 4.5f;
  return b;
}

TEST(TabularPrintout, PrintedTable) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, reportsLook());
  AnalysisBlock& b = tableAnalysis(t);
  {
    // The job lives in its own block so that it is destroyed, and whatever it still holds is sent,
    // before the port's output is read.
    PrintJob job(t.printer, routines);
    printTabular(job, b);
  }
  // The whole page in order. Calories are 1800 / 2200 = 0.818, cut to 81%; the missing zinc row
  // and the calorie note of standard 2 are checked by the same comparison.
  const std::vector<std::string> expected = {
      "==< TABULAR PRINTOUT >=========================================================",
      placed({{30, "NUTRIENT INFORMATION"}}),
      placed({{30, "--------------------"}}),
      "",
      kCostAndHeading[0],
      kCostAndHeading[1],
      kCostAndHeading[2],
      kCostAndHeading[3],
      // The calorie row still shows the standard's calorie value.
      placed({{1, "CALORIES"}, {23, "     1800.0"}, {40, "     2200.0"}, {65, "  81%"}}),
      kRows[0],
      kRows[1],
      kRows[2],
      "",
      "Calorie needs are estimated based on height, weight, sex, age and level of",
      "physical activity.",
      "",
      "-- Indicates that no RDA value exists for this nutrient.",
      "",
  };
  EXPECT_EQ(printedLines(t.port->output()), expected);
}

TEST(TabularPrintout, USRDATableHasNoCalorieNoteAndSaysWhomItsValuesAreFor) {
  // The edges of whom the U.S. RDA values fit: age 4 is the youngest without the notice and 3.95
  // falls just short of it, while pregnancy states 1 and 2 bring the notice at an age, 25, that
  // would otherwise pass.
  struct Case {
    float age;
    int16_t pregnancy;
    bool noticed;
  } cases[] = {{30, 0, false},  {4, 0, false}, {3.95f, 0, true},
               {0.5f, 0, true}, {25, 1, true}, {25, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    TestMachine t;
    ScreenRoutines routines(t.console, 7, reportsLook());
    AnalysisBlock& b = tableAnalysis(t);
    b.standardNumber = 1;
    b.age = c.age;
    b.pregnancyState = c.pregnancy;
    {
      PrintJob job(t.printer, routines);
      printTabular(job, b);
    }
    const std::string out = t.port->output();
    EXPECT_EQ(out.find("Calorie needs"), std::string::npos);
    // Only the standard number was changed; the name is still the "RDA" set by tableAnalysis, so
    // that is the name this line carries.
    EXPECT_NE(out.find("-- Indicates that no RDA value"), std::string::npos);
    // The line end is part of the search, so the notice has to close its line.
    EXPECT_EQ(out.find(std::string(kUsRdaAdultsNotice) + "\r\n") != std::string::npos, c.noticed);
  }
  // Another standard never says it.
  TestMachine t;
  ScreenRoutines routines(t.console, 7, reportsLook());
  AnalysisBlock& b = tableAnalysis(t);
  b.standardNumber = 2;
  // Age 2 would bring the notice under standard 1, so its absence here comes from the standard
  // number alone.
  b.age = 2;
  {
    PrintJob job(t.printer, routines);
    printTabular(job, b);
  }
  EXPECT_EQ(t.port->output().find(kUsRdaAdultsNotice), std::string::npos);
}

TEST(TabularPrintout, DataFileIsReplacedWholeAndShowsNoCalorieStandard) {
  TestMachine t;
  AnalysisBlock& b = tableAnalysis(t);
  // Written first under another name: if the second write added to the file instead of replacing
  // it, this client's lines would show up in the comparison.
  b.clientName = "FIRST CLIENT";
  writeTabularFile(t.drives, tabularFileOf(b));

  b.clientName = "JANE DOE";
  b.standardValues(1) = -1;  // as the run leaves it before the file is written
  writeTabularFile(t.drives, tabularFileOf(b));
  const std::vector<std::string> lines = printedLines(t.drives.read(kTabularFile));
  // The file has name and date lines where the page has its title, and it ends with the last row,
  // without closing notes. Standard value 1 is -1 by now, so calories show "--" in both columns.
  const std::vector<std::string> expected = {
      "",
      "NAME   - JANE DOE",
      "DATE   - 12/24/2026 THUR",
      "",
      kCostAndHeading[0],
      kCostAndHeading[1],
      kCostAndHeading[2],
      kCostAndHeading[3],
      placed({{1, "CALORIES"}, {23, "     1800.0"}, {49, "--"}, {67, "--"}}),
      kRows[0],
      kRows[1],
      kRows[2],
  };
  EXPECT_EQ(lines, expected);
  // Looks at the raw bytes, since the comparison above works on lines already split.
  EXPECT_EQ(t.drives.read(kTabularFile).substr(0, 2), "\r\n");
}

}  // namespace
}  // namespace tov2::reports
