// The list of added foods whose names the food name update files into the
// food categories: the food-name hand-over block of the shared block, which
// holds at most 100 foods.
#pragma once

#include <vector>

#include "formats/foodbase.h"
#include "handover/shared_block.h"

namespace tov2::dbedit {

bool pendingListFull(const FoodNameHandOver& names);

// Appends a food with its name and serving size as the working food holds
// them, not cut to the widths of the record.
void appendPending(FoodNameHandOver& names, float code, const FoodRecord& food);

// Appends the foods a stopped add left stored but never counted (and so
// never put on the list), without the blanks their records pad the name and
// serving size with. One place is kept for the food being stored.
void appendRecovered(FoodNameHandOver& names, const std::vector<RecoveredFood>& recovered);

}  // namespace tov2::dbedit
