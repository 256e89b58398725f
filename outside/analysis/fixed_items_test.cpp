#include "outside/analysis/fixed_items.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

TEST(FixedItems, HeadingsComeFromTheSettingsAndTheDataDiskFromItsControlFile) {
  tov2::testing::TestMachine t;
  std::ofstream(t.workspace / "settings") << "heading = GREEN VALLEY NUTRITION CLINIC\n"
                                             "heading = 12 MAIN STREET, SPRINGFIELD\n";
  AnalysisBlock b;
  b.dimension();
  ASSERT_EQ(putFixedItems(b, t.drives), "");
  EXPECT_EQ(b.headingCount, 2);
  EXPECT_EQ(b.headingLines(2), "12 MAIN STREET, SPRINGFIELD");
  EXPECT_EQ(b.dataDiskNumber, 2);

  // No disk of the set in the data drive: none is believed in, so the
  // output stage checks the disk before it reads a food.
  t.drives.eject('B');
  std::ofstream(t.workspace / "settings") << "colour-set = 7\n";
  ASSERT_EQ(putFixedItems(b, t.drives), "");
  EXPECT_EQ(b.headingCount, 0);
  EXPECT_EQ(b.headingLines(1), "");
  EXPECT_EQ(b.dataDiskNumber, 0);
}

}  // namespace
}  // namespace tov2::analysis
