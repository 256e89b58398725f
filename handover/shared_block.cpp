/*
 * Gives every array of the analysis block its size in one call and leaves the plain members as
 * they are.
 */
#include "handover/shared_block.h"

namespace tov2 {

// Subscripts start at 0, so a maximum of 40 foods makes 41 elements. A second call wipes the
// arrays: each element goes back to 0 or an empty text.
void AnalysisBlock::dimension() {
  nutrientNames.dimension(kMaxNutrients, 2);
  analysisNutrientFlags.dimension(kMaxNutrients);
  chosenNutrientFlags.dimension(kMaxNutrients);
  headingLines.dimension(kMaxHeadings);
  reserved19.dimension(kMaxNutrients);
  standardValues.dimension(kMaxNutrients);
  foodValues.dimension(kMaxFoods, kMaxNutrients);
  foodTexts.dimension(kMaxFoods, 2);
  foodArray.dimension(kMaxFoods, 4);
  mealCodes.dimension(kMaxFoods);
  nutrientTotals.dimension(kMaxNutrients);
  foodCosts.dimension(kMaxFoods);
  standardFractions.dimension(kMaxNutrients);
  activityTable.dimension(kActivities, 2);
  activityNames.dimension(kActivities);
  perEntry.dimension(kEntries);
  entryList.dimension(kEntries);
  entryPercents.dimension(kEntries);
  calorieAllowance.dimension(kAllowanceRows, 3);
}

}  // namespace tov2
