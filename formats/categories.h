// The food category name files and SPFILES on the program disk.
//
// A category file holds, for each food in list order, three items: the food
// name, the serving-size text and the food code (an integer in the plain
// number form). No header, no count: the foods are the three-item groups up
// to the end of the file.
//
// SPFILES, 15-byte records of one item each: record 1 the number n (0 to 5)
// of named spare categories, records 2 to n + 1 their names (1 to 13
// characters).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "disks/drives.h"

namespace tov2 {

inline constexpr int kCategories = 32;
inline constexpr int kFirstSpareCategory = 28;
inline constexpr int kSpareCategories = 5;
inline constexpr int kCategoryDisplayWidth = 15;
inline constexpr int kFoodsPerPass = 200;
inline constexpr int kSpareRecordLength = 15;
inline constexpr int kSpareNameLength = 13;
inline const std::string kSpareNamesFile = "SPFILES";
inline const std::string kUnnamedSpare = " < spare >     ";

struct Category {
  std::string displayName;  // 15 characters: " BEVERAGES     "
  std::string file;         // "BEVERAGE"
};
// Categories 1 to 32 as elements 0 to 31, the spares still unnamed.
using CategoryTable = std::array<Category, kCategories>;
CategoryTable categoryTable();

// " " + name + blanks: the 15-character display name of a named spare.
std::string spareDisplayName(const std::string& name);
// Spare category 27 + k takes the display name of spare name k.
void nameSpares(CategoryTable& table, const std::vector<std::string>& spareNames);
// True for a display name that begins with " < sp": a spare without a name,
// which cannot be chosen.
bool isUnnamedSpare(const std::string& displayName);

struct CategoryFood {
  std::string name;
  std::string servingSize;
  int16_t code = 0;
  bool operator==(const CategoryFood&) const = default;
};

// Every food of a category file. A missing file reads as a category without
// foods. Throws FormatError for a damaged file (a food cut short, a code that
// is no integer), other DiskErrors as Drives gives them.
std::vector<CategoryFood> readCategory(const Drives& drives, const std::string& file);

// One pass of at most 200 foods, starting after `foodsBefore` foods.
struct CategoryPass {
  std::vector<CategoryFood> foods;
  // 0 when the pass reached the end of the file; else where the next pass
  // starts (foodsBefore + 200).
  int foodsBeforeNextPass = 0;
};
CategoryPass readCategoryPass(const Drives& drives, const std::string& file, int foodsBefore);

// Appends foods to the end of a category file (created when absent).
void appendCategoryFoods(Drives& drives, const std::string& file,
                         const std::vector<CategoryFood>& foods);
// The bytes of a category file holding these foods in this order.
std::string categoryFileBytes(const std::vector<CategoryFood>& foods);
// Replaces the whole file with these foods in this order.
void rewriteCategory(Drives& drives, const std::string& file,
                     const std::vector<CategoryFood>& foods);

// The spare names 1 to n. A missing SPFILES reads as no named spares. Throws
// FormatError when n is not 0 to 5 or a name is missing.
std::vector<std::string> readSpareNames(const Drives& drives);
// A typed spare name as SPFILES can hold it: its first 13 characters, or
// fewer when it needs the quotes of the item writer (a comma, a leading blank
// or a double quote in it) and would not fit its 15-byte record with them.
std::string fittedSpareName(std::string name);
// The bytes of SPFILES, and SPFILES replaced with them. Throw FormatError,
// writing nothing, for more than 5 names or a name that does not fit its
// 15-byte record.
std::string spareNamesBytes(const std::vector<std::string>& names);
void writeSpareNames(Drives& drives, const std::vector<std::string>& names);

}  // namespace tov2
