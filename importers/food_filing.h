// Storing a food set in a workspace: the foods onto data disk 2 and, past
// code 4000, data disk 3, and every food name into its category file in
// alphabetical order, with the spare names in SPFILES. Each file is written
// once, whole, byte for byte as the food adding routine would leave it food
// by food. The foods' serving weights and descriptions go into the
// workspace's food details file beside the disks.
//
// Nothing is half done: the new data disks, program-disk files and food
// details are built
// in a staged set of the workspace (disks/staged_set.h) and put in place in
// one step once all of them are complete. A failure or a stop on the way
// leaves the workspace as it was.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "importers/food_set.h"

namespace tov2 {

// An import the workspace cannot take: it holds foods already (and replacing
// them was not asked for), or its nutrient names file is not one the foods
// fit.
class ImportRefused : public std::runtime_error {
 public:
  explicit ImportRefused(const std::string& what) : std::runtime_error(what) {}
};

struct FilingSummary {
  int onDisk2 = 0;
  int onDisk3 = 0;
  // Foods per category, categories 1 to 32 as elements 0 to 31.
  std::array<int, 32> perCategory{};
};

// Foods stored on one disk of the workspace (0 for a disk that is no data
// disk), from its CONFILE.
int storedFoodsOnDisk(const Drives& drives, const std::string& disk);

// Foods stored on the data disks of the workspace (every disk of it that is
// data disk 2 or 3).
int storedFoods(const std::filesystem::path& workspace);

// Where the files of a food set go: the folders of data disks 2 and 3 (no
// disk 3 when empty: the set must then fit on disk 2), and the path for a
// file of the program disk (a category file, SPFILES).
struct FoodSetFolders {
  std::filesystem::path disk2;
  std::filesystem::path disk3;
  std::function<std::filesystem::path(const std::string&)> programFile;
};

// Writes the set whole, each file once: the data disks as the food adding
// routine leaves them (disk 3 a fresh one when the set does not reach it),
// every category file and SPFILES. `progress` as for fileFoodSet.
FilingSummary writeFoodSet(const FoodSet& set, int nutrientCount, const FoodSetFolders& where,
                           const std::function<void(int, int)>& progress = {});

// Stores the set in the workspace. Throws ImportRefused, changing nothing,
// when the workspace holds foods and `replace` is false. `progress(done,
// total)` is called as the foods are laid out; an exception it throws
// abandons the import like any failure (DiskError, FormatError,
// HostFileError), workspace unchanged.
FilingSummary fileFoodSet(const std::filesystem::path& workspace, const FoodSet& set, bool replace,
                          const std::function<void(int, int)>& progress = {});

}  // namespace tov2
