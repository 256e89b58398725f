#include "app/registry.h"

#include <gtest/gtest.h>

#include "analysis/standard_fixture.h"
#include "formats/foodbase.h"
#include "rda/standards.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// tov2 --diet FILE: a whole analysis goes from the front end straight on to
// the printout selection; the record is the first start's only.
TEST(Registry, ADietRecordOfAWholeAnalysisStartsThePrintouts) {
  testing::TestMachine t;
  writeStandardHeader(t.drives, StandardHeader{1, "U.S.RDA", {0, 0, 0, 0, 0}});
  SubgroupValues values;
  values.values.fill(-1.0f);
  writeSubgroup(t.drives, 1, kLowProteinRecord, values);
  writeSubgroup(t.drives, 1, kHighProteinRecord, values);
  float code =
      addFood(t.drives, "B:", testing::foodRecord("APPLE, RAW", "1 MEDIUM", -1, {}), 24).code;
  std::string record =
      "client = JANE DOE\ndata-for = day\nage = 30\nsex = female\nheight = 65 in\n"
      "weight = 130 lb\nactivity = 2\nstandard = 1\nprotein = low\nfood = " +
      std::to_string(static_cast<int>(code)) + " 1 B\n";
  bool sawPrintoutMenu = false;
  t.keys.then([&] {
    for (int r = 1; r <= 25; ++r)
      sawPrintoutMenu |= t.row(r).find("Spreadsheet printout") != std::string::npos;
    EXPECT_EQ(t.shared.analysis.clientName, "JANE DOE");
  });
  EXPECT_THROW(
      runSystem(t.machine, systemRegistry(analysis::DietRecordFile{"jane", record}), "ANALYSIS"),
      InputEnded);
  EXPECT_TRUE(sawPrintoutMenu);
}

// Another analysis of the same client after one that used the energy
// analyzer (proceed option 2, N): the output stage has cleared the day's
// activities and changed the standard's calorie value, so the front end puts
// the standard in again and offers the energy analyzer anew; without it the
// activity level gives the calories, never 1.
TEST(Registry, AnotherAnalysisOfTheSameClientHasItsStandardAndCaloriesAgain) {
  testing::TestMachine t;
  analysis::testing::writeSmallStandard(t.drives);
  const std::string code = std::to_string(static_cast<int>(
      addFood(t.drives, "B:", testing::foodRecord("APPLE, RAW", "1 MEDIUM", -1, {{1, 80}}), 24)
          .code));
  AnalysisBlock& a = t.shared.analysis;
  t.keys.key("1").key("\r");
  for (const char* answer :
       {"JANE DOE", "12/24/26", "1", "30", "F", "0", "65 IN", "130 LB", "2", "2"}) {
    t.keys.line(answer);
  }
  t.keys.line("Y").line("5").line("11").line("").key("\r");  // 11 hours at a desk
  t.keys.line("").line(code).line("1").line("").line("");
  Array1<float> firstStandard;
  t.keys.then([&] {
    EXPECT_EQ(a.energyAnalyzerFlag, 2);
    EXPECT_EQ(a.standardValues(1), 2000.0f);
    firstStandard = a.standardValues;
  });
  t.keys.key("3").key("\r");           // the graphic printout
  t.keys.key("2").key("\r").key("n");  // another analysis, the same client
  t.keys.then([&] {
    EXPECT_EQ(t.row(2), "< ANOTHER ANALYSIS >  JANE DOE");
    EXPECT_EQ(t.row(8), "USE THE ENERGY ANALYZER (Y/N) ->");
  });
  t.keys.line("N").line(code).line("2").line("").line("");
  t.keys.then([&] {
    EXPECT_EQ(a.energyAnalyzerFlag, 0);
    EXPECT_EQ(a.recommendedCalories, 0.0f);
    EXPECT_TRUE(a.standardValues == firstStandard);
  });
  t.keys.key("3").key("\r").key("8").key("\r");
  EXPECT_THROW(runSystem(t.machine, systemRegistry(), "ANALYSIS"), InputEnded);
  // 1384.25 kcal basal x 1.35 x 1.1 for activity level 2.
  EXPECT_EQ(a.recommendedCalories, 2055.0f);
  const std::string printed = t.port->output();
  EXPECT_NE(printed.find("RECOMMENDED MAXIMUM CALORIES  -  1879 "), std::string::npos) << printed;
  EXPECT_NE(printed.find("RECOMMENDED MAXIMUM CALORIES  -  2055 "), std::string::npos) << printed;
}

}  // namespace
}  // namespace tov2
