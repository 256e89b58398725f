/*
 * Checks the findings against a small day with known results, then against random days, and checks
 * the text helpers by themselves. The fixed cases start from clientDay() and change a copy of the
 * block or the food list, so each shows the effect of one rule. The random case works from the
 * rules instead: it recomputes each limit with dayLimit and tests each suggestion against it.
 */
#include "handover/client_findings.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/client_day.h"

namespace tov2 {
namespace {

using testing::clientDay;
using testing::clientDaySuggestions;

TEST(ClientFindings, TheSmallDayAsWorkedOutByHand) {
  const std::vector<Finding> f = clientFindings(clientDay(), clientDaySuggestions());
  ASSERT_EQ(f.size(), 4u);
  const int fiber = 9, iron = 12, calcium = 10, sodium = 14;
  // The order follows distance, not nutrient number: 12, 22 and 65 % of a standard lie about 0.88,
  // 0.78 and 0.35 away, and 120 % of a limit lies 0.20 away.
  EXPECT_EQ(f[0].nutrient, fiber);
  EXPECT_EQ(f[1].nutrient, iron);
  EXPECT_EQ(f[2].nutrient, calcium);
  EXPECT_EQ(f[3].nutrient, sodium);
  EXPECT_EQ(f[0].percent(), 12.0f);
  EXPECT_EQ(f[1].percent(), 22.0f);
  EXPECT_EQ(f[2].percent(), 65.0f);
  EXPECT_EQ(f[3].kind, FindingKind::kOverLimit);
  EXPECT_EQ(f[3].percent(), 120.0f);
  EXPECT_EQ(f[3].target, 2400.0f);
  EXPECT_EQ(f[3].message, 10);
  EXPECT_EQ(f[2].message, 6);

  auto names = [](const std::vector<FoodShare>& s) {
    std::vector<std::string> out;
    for (const FoodShare& x : s) out.push_back(x.name);
    return out;
  };
  EXPECT_EQ(names(f[0].sources), (std::vector<std::string>{"BREAD"}));
  EXPECT_EQ(names(f[1].sources), (std::vector<std::string>{"HAM", "BREAD"}));
  // Two sources are the most a finding names, so their shares need not add up to 1; here 0.3 of
  // the 3.9 comes from elsewhere.
  EXPECT_NEAR(f[1].sources[0].share + f[1].sources[1].share, 3.6f / 3.9f, 1e-5);
  EXPECT_EQ(names(f[2].sources), (std::vector<std::string>{"MILK", "CHEESE"}));
  EXPECT_EQ(names(f[3].sources), (std::vector<std::string>{"HAM", "BREAD"}));

  auto served = [](const std::vector<Suggestion>& s) {
    std::vector<std::string> out;
    for (const Suggestion& x : s) {
      out.push_back(servingsText(x.serving, x.servings) + " " + x.name + " " + amountText(x.adds));
    }
    return out;
  };
  // Kale stops at the cap of 3 servings although its 7.8 falls short of the gap.
  EXPECT_EQ(served(f[0].suggestions),
            (std::vector<std::string>{"1.5 CUP LENTILS COOKED 23", "3 CUP KALE COOKED 7.8"}));
  EXPECT_EQ(served(f[1].suggestions),
            (std::vector<std::string>{"2.5 CUP LENTILS COOKED 16", "3 CUP KALE COOKED 3.6"}));
  // The rank goes by one serving (415, 180 and 38), while the amounts shown are for all servings.
  EXPECT_EQ(served(f[2].suggestions),
            (std::vector<std::string>{"1 CUP YOGURT PLAIN 415", "2 CUP KALE COOKED 360",
                                      "3 CUP LENTILS COOKED 114"}));
  EXPECT_TRUE(f[3].suggestions.empty());
}

TEST(ClientFindings, ASpecialtyFoodOnlyWhereNoEverydayFoodFits) {
  std::vector<SuggestedFood> foods = clientDaySuggestions();
  // Slot 9 holds nutrient 10, calcium. Of the foods with calcium, only code 105 stays.
  std::erase_if(foods,
                [](const SuggestedFood& s) { return s.food.values[9] > 0 && s.code != 105; });
  const std::vector<Finding> f = clientFindings(clientDay(), foods);
  // Calcium keeps its place, since suggestions have no part in the ranking.
  ASSERT_EQ(f[2].nutrient, 10);
  ASSERT_EQ(f[2].suggestions.size(), 1u);
  EXPECT_EQ(f[2].suggestions[0].name, "ORANGE JUICE FORTIFIED");
  EXPECT_EQ(f[2].suggestions[0].servings, 1.0f);
}

TEST(ClientFindings, NoFindingForANutrientNotUsedOrWithoutAStandard) {
  AnalysisBlock a = clientDay();
  a.analysisNutrientFlags(9) = 1;  // fiber left out
  a.standardValues(12) = -1.0f;    // iron without a standard
  // A standard's sodium is an adequate intake, no limit: 2000 mg passes none.
  a.standardValues(14) = 1500.0f;
  a.nutrientTotals(14) = 2000.0f;
  const std::vector<Finding> f = clientFindings(a, {});
  // Only calcium is left: sodium at 2000 mg is above the standard's 1500 but below the limit of
  // 2400.
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].nutrient, 10);
  EXPECT_TRUE(f[0].suggestions.empty());
}

