// The pending-name list: what a stopped add left behind goes on it as the
// food name update files names, and never takes the last place.
#include <gtest/gtest.h>

#include "dbedit/pending_names.h"
#include "tests/support/analysis_fixture.h"

namespace tov2::dbedit {
namespace {

TEST(PendingNames, RecoveredFoodsAreTrimmedAndLeaveOnePlaceForTheFoodBeingStored) {
  const std::vector<RecoveredFood> recovered = {
      {1158, testing::foodRecord("LEFT OVER" + std::string(21, ' '), "1 CUP" + std::string(8, ' '),
                                 1, {})},
      {1159, testing::foodRecord("SECOND", "", 1, {})},
      {1160, testing::foodRecord("THIRD", "", 1, {})},
  };
  FoodNameHandOver names;
  names.dimension();
  names.pendingCount = 97;
  appendRecovered(names, recovered);
  ASSERT_EQ(names.pendingCount, 99);  // 1160 finds no place
  EXPECT_EQ(names.pendingNames(98, 1), "LEFT OVER");
  EXPECT_EQ(names.pendingNames(98, 2), "1 CUP");
  EXPECT_EQ(names.pendingCodes(98), 1158);
  EXPECT_EQ(names.pendingCodes(99), 1159);
  EXPECT_FALSE(pendingListFull(names));

  // the food being stored keeps its name as typed, blanks and all
  appendPending(names, 1161, testing::foodRecord("FIG ", "2 FIGS", 1, {}));
  EXPECT_EQ(names.pendingNames(100, 1), "FIG ");
  EXPECT_EQ(names.pendingCodes(100), 1161);
  EXPECT_TRUE(pendingListFull(names));
}

}  // namespace
}  // namespace tov2::dbedit
