/*
 * Works out the figures of an analysis directly in the analysis block. takeFood adds one food at a
 * time to running totals and largest amounts, which resetAnalysis sets back to 0 before another
 * list is begun. The fractions and percents read finished totals, so they follow the last food and
 * a divideTotals, if there is one. computeStandardFractions belongs before
 * computeRecommendedCalories: the latter leaves a calorie standard of 0, from which the former
 * would write a calorie fraction of 0.
 */
#include "reports/computations.h"

#include <algorithm>
#include <cmath>

#include "formats/foodbase.h"
#include "formats/numbers.h"
#include "handover/codes.h"
#include "rda/standards.h"

namespace tov2::reports {

int foodsInList(const AnalysisBlock& a) {
  return std::clamp<int>(roundToInteger(a.foodCount), 0, AnalysisBlock::kMaxFoods);
}

int nutrientsInUse(const AnalysisBlock& a) {
  return std::clamp<int>(a.nutrientCount, 0, kMaxNutrients);
}

namespace {

void largestSource(const AnalysisBlock& a, int i, int nutrient, float& largest,
                   std::string& source) {
  if (nutrient > nutrientsInUse(a)) return;
  float v = a.foodValues(i, nutrient);
  // A negative value (no data) never reaches the largest amount, which
  // starts at 0.
  if (v >= largest && v >= 0.0f) {
    source = a.foodTexts(i, 1);
    largest = v;
  }
}

}  // namespace

void takeFood(AnalysisBlock& a, int i, const FoodRecord& food) {
  a.foodTexts(i, 1) = food.name;
  a.foodTexts(i, 2) = food.servingSize;
  a.foodCosts(i) = food.cost;
  const float servings = a.foodArray(i, 2);
  for (int j = 1; j <= nutrientsInUse(a); ++j) {
    // The record's values count from 0, the block's columns from 1. A no-data value of -1 at 2
    // servings is stored as -2, still negative, and stays out of the total.
    float v = food.values[static_cast<size_t>(j - 1)] * servings;
    a.foodValues(i, j) = v;
    if (v >= 0.0f) a.nutrientTotals(j) += v;
  }
  if (a.foodCosts(i) > 0.0f) a.foodCosts(i) *= servings;
  largestSource(a, i, kFat, a.largestFat, a.fatSource);
  largestSource(a, i, kSodium, a.largestSodium, a.sodiumSource);
  largestSource(a, i, kCholesterol, a.largestCholesterol, a.cholesterolSource);
  if (a.foodCosts(i) > 0.0f) a.totalCost += a.foodCosts(i);
}

void computeStandardFractions(AnalysisBlock& a) {
  for (int j = 1; j <= nutrientsInUse(a); ++j) {
    float standard = a.standardValues(j);
    // The skipped fraction keeps whatever it held, so a reader has to look at the standard value
    // first.
    if (standard == -1.0f) continue;
    a.standardFractions(j) = standard == 0.0f ? 0.0f : a.nutrientTotals(j) / standard;
  }
}

float activityFactor(int16_t level) {
  switch (level) {
    case 1: return 1.3f;
    case 2: return 1.35f;
    case 3: return 1.75f;
    default: return 2.0f;
  }
}

namespace {
// The last tenth of the first year: an age within it is under 1 year, counted
// to the hundredth as the allowance lookup counts it.
constexpr float kFirstYearsLastTenth = 0.9f;
}  // namespace

void computeRecommendedCalories(AnalysisBlock& a) {
  float calories = a.recommendedCalories;
  if (a.standardNumber == kUsRdaStandard) {
    calories = 2000.0f;
  } else {
    if (a.energyAnalyzerFlag != kEnergyAnalyzerUsed) {
      const int column = a.sex == kFemale ? 2 : 1;
      for (int r = 1; r <= AnalysisBlock::kAllowanceRows; ++r) {
        // A row with no upper age is one the table does not fill.
        if (a.calorieAllowance(r, 3) > 0.0f && withinMaximumAge(a.age, a.calorieAllowance(r, 3))) {
          a.standardValues(kCalories) = a.calorieAllowance(r, column);
          break;
        }
      }
      // The standards give an infant's calories per pound of body weight for
      // the first year only; from the first birthday the allowance rows are
      // calories a day, so the need comes from the basal calories.
      if (withinMaximumAge(a.age, kFirstYearsLastTenth)) {
        calories = a.standardValues(kCalories) * a.weightA;
      } else {
        calories = a.basalCalories * activityFactor(a.activityLevel) * 1.1f;
      }
    }
    // The energy analyzer's figure gets the extra too and is then overwritten below, so call this
    // once per analysis: for a lactating client 1850.7 gives 2650, and a second call would make it
    // 3450.
    if (a.pregnancyState == kPregnant) calories += 300.0f;
    if (a.pregnancyState == kLactating) calories += 800.0f;
  }
  calories = std::floor(calories);
  // The negated test also turns a NaN into 1; the division below needs a divisor above 0.
  if (!(calories > 0.0f)) calories = 1.0f;
  a.recommendedCalories = calories;
  a.standardFractions(kCalories) = a.nutrientTotals(kCalories) / calories;
  a.standardValues(kCalories) = 0.0f;
}

namespace {

int16_t percentOf(float part, float base) { return roundToInteger(part / base); }

}  // namespace

CalorieDistribution computeCalorieDistribution(AnalysisBlock& a) {
  CalorieDistribution d;
  const float total = a.nutrientTotals(kCalories);
  if (total == 0.0f) {
    a.alcoholFlag = kNoAlcohol;
    return d;
  }
  a.alcoholFlag = kNoAlcohol;
  for (int i = 1; i <= foodsInList(a) && a.alcoholFlag == kNoAlcohol; ++i) {
    if (isAlcoholCode(a.foodArray(i, 1))) a.alcoholFlag = kHasAlcohol;
  }
  const float protein = a.nutrientTotals(kProtein);
  const float carbohydrate = a.nutrientTotals(kCarbohydrate);
  const float fat = a.nutrientTotals(kFat);
  const float explained = 4.0f * protein + 4.0f * carbohydrate + 9.0f * fat;
  float base = explained;
  // Without an unexplained rest there is no alcohol share: 20 g protein, 100 g carbohydrate and 20
  // g fat explain all of 660 calories, so the flag is cleared and the shares are 12, 61 and 27
  // percent of 660.
  if (a.alcoholFlag == kHasAlcohol && total > explained) {
    base = total;
    d.alcohol = percentOf((total - explained) * 100.0f, total);
  } else {
    a.alcoholFlag = kNoAlcohol;
  }
  if (base > 0.0f) {
    // 400 and 900 are the calories in a gram (4 and 9) times 100 for percent. Each share is
    // rounded alone, so they need not add up to 100.
    d.protein = percentOf(protein * 400.0f, base);
    d.carbohydrate = percentOf(carbohydrate * 400.0f, base);
    d.fat = percentOf(fat * 900.0f, base);
  }
  if (a.largestSodium < 50.0f) a.sodiumSource = "N/A";
  if (a.largestCholesterol < 25.0f) a.cholesterolSource = "N/A";
  if (a.largestFat < 10.0f) a.fatSource = "N/A";
  return d;
}

// The foods' own values and costs and the largest amounts stay undivided.
void divideTotals(AnalysisBlock& a, float divisor) {
  a.totalCost /= divisor;
  for (int n = 1; n <= nutrientsInUse(a); ++n) a.nutrientTotals(n) /= divisor;
}

void resetAnalysis(AnalysisBlock& a) {
  a.foodCount = 0.0f;
  // Runs over every column, not just those in use, so that no old total turns up if the next
  // analysis uses more nutrients.
  for (int j = 1; j <= kMaxNutrients; ++j) a.nutrientTotals(j) = 0.0f;
  for (int i = 1; i <= AnalysisBlock::kMaxFoods; ++i) {
    for (int c = 1; c <= 4; ++c) a.foodArray(i, c) = 0.0f;
    a.mealCodes(i).clear();
    a.foodCosts(i) = 0.0f;
  }
  for (int k = 1; k <= AnalysisBlock::kActivities; ++k) a.activityTable(k, 2) = 0.0f;
  for (int e = 1; e <= AnalysisBlock::kEntries; ++e) {
    a.perEntry(e) = 0.0f;
    a.entryList(e) = 0;
    a.entryPercents(e) = 0.0f;
  }
  a.entryList(0) = 0;
  a.recommendedCalories = 0.0f;
  a.totalExpenditure = 0.0f;
  a.exerciseCalories = 0.0f;
  a.digestionCalories = 0.0f;
  // The source names stay; with 0 here the first food with a known amount replaces them.
  a.largestSodium = 0.0f;
  a.largestCholesterol = 0.0f;
  a.largestFat = 0.0f;
  a.totalCost = 0.0f;
}

}  // namespace tov2::reports