// Seeded random days and foods: a suggestion adds at most 5 % of a limit the
// day has passed, never takes the day past a limit it kept, and is never high
// (above 20 % of a limit in a serving).
TEST(ClientFindings, ASuggestionNeverPushesALimit) {
  // The fixed seed repeats the same sequence at each run, so a failing round can be run again.
  std::mt19937 random(34);
  // Shares up to 1.6 of a limit produce both days that keep it and days that pass it.
  std::uniform_real_distribution<float> share(0.0f, 1.6f), unit(0.0f, 1.0f);
  const std::vector<int> limits = limitNutrients();
  int checked = 0;
  for (int round = 0; round < 300; ++round) {
    AnalysisBlock a = clientDay();
    std::vector<SuggestedFood> foods;
    for (int k = 0; k < 60; ++k) {
      SuggestedFood s;
      // The check below turns a suggestion's code back into an index by taking off 100, so codes
      // must follow the order of the list.
      s.code = static_cast<float>(100 + k);
      // Each name has a first word of its own; otherwise the first-word rule would leave one
      // suggestion a finding.
      s.food.name = "FOOD" + std::to_string(k) + " RAW";
      s.food.servingSize = "1 CUP";
      for (int n = 1; n <= testing::kDayNutrients; ++n) {
        // About one value in twenty is missing, to reach the branch for foods without a value.
        s.food.values[static_cast<size_t>(n - 1)] = unit(random) < 0.05f ? -1.0f : 0.0f;
      }
      for (int n : {9, 10, 12}) s.food.values[static_cast<size_t>(n - 1)] = 500.0f * unit(random);
      for (int n : limits) {
        // Only zeros are filled, so the missing values set above survive. The factor 0.15 keeps a
        // serving below the 0.20 at which a food is refused as high.
        if (s.food.values[static_cast<size_t>(n - 1)] == 0.0f) {
          s.food.values[static_cast<size_t>(n - 1)] = 0.15f * dayLimit(a, n) * unit(random);
        }
      }
      foods.push_back(s);
    }
    for (int n : limits) a.nutrientTotals(n) = dayLimit(a, n) * share(random);
    for (const Finding& f : clientFindings(a, foods)) {
      for (const Suggestion& s : f.suggestions) {
        const SuggestedFood& food = foods[static_cast<size_t>(s.code - 100)];
        for (int n : limits) {
          SCOPED_TRACE("round " + std::to_string(round) + ", limit " + std::to_string(n));
          const float most = dayLimit(a, n);
          const float v = food.food.values[static_cast<size_t>(n - 1)];
          const bool passed = a.nutrientTotals(n) > most;
          if (v < 0.0f) {
            // A food with an unknown amount may be suggested only while the day is within that
            // limit.
            EXPECT_FALSE(passed);
            continue;
          }
          EXPECT_LE(v, 0.2f * most);
          if (passed) {
            EXPECT_LE(s.servings * v, 0.05f * most);
          } else {
            EXPECT_LE(a.nutrientTotals(n) + s.servings * v, most);
          }
          ++checked;
        }
      }
    }
  }
  // Without this count the test would also pass if no food were ever suggested.
  EXPECT_GT(checked, 1000);  // the rounds did suggest foods
}

TEST(ClientFindings, ServingsAndAmountsInWords) {
  EXPECT_EQ(servingsText("1 CUP", 1.5f), "1.5 CUP");
  EXPECT_EQ(servingsText("3 OZ", 2.0f), "6 OZ");
  EXPECT_EQ(servingsText("0.5 CUP", 1.0f), "0.5 CUP");
  // A fraction is not multiplied, unlike the decimal "0.5 CUP" above.
  EXPECT_EQ(servingsText("1/2 CUP", 2.0f), "2 X 1/2 CUP");
  EXPECT_EQ(servingsText("SLICE", 2.5f), "2.5 X SLICE");
  EXPECT_EQ(amountText(415.4f), "415");
  EXPECT_EQ(amountText(3.64f), "3.6");
  EXPECT_EQ(amountText(0.456f), "0.46");
}

}  // namespace
}  // namespace tov2
