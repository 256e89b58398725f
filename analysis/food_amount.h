// The amount of a food in the food list and in a diet record: servings
// ("1.5"), or grams ("150 G", "150g") turned into servings by the weight of
// the food's serving.
#pragma once

#include <string>

#include "analysis/client_data.h"

namespace tov2::analysis {

struct FoodAmount {
  float servings = 0.0f;
  float grams = 0.0f;  // as typed; 0 when the amount was given in servings
};

// `servingGrams` is the weight of one serving, 0 when it is not known: then
// grams are refused with the reason, and servings asked for.
Checked<FoodAmount> checkAmount(const std::string& text, float servingGrams);

// "150 G = 1.5 SERVINGS"; "" for an amount given in servings.
std::string amountText(const FoodAmount& amount);

}  // namespace tov2::analysis
