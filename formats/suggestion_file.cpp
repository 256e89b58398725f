/*
 * Turns a list of suggested foods into one sequential text file and back. The two counts at the
 * front tell the parser how many foods and values to expect, so writer and parser must keep the
 * same item order.
 */
#include "formats/suggestion_file.h"

#include "formats/format_error.h"
#include "formats/items.h"
#include "formats/nutrient_slots.h"

namespace tov2 {

std::string suggestionFileBytes(const std::vector<SuggestedFood>& foods, int nutrientCount) {
  ItemWriter out;
  out.number(static_cast<float>(foods.size())).number(static_cast<float>(nutrientCount));
  for (const SuggestedFood& s : foods) {
    out.number(s.code).text(s.food.name).text(s.food.servingSize);
    out.number(static_cast<float>(s.kind));
    // Each food's values must reach nutrientCount; the index is not checked here.
    for (int n = 0; n < nutrientCount; ++n) out.number(s.food.values[static_cast<size_t>(n)]);
  }
  return out.bytes();
}

std::vector<SuggestedFood> parseSuggestionFile(const std::string& bytes, const std::string& file) {
  ItemReader in(bytes, file);
  const float count = in.number();
  const int nutrients = in.integer();
  // Checked before the count sizes the vector and the nutrient number bounds the writes into each
  // food's values.
  if (count < 0 || count > 8000 || nutrients < 0 || nutrients > kMaxNutrients) {
    throw FormatError(file, "BAD COUNT");
  }
  std::vector<SuggestedFood> foods(static_cast<size_t>(count));
  for (SuggestedFood& s : foods) {
    s.code = in.number();
    s.food.name = in.text();
    s.food.servingSize = in.text();
    const int16_t kind = in.integer();
    // Tested before the cast, so only the two named kinds reach the enum.
    if (kind != 1 && kind != 2) throw FormatError(file, "BAD KIND");
    s.kind = static_cast<SuggestionKind>(kind);
    for (int n = 0; n < nutrients; ++n) s.food.values[static_cast<size_t>(n)] = in.number();
  }
  if (!in.atEnd()) throw FormatError(file, "MORE ITEMS THAN EXPECTED");
  return foods;
}

std::vector<SuggestedFood> readSuggestionFile(const Drives& drives, const std::string& prefix) {
  const std::string name = prefix + kSuggestionFile;
  return parseSuggestionFile(drives.read(name), name);
}

std::vector<SuggestedFood> suggestionsIfAny(const Drives& drives, const std::string& prefix) {
  // Only drive and format failures become an empty list; other exceptions still reach the caller.
  try {
    return readSuggestionFile(drives, prefix);
  } catch (const DiskError&) {
  } catch (const FormatError&) {
  }
  return {};
}

}  // namespace tov2
