/*
 * Checks the fixtures themselves: the block that fillAnalysis leaves, the file and record that
 * addFood works out from a code, and a round trip of foods through both data disks. The second
 * test relies on storeFood leaving the drives as they were, so B: reads DISK2 until the test
 * inserts disk 3.
 */
#include "tests/support/analysis_fixture.h"

#include <gtest/gtest.h>

namespace tov2::testing {
namespace {

TEST(AnalysisFixture, FillsTheBlockAsTheFrontEndDoes) {
  TestMachine m;
  AnalysisBlock& b = fillAnalysis(m);
  EXPECT_EQ(b.nutrientCount, 31);
  EXPECT_EQ(b.nutrientNames(14, 2), "SODIU(MG)");
  EXPECT_EQ(b.analysisNutrientFlags(31), 0);
  EXPECT_EQ(b.analysisNutrientFlags(32), 1);
  EXPECT_EQ(b.standardValues(12), 18.0f);
  EXPECT_EQ(b.standardValues(32), -1.0f);
  for (const auto& mask : b.valueMasks) EXPECT_EQ(mask.size(), 10u);
  EXPECT_EQ(b.noDataText.size(), 10u);

  EXPECT_EQ(addFood(b, 1234, 1.5f, "L"), 1);
  EXPECT_EQ(addFood(b, 4001, 2.0f), 2);
  EXPECT_EQ(b.foodCount, 2.0f);
  // With 100 foods to a file, code 1234 is record 34 of file 13, and 4001 is record 1 of file 41.
  EXPECT_EQ(b.foodArray(1, 3), 13.0f);
  EXPECT_EQ(b.foodArray(1, 4), 34.0f);
  EXPECT_EQ(b.foodArray(2, 3), 41.0f);
  EXPECT_EQ(b.foodArray(2, 4), 1.0f);
}

TEST(AnalysisFixture, StoresFoodsOnEitherDataDiskAndKeepsTheDrives) {
  TestMachine m;
  std::string disk3 = makeDataDisk3(m);
  storeFood(m, "DISK2", 1234, foodWith("APPLE", 0.25f, {{1, 80}, {14, 2}}));
  storeFood(m, disk3, 4001, foodWith("PEAR", -1, {{1, 100}}));
  EXPECT_EQ(m.drives.diskIn('B'), "DISK2");
  EXPECT_EQ(m.drives.diskIn('A'), "DISK1");

  FoodRecord apple = readFood(m.drives, "B:", 1234);
  EXPECT_EQ(apple.name.substr(0, 6), "APPLE ");
  // The vector counts from 0, so nutrient 14 is at index 13.
  EXPECT_EQ(apple.values[13], 2.0f);
  m.drives.insert('B', disk3);
  EXPECT_EQ(readDiskIdentity(m.drives, "B:").diskNumber(), 3);
  EXPECT_EQ(readFood(m.drives, "B:", 4001).values[0], 100.0f);
}

}  // namespace
}  // namespace tov2::testing
