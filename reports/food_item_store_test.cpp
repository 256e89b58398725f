/*
 * Plays the store-as-food option from queued keystrokes and reads back the RFILE it leaves on
 * drive A:, once with a divisor and once without. The keys are queued before run() starts, and the
 * then() callbacks look at the screen between them, so their order has to match the order of the
 * questions.
 */
#include <gtest/gtest.h>

#include "handover/analysis_food_file.h"
#include "reports/proceed_test_support.h"

namespace tov2::reports {
namespace {

using testing::ProceedOptionsRun;

TEST(StoreAsFood, TotalsAndCostDividedForOneServing) {
  ProceedOptionsRun r;
  r.a.nutrientTotals(1) = 1800;
  r.a.nutrientTotals(19) = 2.4f;  // niacin, mg
  r.a.totalCost = 10;
  r.option(5);
  r.t.keys.line("BEAN SOUP").line("1 BOWL");
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(4), "Food name   - BEAN SOUP");
    EXPECT_EQ(r.t.row(5), "Serving size - 1 BOWL");
  });
  // A text that is no number, and a divisor below 0, are asked again.
  r.t.keys.line("FOUR").line("-4").line("4");
  // The note is printed at column 37, hence the 36 blanks before it.
  r.t.keys.then([&] { EXPECT_EQ(r.t.row(5), "                                    * NOTE *"); });
  r.t.keys.key(key::kEnter);
  EXPECT_EQ(r.run(), "START");
  const FoodRecord food = readAnalysisFood(r.t.drives, "A:");
  EXPECT_EQ(food.name, "BEAN SOUP");
  EXPECT_EQ(food.servingSize, "1 BOWL");
  EXPECT_EQ(food.cost, 2.5f);
  // Totals count from 1 and values from 0: total 1 gives values[0], 1800 / 4 = 450, and total 19
  // gives values[18], 2.4 / 4 = 0.6.
  EXPECT_EQ(food.values[0], 450);
  EXPECT_FLOAT_EQ(food.values[18], 0.6f);
  // The block keeps the divided totals for the rest of the run.
  EXPECT_EQ(r.a.nutrientTotals(1), 450);
  EXPECT_EQ(r.a.totalCost, 2.5f);
}

TEST(StoreAsFood, UndividedValuesRoundedAndMinusOneBeyondTheNutrients) {
  ProceedOptionsRun r;
  r.a.nutrientCount = 28;
  const float totals[] = {0.0456f, 1.234f, 12.5f, 0};
  for (int n = 1; n <= 4; ++n) r.a.nutrientTotals(n) = totals[n - 1];
  r.a.totalCost = 3;
  r.option(5);
  r.t.keys.line("STEW").line("1 CUP").line("0").key(key::kEnter);
  EXPECT_EQ(r.run(), "START");
  const std::string bytes = r.t.drives.read("A:RFILE");
  // Amounts lose decimals as they grow: .0456 becomes .046, 1.234 becomes 1.23 and 12.5 becomes
  // 13.
  EXPECT_EQ(bytes.substr(0, 45), "STEW\r\n1 CUP\r\n 3 \r\n .046 \r\n 1.23 \r\n 13 \r\n 0 \r\n");
  const FoodRecord food = readAnalysisFood(r.t.drives, "A:");
  // Index k holds nutrient k + 1, so with 28 in use the indexes 28 to 31 are nutrients 29 to 32.
  for (int k = 28; k < 32; ++k) EXPECT_EQ(food.values[static_cast<size_t>(k)], -1) << k + 1;
  EXPECT_NE(food.values[27], -1);
  // Rounding to 13 touches the file alone.
  EXPECT_EQ(r.a.nutrientTotals(3), 12.5f);
}

}  // namespace
}  // namespace tov2::reports
