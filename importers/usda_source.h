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

// The seed nutrients 1 to 31 (NUTRIENT of a new workspace); the first 24
// are those a workspace made before vitamin A and folate came in each
// standard's own unit holds.
inline constexpr int kSeedNutrients = 31;
inline constexpr int kFirstSeedNutrients = 24;

struct HouseholdMeasure {
  std::string text;  // "1 CUP": the amount and the measure, upper case
  float grams = 0.0f;
};

struct SourceFood {
  std::string id;           // the source's food number ("01001")
  std::string group;        // food group code ("0100")
  std::string description;  // the long description
  std::string commonName;   // the common-name column: other names, comma-separated; "" for none
  bool surveyed = false;    // used to code what people eat in the national dietary surveys
  std::string shortName;    // the source's abbreviated description, upper case
  bool branded = false;     // a manufacturer is named
  // Per 100 g, in the units of the seed nutrients; -1 for no value.
  std::array<float, kSeedNutrients> per100g;
  std::vector<HouseholdMeasure> measures;  // in the source's order
};

// The ABBREV.txt column of each seed nutrient (calories, protein, fat,
// saturated, monounsaturated and polyunsaturated fat, cholesterol,
// carbohydrate, fiber, calcium, phosphorus, iron, potassium, sodium, zinc,
// vitamin A (IU), thiamin, riboflavin, niacin (preformed), vitamin C,
// vitamin B6, vitamin B12, folate (total), pantothenic acid, vitamin A (ug
// RAE), vitamin A (ug RE), folate (ug DFE), magnesium, vitamin E (mg
// alpha-tocopherol), vitamin D (ug), selenium), and the table's width. The
// RE and the DFE are worked out from other columns where needed (-1 here).
inline constexpr std::array<int, kSeedNutrients> kAbbrevColumn = {
    3,  4,  5,  44, 45, 46, 47, 7,  8,  10, 13, 11, 14, 15, 16, 32,
    21, 22, 23, 20, 25, 31, 26, 24, 33, -1, 29, 12, 40, 41, 19};
inline constexpr size_t kAbbrevColumns = 53;
// Seed nutrients by number, as elements of a value array.
inline constexpr int kRaeSlot = 24, kReSlot = 25, kDfeSlot = 26;
// ABBREV.txt columns the RE and DFE are worked out from.
inline constexpr int kAbbrevRae = 33, kAbbrevRetinol = 34, kAbbrevAlphaCarotene = 35,
                     kAbbrevBetaCarotene = 36, kAbbrevCryptoxanthin = 37;
inline constexpr int kAbbrevFolicAcid = 27, kAbbrevFoodFolate = 28, kAbbrevFolateDfe = 29;

// Vitamin A in ug retinol equivalents from the ABBREV.txt values: retinol
// and twice the carotenoid part of the RAE (retinol + beta-carotene / 12 +
// other provitamin carotenoids / 24 becomes retinol + beta-carotene / 6 +
// others / 12); from the carotenoids themselves when no RAE is given; -1
// when neither can be worked out.
float retinolEquivalents(float rae, float retinol, float alphaCarotene, float betaCarotene,
                         float cryptoxanthin);
// Folate in ug dietary folate equivalents: the table's own DFE, else food
// folate + 1.7 x folic acid, else -1.
float folateEquivalents(float dfe, float foodFolate, float folicAcid);

// The names of the common-name column a user may type for the food: its
// comma-separated entries without the cut codes and notes the column also
// holds ("URMIS #1947", "Includes USDA commodity food A214"), joined by ", ",
// with no "|" (the separator of the files that carry them).
std::string usdaCommonNames(const std::string& column);

// Reads the tables of `folder`, foods in food-number order. Throws
// std::runtime_error naming the file and line for a missing table or a line
// that does not have the table's columns.
std::vector<SourceFood> readUsdaTables(const std::filesystem::path& folder);

}  // namespace tov2
