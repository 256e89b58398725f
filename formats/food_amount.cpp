#include "formats/food_amount.h"

#include <cmath>

#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

bool isGrams(const std::string& unit) { return unit == "G" || unit == "GRAM" || unit == "GRAMS"; }

bool allLetters(const std::string& text) {
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return !text.empty();
}

}  // namespace

std::string numberText(float value) { return trimmed(plainNumber(value)); }

bool wholeNumber(const std::string& text, float& value) {
  std::string t = trimmed(text);
  size_t used = scanDecimal(t, value);
  return used > 0 && used == t.size() && std::isfinite(value);
}

bool isAmountUnit(const std::string& word) {
  // The units a diet record's author may write after the amount; any other
  // word there is taken for the meal code (and refused as one when it is
  // none), so "L" stays lunch.
  static const char* const kUnits[] = {
      "G",      "GRAM",      "GRAMS",      "KG",   "KILOGRAM", "KILOGRAMS", "MG",
      "MCG",    "MILLIGRAM", "MILLIGRAMS", "OZ",   "OUNCE",    "OUNCES",    "LB",
      "LBS",    "POUND",     "POUNDS",     "ML",   "LITRE",    "LITRES",    "LITER",
      "LITERS", "CUP",       "CUPS",       "TBSP", "TSP",      "SERVING",   "SERVINGS"};
  const std::string w = upperCase(trimmed(word));
  for (const char* unit : kUnits) {
    if (w == unit) return true;
  }
  return false;
}

Checked<FoodAmount> checkAmount(const std::string& text, float servingGrams) {
  const std::string t = upperCase(trimmed(text));
  float number = 0;
  const size_t used = scanDecimal(t, number);
  std::string unit = trimmed(t.substr(used));
  if (unit == "SERVING" || unit == "SERVINGS") unit.clear();  // "2 SERVINGS" is 2
  if (used == 0 || (!unit.empty() && !isGrams(unit))) {
    // A number and a word: a unit the list does not take ("150 KG", "2 CUPS").
    if (used > 0 && allLetters(unit)) return {{}, kGramsOnly};
    return {{}, kAmountAboveZero};
  }
  // Zero or less is no amount of food: a negative one would be taken as none
  // at all by the totals, so it is refused as servings and as grams alike.
  if (number <= 0.0f) return {{}, kAmountAboveZero};
  if (unit.empty()) {
    if (number > kMaxServings) return {{}, "SERVINGS ARE AT MOST 999"};
    if (number < kMinServings) return {{}, "SERVINGS ARE AT LEAST .001"};
    return {{number, 0.0f}, ""};
  }
  if (servingGrams <= 0.0f) {
    return {{}, "THE SERVING WEIGHT OF THIS FOOD IS NOT KNOWN: TYPE SERVINGS"};
  }
  float servings = significantDigits(number / servingGrams, 4);
  if (servings < kMinServings) return {{}, "SO FEW GRAMS ARE NO SERVING AT ALL"};
  if (servings > kMaxServings) return {{}, "SO MANY GRAMS ARE MORE THAN 999 SERVINGS"};
  return {{servings, number}, ""};
}

std::string amountText(const FoodAmount& amount) {
  if (amount.grams <= 0.0f) return "";
  return numberText(amount.grams) + " G = " + numberText(amount.servings) +
         (amount.servings == 1.0f ? " SERVING" : " SERVINGS");
}

}  // namespace tov2
