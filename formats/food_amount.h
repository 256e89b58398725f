// The amount of a food as typed on the food list, the name search and in a
// diet record: servings ("1.5"), or grams ("150 G", "150g") turned into
// servings by the weight of the food's serving. One reader for all of them,
// so that each takes and refuses the same amounts.
#pragma once

#include <string>

#include "formats/checked.h"

namespace tov2 {

// The most servings of one food line; more is taken for a typing slip.
inline constexpr float kMaxServings = 999.0f;
// The fewest: less is no amount the printouts could show.
inline constexpr float kMinServings = 0.001f;

// A number as the plain number form writes it, without its blanks: "2", ".5".
std::string numberText(float value);

// The whole of a text as a number, blanks around it allowed; false when any
// of it is not part of the number.
bool wholeNumber(const std::string& text, float& value);

struct FoodAmount {
  float servings = 0.0f;
  float grams = 0.0f;  // as typed; 0 when the amount was given in servings
};

// Every amount that is no number above 0, servings or grams alike.
inline constexpr char kAmountAboveZero[] =
    "AN AMOUNT IS A NUMBER ABOVE 0: SERVINGS (1.5) OR GRAMS (150 G)";
// A number followed by a unit other than grams ("150 KG", "2 CUPS").
inline constexpr char kGramsOnly[] = "GRAMS ARE THE ONE UNIT OF AN AMOUNT: 150 G";

// `servingGrams` is the weight of one serving, 0 when it is not known: then
// grams are refused with the reason, and servings asked for.
Checked<FoodAmount> checkAmount(const std::string& text, float servingGrams);

// True for a word that names a unit of an amount ("G", "KG", "CUPS"), so
// that a diet record's "food = 1001 150 kg" is refused for its unit, not
// taken for a meal code.
bool isAmountUnit(const std::string& word);

// "150 G = 1.5 SERVINGS"; "" for an amount given in servings.
std::string amountText(const FoodAmount& amount);

}  // namespace tov2
