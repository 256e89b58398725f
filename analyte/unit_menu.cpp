/*
 * Shows the five units of measure and lets digit keys move the highlight until RETURN leaves the
 * chosen number in `unit_`.
 */
#include "analyte/nutrient_addition.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::analyte {

void NutrientAddition::chooseUnit() {
  Screen& s = screen();
  // Starting at 1 on every visit means that RETURN alone picks the first unit.
  unit_ = 1;
  routines_.titleBar();
  s.locate(3, 1);
  s.print("Select unit of measure:");
  drawUnits();
  s.locate(11, 1);
  s.printLine("Press the number of the correct unit of measure");
  s.print("then press RETURN to confirm your selection.");
  for (;;) {
    std::string k = m_.console.readKey();
    if (k == key::kEnter) return;
    if (k.empty() || key::isExtended(k)) continue;
    // Keys whose value lies outside 1 to 5 leave the selection as it was.
    float value = numericValue(k);
    if (value >= 1 && value <= 5) {
      unit_ = static_cast<int>(value);
      drawUnits();
    }
  }
}

void NutrientAddition::drawUnits() {
  std::vector<std::string> texts;
  for (const NutrientUnit& u : nutrientUnits()) texts.push_back(u.menuText);
  routines_.drawMenuItems(texts, {5, 6, 7, 8, 9}, 1, unit_);
}

}  // namespace tov2::analyte
