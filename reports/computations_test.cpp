/*
 * Feeds the computations a prepared analysis block and compares the fields they write with fixed
 * numbers. The fixture gives each test its own machine and block; the tests that loop over cases
 * refill the block on each pass, so no case inherits the results of the one before. Some fields
 * are set beforehand to a value the function must change or must leave alone, so that an untouched
 * field cannot pass for a computed one.
 */
#include "reports/computations.h"

#include <gtest/gtest.h>

#include "tests/support/analysis_fixture.h"

namespace tov2::reports {
namespace {

using testing::addFood;
using testing::fillAnalysis;
using testing::foodWith;
using testing::TestMachine;

class ComputationsTest : public ::testing::Test {
 protected:
  ComputationsTest() : a(fillAnalysis(t)) {}
  // Adds a food to the list and takes it in as the food loop does.
  int take(float code, float servings, const FoodRecord& food) {
    // The list entry, with its servings, has to be there first: takeFood reads the servings back
    // from the block.
    int i = addFood(a, code, servings);
    takeFood(a, i, food);
    return i;
  }
  // Declared before `a` because members are initialised in this order and fillAnalysis needs a
  // constructed machine.
  TestMachine t;
  AnalysisBlock& a;
};

TEST_F(ComputationsTest, FoodValuesAreTimesServingsAndOnlyKnownAmountsAreTotalled) {
  int i = take(10, 2, foodWith("SOUP", -1, {{1, 100}, {2, -1}, {3, 4.5f}}));
  int j = take(11, 0, foodWith("TEA", 0.5f, {{1, 30}, {2, 7}}));
  int k = take(12, 3, foodWith("BREAD", 0.5f, {{1, 70}, {2, 3}}));

  EXPECT_EQ(a.foodValues(i, 1), 200.0f);
  EXPECT_EQ(a.foodValues(i, 2), -2.0f);  // no data stays negative
  EXPECT_EQ(a.foodValues(j, 1), 0.0f);   // no servings: zero, not missing
  EXPECT_EQ(a.foodValues(j, 2), 0.0f);
  // 200 + 0 + 210 for nutrient 1; for nutrient 2 the soup's -2 is left out, which leaves 0 + 9.
  EXPECT_EQ(a.nutrientTotals(1), 410.0f);
  EXPECT_EQ(a.nutrientTotals(2), 9.0f);
  EXPECT_EQ(a.nutrientTotals(3), 9.0f);

  EXPECT_EQ(a.foodCosts(i), -1.0f);  // no cost data, not multiplied
  EXPECT_EQ(a.foodCosts(j), 0.0f);
  EXPECT_EQ(a.foodCosts(k), 1.5f);
  // Only the bread counts, 0.5 x 3: the soup has no cost and the tea no servings.
  EXPECT_EQ(a.totalCost, 1.5f);
  EXPECT_EQ(a.foodTexts(k, 1), "BREAD");
  EXPECT_EQ(a.foodTexts(k, 2), "1 SERVING");
}

TEST_F(ComputationsTest, TheLaterFoodWinsATieForLargestSourceAndNoDataNeverWins) {
  take(10, 1, foodWith("FIRST", 1, {{kSodium, 400}, {kFat, -1}, {kCholesterol, 30}}));
  take(11, 1, foodWith("SECOND", 1, {{kSodium, 400}, {kFat, -1}, {kCholesterol, 20}}));
  EXPECT_EQ(a.sodiumSource.substr(0, 6), "SECOND");
  EXPECT_EQ(a.largestSodium, 400.0f);
  EXPECT_EQ(a.cholesterolSource.substr(0, 5), "FIRST");
  EXPECT_EQ(a.fatSource, "");
  EXPECT_EQ(a.largestFat, 0.0f);
}

TEST_F(ComputationsTest, StandardFractions) {
  a.nutrientTotals(2) = 32.5f;
  a.nutrientTotals(10) = 500;
  a.standardValues(10) = 0;  // a standard that asks for nothing
  // A planted value: nutrient 3 has no standard, so it must still be here afterwards.
  a.standardFractions(3) = 0.25f;
  computeStandardFractions(a);
  EXPECT_FLOAT_EQ(a.standardFractions(2), 0.5f);
  EXPECT_EQ(a.standardFractions(10), 0.0f);
  EXPECT_EQ(a.standardFractions(3), 0.25f);  // no standard: left alone
}

TEST_F(ComputationsTest, RecommendedCalories) {
  struct Case {
    const char* what;
    int16_t standard;
    float age;
    int16_t sex, pregnancy, activity, energyAnalyzer;
    // `passed` stands in the block before the call; it matters only in the energy analyzer row,
    // where 1850.7 + 800 is cut to 2650.
    float basal, weightA, passed;
    float expected;
  } cases[] = {
      {"U.S.RDA, pregnant", 1, 30, 2, 1, 2, 0, 1500, 130, 0, 2000},
      {"RDA, 30, level 2", 2, 30, 2, 0, 2, 0, 1500, 130, 0, 2227},
      {"RDA, male 30, level 1, pregnant", 2, 30, 1, 1, 1, 0, 1500, 130, 0, 2445},
      {"RDA, level 3, lactating", 2, 40, 2, 2, 3, 0, 1000, 130, 0, 2725},
      {"RDA, other level", 2, 40, 2, 0, 9, 0, 1000, 130, 0, 2200},
      {"infant of half a year, 16 lb", 2, 0.5f, 1, 0, 2, 0, 0, 16, 0, 832},
      {"infant of 0.95 years, 20 lb: the allowance to 1 year", 2, 0.95f, 2, 0, 2, 0, 500, 20, 0,
       960},
      {"a year old: from the basal calories", 2, 1, 2, 0, 2, 0, 500, 20, 0, 742},
      {"0.999 years, a year to the hundredth", 2, 0.999f, 2, 0, 2, 0, 500, 20, 0, 742},
      {"energy analyzer, lactating", 3, 30, 2, 2, 2, 2, 1500, 130, 1850.7f, 2650},
      {"nothing known: at least 1", 4, 30, 1, 0, 2, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fillAnalysis(t);
    a.standardNumber = c.standard;
    a.age = c.age;
    a.sex = c.sex;
    a.pregnancyState = c.pregnancy;
    a.activityLevel = c.activity;
    a.energyAnalyzerFlag = c.energyAnalyzer;
    a.basalCalories = c.basal;
    a.weightA = c.weightA;
    a.recommendedCalories = c.passed;
    a.nutrientTotals(kCalories) = 1000;
    // With -1 at the start, an infant's result can come only from the allowance row found: 52 a
    // pound x 16 is 832, 48 x 20 is 960.
    a.standardValues(kCalories) = -1;
    computeRecommendedCalories(a);
    // The adult rows without the analyzer multiply basal calories, activity factor and 1.1, add
    // any extra and drop the fraction: 1500 x 1.35 x 1.1 = 2227.5 gives 2227, and 1500 x 1.3 x 1.1
    // + 300 gives 2445.
    EXPECT_EQ(a.recommendedCalories, c.expected);
    EXPECT_FLOAT_EQ(a.standardFractions(kCalories), 1000.0f / c.expected);
    EXPECT_EQ(a.standardValues(kCalories), 0.0f);
  }
}

TEST_F(ComputationsTest, CalorieDistribution) {
  struct Case {
    const char* what;
    // The code of the second food in the list; the first, 200, is no alcoholic beverage, so the
    // search has to go past it.
    float code;
    float calories, protein, carbohydrate, fat;
    CalorieDistribution expected;
    int16_t alcoholFlag;
  } cases[] = {
      // 4*20 + 4*100 + 9*20 = 660 of 1000: 340 from alcohol.
      {"beer, calories beyond protein, carbohydrate and fat",
       1,
       1000,
       20,
       100,
       20,
       {8, 40, 18, 34},
       1},
      {"alcoholic code, all calories explained", 1810, 660, 20, 100, 20, {12, 61, 27, 0}, 0},
      {"code 1911 is not in the table", 1911, 1000, 20, 100, 20, {12, 61, 27, 0}, 0},
      {"no protein, carbohydrate or fat, no alcohol", 500, 300, 0, 0, 0, {0, 0, 0, 0}, 0},
      {"only alcohol", 916, 300, 0, 0, 0, {0, 0, 0, 100}, 1},
      {"no calories at all", 1, 0, 10, 10, 10, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fillAnalysis(t);
    addFood(a, 200);
    addFood(a, c.code);
    // Set beforehand so that the rows expecting 0 show the flag being cleared.
    a.alcoholFlag = 1;
    a.nutrientTotals(kCalories) = c.calories;
    a.nutrientTotals(kProtein) = c.protein;
    a.nutrientTotals(kCarbohydrate) = c.carbohydrate;
    a.nutrientTotals(kFat) = c.fat;
    // In the row with only alcohol nothing is explained, so (300 - 0) x 100 / 300 gives 100; the
    // row without calories returns before its code, an alcoholic one, is looked at.
    CalorieDistribution d = computeCalorieDistribution(a);
    EXPECT_EQ(d.protein, c.expected.protein);
    EXPECT_EQ(d.carbohydrate, c.expected.carbohydrate);
    EXPECT_EQ(d.fat, c.expected.fat);
    if (c.alcoholFlag == 1) {
      EXPECT_EQ(d.alcohol, c.expected.alcohol);
    }
    EXPECT_EQ(a.alcoholFlag, c.alcoholFlag);
  }
}

TEST_F(ComputationsTest, SourcesBelowTheirLimitsAreNotNamedUnlessThereAreNoCalories) {
  for (float calories : {500.0f, 0.0f}) {
    fillAnalysis(t);
    a.nutrientTotals(kCalories) = calories;
    // 49 and 9.99 lie just under their limits of 50 and 10; 25 is exactly on its limit, which
    // still keeps the name.
    a.largestSodium = 49;
    a.largestCholesterol = 25;
    a.largestFat = 9.99f;
    a.sodiumSource = a.cholesterolSource = a.fatSource = "SOUP";
    computeCalorieDistribution(a);
    EXPECT_EQ(a.sodiumSource, calories > 0 ? "N/A" : "SOUP");
    EXPECT_EQ(a.cholesterolSource, "SOUP");
    EXPECT_EQ(a.fatSource, calories > 0 ? "N/A" : "SOUP");
  }
}

TEST_F(ComputationsTest, TheResetClearsTheFoodsAndTotalsButKeepsTheClient) {
  // Leaves 200 calories, a cost of 4 and 1800 of sodium in the block, so the zeros below are the
  // work of the reset.
  take(10, 2, foodWith("SOUP", 2, {{1, 100}, {kSodium, 900}}));
  a.activityTable(5, 2) = 1.5f;
  a.entryList(0) = 3;
  a.recommendedCalories = 2200;
  resetAnalysis(a);
  EXPECT_EQ(a.foodCount, 0.0f);
  EXPECT_EQ(a.foodArray(1, 1), 0.0f);
  EXPECT_EQ(a.nutrientTotals(1), 0.0f);
  EXPECT_EQ(a.foodCosts(1), 0.0f);
  EXPECT_EQ(a.totalCost, 0.0f);
  EXPECT_EQ(a.largestSodium, 0.0f);
  EXPECT_EQ(a.activityTable(5, 2), 0.0f);
  EXPECT_EQ(a.entryList(0), 0);
  EXPECT_EQ(a.recommendedCalories, 0.0f);
  EXPECT_EQ(a.clientName, "MARY SMITH");
  EXPECT_EQ(a.sodiumSource.substr(0, 4), "SOUP");
}

}  // namespace
}  // namespace tov2::reports
