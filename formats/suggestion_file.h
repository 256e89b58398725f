// SUGGEST, the foods the client page may suggest: a sequential text file on
// the program disk, derived from the food data base when the foods are filed
// (so the page never asks for a data disk). One item a line by the item
// writer:
//
//   F, N          the number of foods and of nutrient values a food holds
//   per food:     food code, name, serving size, kind (1 an everyday food,
//                 2 a fortified or specialty food), then N values for one
//                 serving (-1: no value)
//
// The foods stand in no particular order; the page ranks them for each day.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"
#include "formats/foodbase.h"

namespace tov2 {

inline const std::string kSuggestionFile = "SUGGEST";

enum class SuggestionKind { kEveryday = 1, kSpecialty = 2 };

struct SuggestedFood {
  float code = 0;
  SuggestionKind kind = SuggestionKind::kEveryday;
  FoodRecord food;  // name, serving size and values of one serving; no cost
  bool operator==(const SuggestedFood&) const = default;
};

std::string suggestionFileBytes(const std::vector<SuggestedFood>& foods, int nutrientCount);
std::vector<SuggestedFood> parseSuggestionFile(const std::string& bytes, const std::string& file);

// The file on the drive of `prefix`. Throws DiskError (kFileNotFound for a
// workspace whose foods were filed before there was one) or FormatError.
std::vector<SuggestedFood> readSuggestionFile(const Drives& drives, const std::string& prefix);
// The same, or no foods when the file cannot be read: the findings then
// stand without suggestions.
std::vector<SuggestedFood> suggestionsIfAny(const Drives& drives, const std::string& prefix);

}  // namespace tov2
