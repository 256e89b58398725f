// The summary an import prints at its end: foods stored per disk and per
// category, and every food of the source left out, with the reason.
#pragma once

#include <string>

#include "importers/food_filing.h"
#include "importers/food_set.h"

namespace tov2 {

std::string importSummary(const FoodSet& set, const FilingSummary& filed);

}  // namespace tov2
