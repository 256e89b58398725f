/*
 * Turns the nutrient list into file items and back, and builds fixed-width short names; reading
 * and writing must keep one order, the count and then name and short name in pairs, as no item is
 * labelled.
 */
#include "formats/nutrients.h"

#include "formats/format_error.h"
#include "formats/items.h"
#include "terminal/screen_routines.h"

namespace tov2 {

NutrientNames readNutrients(const Drives& drives, const std::string& file) {
  ItemReader in(drives.read(file), file);
  int count = in.integer();
  // Must come before the cast below, which would turn a negative count into a huge size.
  if (count < 0 || count > kMaxNutrients) throw FormatError(file, "NUTRIENT COUNT NOT 0 TO 32");
  NutrientNames nutrients(static_cast<size_t>(count));
  for (Nutrient& n : nutrients) {
    n.name = in.text();
    n.shortName = in.text();
  }
  return nutrients;
}

std::string nutrientFileBytes(const NutrientNames& nutrients) {
  ItemWriter out;
  out.number(static_cast<float>(nutrients.size()));
  for (const Nutrient& n : nutrients) out.text(n.name).text(n.shortName);
  return out.bytes();
}

void writeNutrients(Drives& drives, const NutrientNames& nutrients, const std::string& file) {
  if (nutrients.size() > kMaxNutrients) throw FormatError(file, "MORE THAN 32 NUTRIENTS");
  drives.rewrite(file, nutrientFileBytes(nutrients));
}

const std::array<NutrientUnit, 5>& nutrientUnits() {
  static const std::array<NutrientUnit, 5> units{{
      {" 1 - Grams                  ", "(G)", 6},
      {" 2 - Milligrams             ", "(MG)", 5},
      {" 3 - Micrograms             ", "(MICG)", 3},
      {" 4 - International Units    ", "(IU)", 5},
      {" 5 - Tocopherol Equivalents ", "(TE)", 5},
  }};
  return units;
}

std::string buildShortName(const std::string& typed, int unit) {
  // Unit 0 wraps to a huge index, so at() throws std::out_of_range, as it does for 6.
  const NutrientUnit& u = nutrientUnits().at(static_cast<size_t>(unit - 1));
  // Six dots fill the longest name part even when nothing was typed; "fe" with unit 2 is cut to
  // "FE..." and becomes "FE...(MG)".
  return upperCase(typed + "......").substr(0, static_cast<size_t>(u.namePartLength)) + u.code;
}

}  // namespace tov2
