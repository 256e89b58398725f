/*
 * Folds the typed text and each name to upper case, then searches for a substring; no match gives
 * an empty list.
 */
#include "foodfind/name_match.h"

#include "terminal/screen_routines.h"

namespace tov2::foodfind {

std::vector<int> matchingFoods(const std::vector<CategoryFood>& foods, const std::string& typed) {
  std::string wanted = upperCase(typed);
  std::vector<int> found;
  for (size_t i = 0; i < foods.size(); ++i) {
    if (upperCase(foods[i].name).find(wanted) != std::string::npos) {
      found.push_back(static_cast<int>(i));
    }
  }
  return found;
}

}  // namespace tov2::foodfind
