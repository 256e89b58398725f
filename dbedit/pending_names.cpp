/*
 * Puts foods on the shared name list, where recovered ones lose their padding and then go through
 * the same append as a newly stored food.
 */
#include "dbedit/pending_names.h"

#include "formats/numbers.h"

namespace tov2::dbedit {

bool pendingListFull(const FoodNameHandOver& names) {
  return names.pendingCount >= FoodNameHandOver::kMaxPending;
}

// Needs a free place; the count is raised first, so places run from 1.
void appendPending(FoodNameHandOver& names, float code, const FoodRecord& food) {
  const int i = ++names.pendingCount;
  names.pendingNames(i, 1) = food.name;
  names.pendingNames(i, 2) = food.servingSize;
  names.pendingCodes(i) = roundToInteger(code);
}

void appendRecovered(FoodNameHandOver& names, const std::vector<RecoveredFood>& recovered) {
  for (const RecoveredFood& found : recovered) {
    if (names.pendingCount >= FoodNameHandOver::kMaxPending - 1) break;
    FoodRecord food = found.food;
    // For a text of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    food.name.erase(food.name.find_last_not_of(' ') + 1);
    food.servingSize.erase(food.servingSize.find_last_not_of(' ') + 1);
    appendPending(names, found.code, food);
  }
}

}  // namespace tov2::dbedit
