#include "outside/analysis/fixed_items.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

TEST(FixedItems, HeadingsComeFromTheSettingsAndTheDataDiskFromItsControlFile) {
  tov2::testing::TestMachine t;
  Settings settings = Settings::parse("heading = GREEN VALLEY NUTRITION CLINIC\n"
                                      "heading = 12 MAIN STREET, SPRINGFIELD\n",
                                      "settings");
  AnalysisBlock b;
  b.dimension();
  ASSERT_EQ(putFixedItems(b, t.drives, settings), "");
  EXPECT_EQ(b.headingCount, 2);
  EXPECT_EQ(b.headingLines(2), "12 MAIN STREET, SPRINGFIELD");
  EXPECT_EQ(b.dataDiskNumber, 2);

  // No disk of the set in the data drive: none is believed in, so the
  // output stage checks the disk before it reads a food.
  t.drives.eject('B');
  ASSERT_EQ(putFixedItems(b, t.drives, Settings{}), "");
  EXPECT_EQ(b.headingCount, 0);
  EXPECT_EQ(b.headingLines(1), "");
  EXPECT_EQ(b.dataDiskNumber, 0);
}

}  // namespace
}  // namespace tov2::analysis
