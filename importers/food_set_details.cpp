/*
 * Builds the details of a food set, keyed by food code, and writes their text to a host file.
 */
#include "importers/food_set_details.h"

#include "disks/host_file.h"

namespace tov2 {

FoodDetails foodSetDetails(const FoodSet& set) {
  FoodDetails details;
  for (size_t k = 0; k < set.foods.size(); ++k) {
    const SetFood& f = set.foods[k];
    // A skipped food still uses up its code: if the second of three is skipped, the keys are 1 and
    // 3.
    if (f.grams <= 0.0f && f.description.empty()) continue;
    details[static_cast<int>(k) + 1] = {f.grams > 0.0f ? f.grams : 0.0f,
                                        f.description,
                                        f.commonNames,
                                        f.source,
                                        f.measures,
                                        f.surveyed};
  }
  return details;
}

void writeFoodSetDetails(const std::filesystem::path& file, const FoodSet& set) {
  writeHostFile(file, foodDetailsText(foodSetDetails(set)));
}

}  // namespace tov2
