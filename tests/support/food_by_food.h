// A food set stored the way the food data base editor stores a food, one at a
// time: the reference that the bulk writer of the importer and of workspace
// creation is held to, byte for byte and in time.
#pragma once

#include <string>

#include "disks/drives.h"
#include "importers/food_filing.h"
#include "importers/food_set.h"

namespace tov2::testing {

// Makes the blank disks `disk2` and `disk3` of the workspace fresh data disks
// 2 and 3 (no disk 3 when "": the set must fit on disk 2), adds each food of
// the set through addFood, and writes every category file and SPFILES through
// their writers on the program disk in drive A:. Leaves B: holding disk2.
FilingSummary storeFoodByFood(Drives& drives, const FoodSet& set, int nutrientCount,
                              const std::string& disk2, const std::string& disk3);

}  // namespace tov2::testing
