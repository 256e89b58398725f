// The USDA National Nutrient Database for Standard Reference as the USDA
// ships it: caret-delimited ASCII files, text fields between tildes, an empty
// field for a value that is not known. The reader takes what the importer
// needs from ABBREV.txt (values per 100 g), FOOD_DES.txt (food group,
// descriptions, manufacturer) and WEIGHT.txt (household measures).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tov2 {

// The seed nutrients 1 to 24 (NUTRIENT of a new workspace).
inline constexpr int kSeedNutrients = 24;

struct HouseholdMeasure {
  std::string text;  // "1 CUP": the amount and the measure, upper case
  float grams = 0.0f;
};

struct SourceFood {
  std::string id;           // the source's food number ("01001")
  std::string group;        // food group code ("0100")
  std::string description;  // the long description
  std::string shortName;    // the source's abbreviated description, upper case
  bool branded = false;     // a manufacturer is named
  // Per 100 g, in the units of the seed nutrients; -1 for no value.
  std::array<float, kSeedNutrients> per100g;
  std::vector<HouseholdMeasure> measures;  // in the source's order
};

// The ABBREV.txt column of each seed nutrient (calories, protein, fat,
// saturated, monounsaturated and polyunsaturated fat, cholesterol,
// carbohydrate, fiber, calcium, phosphorus, iron, potassium, sodium, zinc,
// vitamin A (IU), thiamin, riboflavin, niacin, vitamin C, vitamin B6,
// vitamin B12, folate (total), pantothenic acid), and the table's width.
inline constexpr std::array<int, kSeedNutrients> kAbbrevColumn = {
    3, 4, 5, 44, 45, 46, 47, 7, 8, 10, 13, 11, 14, 15, 16, 32, 21, 22, 23, 20, 25, 31, 26, 24};
inline constexpr size_t kAbbrevColumns = 53;

// Reads the tables of `folder`, foods in food-number order. Throws
// std::runtime_error naming the file and line for a missing table or a line
// that does not have the table's columns.
std::vector<SourceFood> readUsdaTables(const std::filesystem::path& folder);

}  // namespace tov2
