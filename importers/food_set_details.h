// The food details (serving weights, long descriptions) of a stored food set,
// written with the set: the k-th food of the set has food code k.
#pragma once

#include <filesystem>

#include "formats/food_details.h"
#include "importers/food_set.h"

namespace tov2 {

FoodDetails foodSetDetails(const FoodSet& set);

// Writes the food details file of the set (the staged copy of the
// workspace's, put in place with the set's disks: the foods a practice added
// before are gone with the old disks). Throws HostFileError.
void writeFoodSetDetails(const std::filesystem::path& file, const FoodSet& set);

}  // namespace tov2
