#include "formats/food_amount.h"

#include <cmath>

#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2 {

std::string numberText(float value) { return trimmed(plainNumber(value)); }

bool wholeNumber(const std::string& text, float& value) {
  std::string t = trimmed(text);
  size_t used = scanDecimal(t, value);
  return used > 0 && used == t.size() && std::isfinite(value);
}

Checked<float> checkServings(const std::string& text) {
  float servings = 0;
  if (!wholeNumber(text, servings) || servings == 0.0f) {
    return refused<float>("SERVINGS ARE A NUMBER OTHER THAN 0");
  }
  if (servings > kMaxServings) return refused<float>("SERVINGS ARE AT MOST 999");
  return taken(servings);
}

Checked<FoodAmount> checkAmount(const std::string& text, float servingGrams) {
  std::string t = upperCase(trimmed(text));
  if (t.empty() || t.back() != 'G') {
    float number = 0;
    Checked<float> servings = checkServings(text);
    // Text that is no number may have meant grams; too many servings did not.
    if (!servings.ok() && !(wholeNumber(text, number) && number > kMaxServings)) {
      servings.error += ", OR GRAMS: 150 G";
    }
    return {{servings.value, 0.0f}, servings.error};
  }
  float grams = 0;
  if (!wholeNumber(t.substr(0, t.size() - 1), grams) || grams <= 0.0f) {
    return {{}, "GRAMS ARE A NUMBER ABOVE 0: 150 G"};
  }
  if (servingGrams <= 0.0f) {
    return {{}, "THE SERVING WEIGHT OF THIS FOOD IS NOT KNOWN: TYPE SERVINGS"};
  }
  float servings = significantDigits(grams / servingGrams, 4);
  if (servings == 0.0f) return {{}, "SO FEW GRAMS ARE NO SERVING AT ALL"};
  if (servings > kMaxServings) return {{}, "SO MANY GRAMS ARE MORE THAN 999 SERVINGS"};
  return {{servings, grams}, ""};
}

std::string amountText(const FoodAmount& amount) {
  if (amount.grams <= 0.0f) return "";
  return numberText(amount.grams) + " G = " + numberText(amount.servings) +
         (amount.servings == 1.0f ? " SERVING" : " SERVINGS");
}

}  // namespace tov2
