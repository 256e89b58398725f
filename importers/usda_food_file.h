// The compact food file of the default food data base: the USDA food set
// written out by the importer, and read back when a workspace is made.
#pragma once

#include <filesystem>
#include <string>

#include "importers/food_set.h"

namespace tov2 {

inline const std::string kUsdaFoodFile = "usda-sr26.foods";

// The text of the food file for the USDA tables of `folder`.
std::string usdaFoodFileText(const std::filesystem::path& folder, int maxFoods);

// Reads a food file. Throws FormatError (also for a missing file).
FoodSet readFoodFile(const std::filesystem::path& file);

}  // namespace tov2
