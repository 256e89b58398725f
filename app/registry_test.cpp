#include "app/registry.h"

#include <gtest/gtest.h>

#include "common/foodbase.h"
#include "common/standards.h"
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
  float code = addFood(t.drives, "B:", testing::foodRecord("APPLE, RAW", "1 MEDIUM", -1, {}), 24).code;
  std::string record =
      "client = JANE DOE\ndata-for = day\nage = 30\nsex = female\nheight = 65 in\n"
      "weight = 130 lb\nactivity = 2\nstandard = 1\nprotein = low\nfood = " +
      std::to_string(static_cast<int>(code)) + " 1 B\n";
  bool sawPrintoutMenu = false;
  t.keys.then([&] {
    for (int r = 1; r <= 25; ++r) sawPrintoutMenu |= t.row(r).find("Spreadsheet printout") != std::string::npos;
    EXPECT_EQ(t.shared.analysis.clientName, "JANE DOE");
  });
  EXPECT_THROW(runSystem(t.machine, systemRegistry(analysis::DietRecordFile{"jane", record}), "ANALYSIS"),
               InputEnded);
  EXPECT_TRUE(sawPrintoutMenu);
}

}  // namespace
}  // namespace tov2
