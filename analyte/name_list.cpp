#include "analyte/nutrient_addition.h"
#include "formats/numbers.h"

namespace tov2::analyte {

// Nutrients 1..count in two columns: the first half (rounded to even) on the
// left from row 3, the rest on the right from row 3.
void NutrientAddition::showNameList(ListForm form) {
  Screen& s = screen();
  routines_.titleBar();
  if (form == ListForm::kNames) {
    s.locate(2, 26);
    s.print("< EXISTING NUTRIENT NAMES >");
  } else {
    s.locate(2, 23);
    s.print("< EXISTING NUTRIENT SHORT NAMES >");
  }
  const int half = roundToInteger(static_cast<float>(count_) / 2.0f);
  for (int k = 1; k <= count_; ++k) {
    const bool left = k <= half;
    const int row = 2 + (left ? k : k - half);
    const int col = left ? 10 : 50;
    const Nutrient& n = table_[static_cast<size_t>(k - 1)];
    s.locate(row, col);
    s.print(plainNumber(static_cast<float>(k)));
    s.locate(row, col + 4);
    s.print(form == ListForm::kNames ? n.name : n.shortName);
  }
}

}  // namespace tov2::analyte
