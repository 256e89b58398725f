/*
 * Builds the data disks and category files of a food set by adding one food after another,
 * collecting the category entries on the way and writing them at the end. Disk 3 is prepared
 * before disk 2, which leaves disk 2 in B: for the first foods.
 */
#include "tests/support/food_by_food.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "formats/categories.h"
#include "formats/foodbase.h"

namespace tov2::testing {

FilingSummary storeFoodByFood(Drives& drives, const FoodSet& set, int nutrientCount,
                              const std::string& disk2, const std::string& disk3) {
  constexpr int kDiskFoods = kFilesPerDisk * kFoodsPerFile;
  FilingSummary summary;
  if (!disk3.empty()) {
    drives.insert('B', disk3);
    initializeDataDisk(drives, "B:", kFilesPerDisk);
  }
  drives.insert('B', disk2);
  initializeDataDisk(drives, "B:", 0);
  std::vector<std::vector<CategoryFood>> categories(kCategories);
  const int total = static_cast<int>(set.foods.size());
  for (int k = 0; k < total; ++k) {
    const SetFood& food = set.foods[k];
    const int code = k + 1;
    // Disk 2 is full after code 4000, so the change of disks happens once, before food 4001 is
    // added.
    if (code == kDiskFoods + 1) drives.insert('B', disk3);
    AddedFood added = addFood(drives, "B:", food.record(), nutrientCount);
    // The category entries below use the place in the set as the food's code, so a disk that hands
    // out another code must stop the run.
    if (added.outcome != AddedFood::kAdded || added.code != static_cast<float>(code)) {
      throw std::runtime_error("the data disk did not take food " + std::to_string(code));
    }
    (code <= kDiskFoods ? summary.onDisk2 : summary.onDisk3)++;
    // A food with a category outside 1 to kCategories is still stored and counted for its disk,
    // but enters no category file.
    if (food.category >= 1 && food.category <= kCategories) {
      categories[food.category - 1].push_back(
          {food.name, food.servingSize, static_cast<int16_t>(code)});
      ++summary.perCategory[food.category - 1];
    }
  }
  drives.insert('B', disk2);
  const CategoryTable table = categoryTable();
  for (int c = 0; c < kCategories; ++c) {
    std::vector<CategoryFood>& foods = categories[c];
    // Foods were collected in code order, and the stable sort keeps that order among equal names.
    std::stable_sort(foods.begin(), foods.end(),
                     [](const CategoryFood& a, const CategoryFood& b) { return a.name < b.name; });
    rewriteCategory(drives, "A:" + table[c].file, foods);
  }
  writeSpareNames(drives, set.spareNames);
  return summary;
}

}  // namespace tov2::testing
