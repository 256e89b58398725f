/*
 * Counts, nutrient by nutrient, the foods on the list that have no value, then words the result as
 * a note for the printout. totalsNoteLines takes its numbers from missingValues, builds the note
 * as one string and breaks it at blanks.
 */
#include "handover/totals_note.h"

#include <algorithm>

#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2 {

namespace {

constexpr size_t kLineWidth = 80;

// "1", "1 AND 3", "1, 2 AND 3".
std::string listed(const std::vector<std::string>& items, const std::string& last) {
  std::string out;
  for (size_t k = 0; k < items.size(); ++k) {
    // The separator `last` stands only before the final item, so a single item gets none, and
    // passing ", " for it gives a plain comma list.
    if (k > 0) out += k + 1 == items.size() ? last : ", ";
    out += items[k];
  }
  return out;
}

}  // namespace

std::vector<MissingValues> missingValues(const AnalysisBlock& a,
                                         const std::function<bool(int)>& shown) {
  // Both counts come from the block and bound the indexes below, so they are held to the array
  // limits.
  const int foods = std::clamp<int>(roundToInteger(a.foodCount), 0, AnalysisBlock::kMaxFoods);
  const int nutrients = std::clamp<int>(a.nutrientCount, 0, kMaxNutrients);
  std::vector<MissingValues> found;
  if (!a.foodValues.dimensioned() || !a.nutrientNames.dimensioned()) return {};
  for (int n = 1; n <= nutrients; ++n) {
    if (!shown(n)) continue;
    int missing = 0;
    // Any value below zero counts as missing; a stored 0 is a real amount. Values 5, -1 and 0 give
    // 1.
    for (int i = 1; i <= foods; ++i) missing += a.foodValues(i, n) < 0.0f;
    if (missing > 0) found.push_back({n, missing});
  }
  return found;
}

std::vector<std::string> totalsNoteLines(const AnalysisBlock& a,
                                         const std::function<bool(int)>& shown) {
  std::vector<std::string> names, counts;
  for (const MissingValues& m : missingValues(a, shown)) {
    names.push_back(trimmed(a.nutrientNames(m.nutrient, 1)));
    counts.push_back(std::to_string(m.foods));
  }
  if (names.empty()) return {};
  // The singular needs one nutrient and one food: two nutrients lacking one food each read "1 AND
  // 1 FOODS".
  const bool one = names.size() == 1;
  const std::string text =
      "NOTE: " + listed(names, ", ") + (one ? " - TOTAL LEAVES OUT " : " - TOTALS LEAVE OUT ") +
      listed(counts, " AND ") + (one && counts[0] == "1" ? " FOOD" : " FOODS") + " WITH NO VALUE";
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the joining blank: 74 characters take a 5-letter word (80) but not a 6-letter one.
    // An empty line takes any word, so no blank line is stored.
    if (!line.empty() && line.size() + 1 + word.size() > kLineWidth) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace tov2
