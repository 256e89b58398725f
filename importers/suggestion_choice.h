// Which foods of a food set the client page may suggest (the SUGGEST file on
// the program disk): foods a client buys and eats as they are, in a
// household serving. Left out: baby foods and infant formulas, fast foods,
// frozen meals and mixed dishes, condiments, spices and garlic, alcoholic drinks, a
// food eaten only after cooking or mixing (raw meat, dry mixes, powders,
// concentrates), and a food with no household serving (100 G). Brand foods,
// ready-to-eat cereals and anything fortified, enhanced or sold as a supplement are
// specialty foods, suggested only for a nutrient no everyday food supplies.
// For each nutrient the foods richest in it for a serving are kept, so the
// file stays small enough to be read for every client page.
#pragma once

#include <vector>

#include "formats/suggestion_file.h"
#include "importers/food_set.h"

namespace tov2 {

// Everyday foods kept for each nutrient, and specialty foods.
inline constexpr int kSuggestionsPerNutrient = 40;
inline constexpr int kSpecialtyPerNutrient = 8;

// The foods of `set` (food k has code k + 1) to suggest, by rising code.
std::vector<SuggestedFood> suggestionFoods(const FoodSet& set, int nutrientCount);

// Whether the food may be suggested at all, and of which kind.
enum class SuggestionFit { kLeftOut, kEveryday, kSpecialty };
SuggestionFit suggestionFit(const SetFood& food, int code);

}  // namespace tov2
