// The serving weight of a food the editor stores, kept in the workspace's
// food details: a serving size that ends in a weight ("1 CUP 240G", "150 G",
// "4 OZ") gives the food that weight, so that the analysis takes its amounts
// in grams. A serving size changed to one without a weight leaves the weight
// unknown; an unchanged one keeps the weight the food had.
#include "dbedit/serving_weight.h"

#include "formats/food_details.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "terminal/text.h"

namespace tov2::dbedit {

void noteServingWeight(Drives& drives, float code, const std::string& servingSize,
                       const std::string& before) {
  const std::string size = trimmed(padded(servingSize, kServingSizeWidth));
  const float weight = servingWeightOf(size);
  if (weight <= 0.0f && size == trimmed(before)) return;
  const int at = static_cast<int>(code);
  FoodDetails details;
  try {
    details = readFoodDetails(drives);
  } catch (const FormatError&) {
    return;  // rewritten from what could be read, the other foods would lose theirs
  }
  FoodDetail& detail = details[at];
  if (before.empty() && !detail.description.empty()) {
    detail = {};  // details left by a food of the code before: not this one's
  } else if (detail.grams == weight) {
    return;
  }
  detail.grams = weight;
  if (detail.grams <= 0.0f && detail.description.empty()) details.erase(at);
  try {
    writeFoodDetails(drives, details);
  } catch (const std::runtime_error&) {
    // The food is stored; without its weight the analysis asks for servings.
  }
}

}  // namespace tov2::dbedit
