/*
 * Builds the closing report of an import as one string: the totals come from the filing counts,
 * while the placeholders, spare names and left-out foods come from the set, so both arguments must
 * describe the same import.
 */
#include "importers/import_summary.h"

#include "formats/categories.h"
#include "importers/food_choice.h"

namespace tov2 {

std::string importSummary(const FoodSet& set, const FilingSummary& filed) {
  std::string out = "Foods stored: " + std::to_string(filed.onDisk2 + filed.onDisk3) +
                    " (data disk 2: " + std::to_string(filed.onDisk2) +
                    ", data disk 3: " + std::to_string(filed.onDisk3) + ")\n";
  int placeholders = 0;
  for (const SetFood& f : set.foods) placeholders += f.name == kAlcoholPlaceholder;
  if (placeholders > 0) {
    out += "Alcohol codes held by a placeholder (the source has too few alcoholic beverages): " +
           std::to_string(placeholders) + "\n";
  }
  CategoryTable table = categoryTable();
  // The spares must take the set's names before the loop below, which skips a category still
  // unnamed.
  nameSpares(table, set.spareNames);
  out += "Foods per category:\n";
  for (int k = 0; k < kCategories; ++k) {
    if (isUnnamedSpare(table[k].displayName)) continue;
    std::string n = std::to_string(filed.perCategory[k]);
    out += "  " + table[k].displayName + std::string(6 - n.size(), ' ') + n + "\n";
  }
  out += "Foods left out: " + std::to_string(set.leftOut.size()) + "\n";
  for (const LeftOutFood& f : set.leftOut) {
    // Names of 30 characters or more still get one blank before the reason; a name of 20 gets 11.
    out += "  " + f.source + "  " + f.name +
           std::string(31 - std::min<size_t>(30, f.name.size()), ' ') + f.reason + "\n";
  }
  return out;
}

}  // namespace tov2
