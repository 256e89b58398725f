#include "importers/food_filing.h"

#include <algorithm>
#include <map>

#include "common/categories.h"
#include "common/disk_probe.h"
#include "common/drives.h"
#include "common/foodbase.h"
#include "common/items.h"
#include "common/nutrients.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

const std::string kStaging = "import.tmp";
const std::string kStagedProgram = "PROGRAM";
// The staged data disks 2 and 3, and their names in a workspace without them.
const std::array<std::string, 2> kNewDisks = {"DISK2", "DISK3"};

}  // namespace

int storedFoodsOnDisk(const Drives& drives, const std::string& disk) {
  DriveContents c = probeDisk(drives, disk);
  if (c.diskNumber() < 2) return 0;
  std::string control = drives.readOnDisk(disk, kControlFile);
  long record = 1 + static_cast<long>(c.identity.currentFile - c.identity.fileOffset);
  size_t at = static_cast<size_t>(record - 1) * kControlRecordLength;
  if (at >= control.size()) return 0;
  float count = ItemReader(control.substr(at, kControlRecordLength), disk + ":" + kControlFile).number();
  return static_cast<int>(c.identity.highestStoredCode(count) - 100.0f * c.identity.fileOffset);
}

namespace {

// The workspace disk that is TOV2 disk `number` (the one in a drive first),
// or "" when none is.
std::string diskOfSet(const Drives& drives, int number) {
  for (char drive : {'A', 'B'}) {
    auto disk = drives.diskIn(drive);
    if (disk && probeDisk(drives, *disk).holds(number)) return *disk;
  }
  for (const std::string& disk : drives.disks()) {
    if (probeDisk(drives, disk).holds(number)) return disk;
  }
  return "";
}

}  // namespace

namespace {

int storedFoods(const Drives& drives) {
  int total = 0;
  for (const std::string& disk : drives.disks()) total += storedFoodsOnDisk(drives, disk);
  return total;
}

}  // namespace

int storedFoods(const fs::path& workspace) { return storedFoods(Drives(workspace)); }

FilingSummary fileFoodSet(const fs::path& workspace, const FoodSet& set, bool replace,
                          const std::function<void(int, int)>& progress) {
  Drives drives(workspace);
  const std::string programDisk = diskOfSet(drives, 1);
  if (programDisk.empty()) throw ImportRefused("the workspace has no program disk (TOV2 DISK 1)");
  const int held = storedFoods(drives);
  if (held > 0 && !replace) {
    throw ImportRefused("the workspace holds " + std::to_string(held) +
                        " foods already; give --replace to replace them");
  }
  NutrientNames nutrients = readNutrients(drives, "A:" + kNutrientFile);
  if (nutrients.size() < kSeedNutrients) {
    throw ImportRefused("the nutrient names file of the workspace has fewer than " +
                        std::to_string(kSeedNutrients) + " nutrients");
  }
  const int nutrientCount = static_cast<int>(nutrients.size());

  const fs::path staging = workspace / kStaging;
  std::error_code ec;
  fs::remove_all(staging, ec);
  FilingSummary summary;
  try {
    // Data disk 2, and disk 3 when the set passes code 4000.
    fs::create_directories(staging / "disks" / kStagedProgram);
    Drives staged(staging);
    staged.insert('A', kStagedProgram);
    for (const std::string& d : kNewDisks) fs::create_directories(staging / "disks" / d);
    staged.insert('B', kNewDisks[0]);
    initializeDataDisk(staged, "B:", 0);
    const int total = static_cast<int>(set.foods.size());
    std::vector<std::vector<CategoryFood>> categories(kCategories);
    for (int k = 0; k < total; ++k) {
      const SetFood& food = set.foods[k];
      const int code = k + 1;
      if (code == kFilesPerDisk * kFoodsPerFile + 1) {
        staged.insert('B', kNewDisks[1]);
        initializeDataDisk(staged, "B:", kFilesPerDisk);
      }
      AddedFood added = addFood(staged, "B:", food.record(), nutrientCount);
      if (added.outcome != AddedFood::kAdded || added.code != static_cast<float>(code)) {
        throw ImportRefused("the new data disk did not take food " + std::to_string(code));
      }
      (code <= 4000 ? summary.onDisk2 : summary.onDisk3)++;
      if (food.category >= 1 && food.category <= kCategories) {
        categories[food.category - 1].push_back(
            {food.name, food.servingSize, static_cast<int16_t>(code)});
        ++summary.perCategory[food.category - 1];
      }
      if (progress && (code % 100 == 0 || code == total)) progress(code, total);
    }
    if (total <= 4000 && !diskOfSet(drives, 3).empty()) {
      // A fresh disk 3 replaces the old one, so that no food of the old set
      // stays in reach.
      staged.insert('B', kNewDisks[1]);
      initializeDataDisk(staged, "B:", kFilesPerDisk);
    }
    const CategoryTable table = categoryTable();
    for (int c = 0; c < kCategories; ++c) {
      std::vector<CategoryFood>& foods = categories[c];
      std::stable_sort(foods.begin(), foods.end(),
                       [](const CategoryFood& a, const CategoryFood& b) { return a.name < b.name; });
      rewriteCategory(staged, "A:" + table[c].file, foods);
    }
    writeSpareNames(staged, set.spareNames);

  } catch (...) {
    fs::remove_all(staging, ec);
    throw;
  }

  // Everything is built: move it into place. Should a move fail, the data
  // disks moved so far are put back before the failure goes on.
  const fs::path disks = workspace / "disks";
  std::vector<std::string> moved;
  try {
    fs::create_directories(staging / "old");
    for (int n = 2; n <= 3; ++n) {
      std::string name = diskOfSet(drives, n);
      if (!fs::exists(staging / "disks" / kNewDisks[n - 2] / kControlFile)) continue;
      if (name.empty()) {
        // A new disk of the workspace, under a name no other disk has.
        const std::string base = kNewDisks[n - 2];
        name = base;
        for (char c = 'B'; fs::exists(disks / name); ++c) name = base + c;
      }
      if (fs::exists(disks / name)) fs::rename(disks / name, staging / "old" / name);
      moved.push_back(name);
      fs::rename(staging / "disks" / kNewDisks[n - 2], disks / name);
    }
  } catch (...) {
    for (const std::string& name : moved) {
      if (fs::exists(staging / "old" / name)) {
        fs::remove_all(disks / name, ec);
        fs::rename(staging / "old" / name, disks / name, ec);
      }
    }
    fs::remove_all(staging, ec);
    throw;
  }
  // Each program-disk file is replaced whole by one rename.
  for (const auto& entry : fs::directory_iterator(staging / "disks" / kStagedProgram)) {
    fs::rename(entry.path(), disks / programDisk / entry.path().filename());
  }
  fs::remove_all(staging, ec);
  return summary;
}

}  // namespace tov2
