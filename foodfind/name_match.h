// The match of the name search: which loaded foods hold the typed text.
#pragma once

#include <string>
#include <vector>

#include "formats/categories.h"

namespace tov2::foodfind {

// Indexes (from 0, in file order) of the foods whose name contains `typed`
// anywhere; an empty text is in every name. Letters are compared without
// regard to case: names filed as they were typed may be in lower or mixed
// case, and the user's text is taken in upper case.
std::vector<int> matchingFoods(const std::vector<CategoryFood>& foods, const std::string& typed);

}  // namespace tov2::foodfind
