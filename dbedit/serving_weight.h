// The serving weight of a food the editor stores, kept in the workspace's
// food details (formats/food_details.h).
#pragma once

#include <string>

#include "disks/drives.h"

namespace tov2::dbedit {

// The weight the stored serving size gives the food `code`; `before` is the
// serving size it had ("" for a new food).
void noteServingWeight(Drives& drives, float code, const std::string& servingSize,
                       const std::string& before);

}  // namespace tov2::dbedit
