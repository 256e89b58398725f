// The food details (serving weights, long descriptions) of a stored food set,
// written with the set: the k-th food of the set has food code k.
#pragma once

#include <filesystem>

#include "common/food_details.h"
#include "importers/food_set.h"

namespace tov2 {

FoodDetails foodSetDetails(const FoodSet& set);

// Replaces the workspace's food details file with those of the set just
// stored (the foods a practice added before are gone with the old disks).
// Throws std::runtime_error when the file cannot be written.
void writeFoodSetDetails(const std::filesystem::path& workspace, const FoodSet& set);

}  // namespace tov2
