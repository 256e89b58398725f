/*
 * Turns category files and the spare names file into food lists and names, and back into bytes.
 * Reading fetches the whole file, then takes items from it one food at a time until the bytes run
 * out. Writing builds all the bytes in memory before the drives are called. The category table
 * starts with its spares unnamed, and the names read from the disk are put into it by a separate
 * call. Nothing is kept between calls, so a caller walks a long category by handing the returned
 * start of the next pass back in.
 */
#include "formats/categories.h"

#include <algorithm>

#include "formats/format_error.h"
#include "formats/items.h"
#include "formats/record_items.h"

namespace tov2 {
namespace {

// The file's bytes; a missing file is an empty one.
std::string categoryBytes(const Drives& drives, const std::string& file) {
  try {
    return drives.read(file);
  } catch (const DiskError& e) {
    // Only the missing file becomes an empty category; other disk errors go on to the caller, who
    // would otherwise take a failing disk for a category without foods.
    if (e.kind() == DiskErrorKind::kFileNotFound) return "";
    throw;
  }
}

// The order of the three reads must match the order in categoryFileBytes, since nothing in the
// file marks where a food begins. One item read too many or too few would shift every food after
// it.
CategoryFood nextFood(ItemReader& in) {
  CategoryFood food;
  food.name = in.text();
  food.servingSize = in.text();
  food.code = in.integer();
  return food;
}

}  // namespace

std::string categoryFileBytes(const std::vector<CategoryFood>& foods) {
  ItemWriter w;
  for (const CategoryFood& f : foods) w.text(f.name).text(f.servingSize).number(f.code);
  return w.bytes();
}

CategoryTable categoryTable() {
  // The position is the category number less one, and nameSpares relies on the five spares
  // standing last, from element 27 on.
  return {{
      {" BEVERAGES     ", "BEVERAGE"}, {" BREADS        ", "BREADS"},
      {" CAKES         ", "CAKES"},    {" CANDY/SWEETS  ", "SWEETS"},
      {" CEREALS       ", "CEREALS"},  {" CRACKER/CHIPS ", "CRACKERS"},
      {" COOKIES       ", "COOKIES"},  {" COMBO FOOD    ", "COMBO"},
      {" CONDIMENTS    ", "CONDI"},    {" DAIRY FOODS   ", "DAIRY"},
      {" EGGS          ", "EGGS"},     {" FAST FOODS    ", "FASTFOOD"},
      {" FATS / OILS   ", "FATS"},     {" FISH/SHELLFISH", "FISH"},
      {" FROZEN MEALS  ", "FRZMEALS"}, {" FRUITS        ", "FRUITS"},
      {" GRAINS        ", "GRAINS"},   {" INFANTFORMULA ", "FORMULAS"},
      {" LEGUMES/NUTS  ", "LEGUMES"},  {" MEAT          ", "MEAT"},
      {" MISCELLANEOUS ", "MISC"},     {" PIES/PASTRIES ", "PIES"},
      {" POULTRY       ", "POULTRY"},  {" SOUPS         ", "SOUPS"},
      {" SPICES        ", "SPICE"},    {" BABY FOODS    ", "BABYFOOD"},
      {" VEGETABLES    ", "VEGES"},    {kUnnamedSpare, "SPARE1"},
      {kUnnamedSpare, "SPARE2"},       {kUnnamedSpare, "SPARE3"},
      {kUnnamedSpare, "SPARE4"},       {kUnnamedSpare, "SPARE5"},
  }};
}

std::string spareDisplayName(const std::string& name) {
  std::string display = (" " + name).substr(0, kCategoryDisplayWidth);
  display.resize(kCategoryDisplayWidth, ' ');
  return display;
}

void nameSpares(CategoryTable& table, const std::vector<std::string>& spareNames) {
  for (size_t k = 0; k < spareNames.size() && k < kSpareCategories; ++k) {
    // kFirstSpareCategory counts from 1, so the first name (k = 0) goes to element 28 - 1 + 0 =
    // 27.
    table[kFirstSpareCategory - 1 + k].displayName = spareDisplayName(spareNames[k]);
  }
}

bool isUnnamedSpare(const std::string& displayName) { return displayName.starts_with(" < sp"); }

std::vector<CategoryFood> readCategory(const Drives& drives, const std::string& file) {
  ItemReader in(categoryBytes(drives, file), file);
  std::vector<CategoryFood> foods;
  while (!in.atEnd()) foods.push_back(nextFood(in));
  return foods;
}

CategoryPass readCategoryPass(const Drives& drives, const std::string& file, int foodsBefore) {
  ItemReader in(categoryBytes(drives, file), file);
  // Items vary in length, so the earlier foods can only be passed by reading them. When the file
  // ends first, the pass comes back empty with 0 as its next start.
  for (int skipped = 0; skipped < foodsBefore && !in.atEnd(); ++skipped) nextFood(in);
  CategoryPass pass;
  while (!in.atEnd() && pass.foods.size() < static_cast<size_t>(kFoodsPerPass)) {
    pass.foods.push_back(nextFood(in));
  }
  // The end is tested after loading, so a file of exactly 200 foods gives 0 and no empty pass
  // follows; with 201 foods the first pass gives 200.
  pass.foodsBeforeNextPass = in.atEnd() ? 0 : foodsBefore + kFoodsPerPass;
  return pass;
}

void appendCategoryFoods(Drives& drives, const std::string& file,
                         const std::vector<CategoryFood>& foods) {
  drives.append(file, categoryFileBytes(foods));
}

void rewriteCategory(Drives& drives, const std::string& file,
                     const std::vector<CategoryFood>& foods) {
  drives.rewrite(file, categoryFileBytes(foods));
}

std::vector<std::string> readSpareNames(const Drives& drives) {
  if (!drives.exists(kSpareNamesFile)) return {};
  int count = readItemRecord(drives, kSpareNamesFile, kSpareRecordLength, 1).integer();
  // The count is checked before it drives the loop below, which reads name k from record k + 1.
  if (count < 0 || count > kSpareCategories) {
    throw FormatError(kSpareNamesFile, "SPARE COUNT NOT 0 TO 5");
  }
  std::vector<std::string> names;
  for (long k = 1; k <= count; ++k) {
    names.push_back(readItemRecord(drives, kSpareNamesFile, kSpareRecordLength, k + 1).text());
  }
  return names;
}

std::string fittedSpareName(std::string name) {
  // The min keeps this a cut only: a bare resize to 13 would fill a shorter name with NUL
  // characters.
  name.resize(std::min(name.size(), static_cast<size_t>(kSpareNameLength)));
  for (;;) {
    ItemWriter w;
    w.text(name);
    // The size includes the CR LF and any quotes. "FRUITS, NUTS" takes 12 + 2 + 2 = 16 bytes and
    // loses its last letter to fit 15. The loop ends because an empty name fits.
    if (w.size() <= static_cast<size_t>(kSpareRecordLength)) return name;
    name.pop_back();
  }
}

std::string spareNamesBytes(const std::vector<std::string>& names) {
  if (names.size() > kSpareCategories)
    throw FormatError(kSpareNamesFile, "MORE THAN 5 SPARE NAMES");
  ItemWriter count;
  count.number(static_cast<float>(names.size()));
  std::string bytes = itemRecord(count, kSpareRecordLength, kSpareNamesFile);
  for (const std::string& name : names) {
    ItemWriter w;
    w.text(name);
    bytes += itemRecord(w, kSpareRecordLength, kSpareNamesFile);
  }
  return bytes;
}

void writeSpareNames(Drives& drives, const std::vector<std::string>& names) {
  drives.rewrite(kSpareNamesFile, spareNamesBytes(names));
}

}  // namespace tov2
