#include "analysis/fixed_items.h"

#include <gtest/gtest.h>

#include "formats/numbers.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

TEST(FixedItems, HeadingsComeFromTheSettingsAndTheDataDiskFromItsControlFile) {
  tov2::testing::TestMachine t;
  Settings settings = Settings::parse(
      "heading = GREEN VALLEY NUTRITION CLINIC\n"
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

// The spreadsheet prints its fields side by side: every amount of a mask's
// range fills the 10 places with a blank at the left, so that no two fields
// touch ("1.308060.00000000" was two of them), and keeps three significant
// digits.
TEST(FixedItems, EveryValueMaskLeavesABlankBeforeItsAmount) {
  const struct {
    int mask;  // 0 A, 1 B, 2 C
    float amount;
    const char* field;
  } cases[] = {
      {0, 0.000001f, " .00000100"}, {0, 0.00049f, " .00049000"}, {0, 0.0009994f, " .00099940"},
      {1, 0.001f, "   0.00100"},    {1, 1.30806f, "   1.30806"}, {1, 9.99994f, "   9.99994"},
      {2, 10.0f, "      10.0"},     {2, 1234.56f, "    1234.6"}, {2, 1308060.0f, " 1308060.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kValueMasks[static_cast<size_t>(c.mask)] + " with " + std::to_string(c.amount));
    EXPECT_EQ(maskedNumber(kValueMasks[static_cast<size_t>(c.mask)], c.amount), c.field);
  }
  EXPECT_EQ(kNoDataText.size(), 10u);
}

}  // namespace
}  // namespace tov2::analysis
