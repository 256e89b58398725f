/*
 * Writes a food set as lines of text, reads such text back, and scales a food's values to its
 * serving. Writer and parser share one field order, so a change to one needs the same change in
 * the other. The foods left out are not written, so a set read back has none. Reading stops at the
 * first bad line with a FormatError.
 */
#include "importers/food_set.h"

#include <sstream>

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "seed/table_values.h"

namespace tov2 {

FoodRecord SetFood::record() const {
  FoodRecord r;
  r.name = name;
  r.servingSize = servingSize;
  // The source's figures have at most five significant digits, and so has
  // their product with a gram weight; six keep it whole and drop the noise of
  // single precision (8.000001E-05) that the screens would show.
  for (int k = 0; k < kSeedNutrients; ++k) {
    // A negative value means no value and becomes exactly -1, never scaled; 50 per 100 g in a
    // 28.35 g serving gives 14.175.
    r.values[k] = per100g[k] < 0.0f ? -1.0f : significantDigits(per100g[k] * grams / 100.0f, 6);
  }
  return r;
}

namespace {

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  // getline drops an empty last part. A food line without the survey mark ends in "|", so this
  // part makes its tenth field.
  if (!text.empty() && text.back() == by) out.emplace_back();
  return out;
}

}  // namespace

std::string foodSetText(const FoodSet& set, const std::string& sourceNote) {
  std::string out = "# " + sourceNote + "\n";
  for (const auto& name : set.spareNames) out += "spare " + name + "\n";
  for (const SetFood& f : set.foods) {
    // Text fields go out unescaped, so none may hold "|" or a line break.
    out += "food " + std::to_string(f.category) + "|" + f.name + "|" + f.servingSize + "|" +
           tableWord(f.grams) + "|";
    for (int k = 0; k < kSeedNutrients; ++k) out += (k ? " " : "") + tableWord(f.per100g[k]);
    out += "|" + f.description + "|" + f.source + "|" + f.commonNames + "|" +
           std::to_string(f.measures) + "|" + (f.surveyed ? "Y" : "") + "\n";
  }
  return out;
}

FoodSet parseFoodSet(const std::string& text, const std::string& file) {
  FoodSet set;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Comments and blank lines count too, so the number in an error matches the file.
    ++n;
    const std::string where = file + " LINE " + std::to_string(n);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("spare ", 0) == 0) {
      set.spareNames.push_back(line.substr(6));
    } else if (line.rfind("food ", 0) == 0) {
      std::vector<std::string> f = split(line.substr(5), '|');
      if (f.size() != 5 && f.size() != 6 && f.size() != 10) {
        throw FormatError(where, "NOT FIVE, SIX OR TEN FIELDS");
      }
      SetFood food;
      food.category = static_cast<int>(tableValue(f[0], where));
      if (food.category < 0 || food.category > 32) throw FormatError(where, "NO SUCH CATEGORY");
      food.name = f[1];
      food.servingSize = f[2];
      food.grams = tableValue(f[3], where);
      // Exactly one blank stands between values: a second one would add an empty part and fail the
      // count.
      std::vector<std::string> values = split(f[4], ' ');
      if (values.size() != kSeedNutrients) {
        throw FormatError(where, "NOT " + std::to_string(kSeedNutrients) + " VALUES");
      }
      for (int k = 0; k < kSeedNutrients; ++k) food.per100g[k] = tableValue(values[k], where);
      // Shorter lines leave the remaining fields at SetFood's defaults.
      if (f.size() >= 6) food.description = f[5];
      if (f.size() == 10) {
        food.source = f[6];
        food.commonNames = f[7];
        food.measures = static_cast<int>(tableValue(f[8], where));
        food.surveyed = f[9] == "Y";
      }
      set.foods.push_back(std::move(food));
    } else {
      throw FormatError(where, "UNKNOWN LINE");
    }
  }
  return set;
}

}  // namespace tov2
