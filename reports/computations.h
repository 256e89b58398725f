// The computations of the output stage, as plain functions over the analysis
// block: a food's values taken into the totals, the standard fractions, the
// recommended calories, the calorie distribution and the reset that readies
// the block for the next analysis. None of them reads a file or the screen.
#pragma once

#include <array>
#include <cstdint>

#include "formats/foodbase.h"
#include "handover/shared_block.h"

namespace tov2::reports {

using nutrient::kCalories;
using nutrient::kCarbohydrate;
using nutrient::kCholesterol;
using nutrient::kFat;
using nutrient::kProtein;
using nutrient::kSodium;

// Number of foods in the list, 0 to 40 (the food count rounded, held in range).
int foodsInList(const AnalysisBlock& a);
// Number of nutrients in use, 0 to 32.
int nutrientsInUse(const AnalysisBlock& a);

// Food i of the list as read from the data base: its texts and cost, its
// values times its servings (non-negative products added to the totals), its
// cost times the servings when it is above 0 (and then added to the total
// cost), and the largest fat, sodium and cholesterol sources, a later food
// winning a tie. A source nutrient beyond the nutrients in use is not looked
// at.
void takeFood(AnalysisBlock& a, int i, const FoodRecord& food);

// Standard fraction j := total j / standard value j for every nutrient in
// use with a standard (value not -1). A standard value of 0 asks for no
// amount at all; its fraction is 0, so it never prints as infinite.
void computeStandardFractions(AnalysisBlock& a);

// The activity factor of an activity level: 1.3, 1.35, 1.75, else 2.
float activityFactor(int16_t level);

// The recommended calories: 2000 for the U.S.RDA; else, unless the energy
// analyzer gave them, the calorie allowance of the client's age group as
// standard value 1, which is calories per pound for a client of a year or
// less (times weight A), else basal calories x activity factor x 1.1; then
// 300 more for a pregnant client and 800 for a lactating one. The whole
// part is kept, at least 1. Standard fraction 1 becomes total calories over
// it and standard value 1 becomes 0.
void computeRecommendedCalories(AnalysisBlock& a);

// Shares of the total calories, in whole percent.
struct CalorieDistribution {
  int16_t protein = 0;
  int16_t carbohydrate = 0;
  int16_t fat = 0;
  int16_t alcohol = 0;  // meaningful when the alcohol flag is 1
};

// The calorie distribution. Calories not explained by protein, carbohydrate
// and fat count as alcohol when a food of the list is an alcoholic beverage
// (alcohol flag 1); otherwise the percents are of the calories of protein,
// carbohydrate and fat. Sources below their limits (sodium 50, cholesterol
// 25, fat 10) become "N/A". With no calories at all every percent is 0, the
// sources are left as they are and the alcohol flag is cleared (no calories,
// no alcohol calories). Calories with neither protein, carbohydrate, fat nor
// alcohol have no base to share out: every percent is 0.
CalorieDistribution computeCalorieDistribution(AnalysisBlock& a);

// The totals and the total cost divided by `divisor` (above 0), so that they
// are those of one serving of the analysed recipe.
void divideTotals(AnalysisBlock& a, float divisor);

// Clears the food list, the totals, the costs, the activity data, the
// calories worked out and the largest amounts for the next analysis. The
// data disk number is left to the caller, who looks up the disk.
void resetAnalysis(AnalysisBlock& a);

}  // namespace tov2::reports
