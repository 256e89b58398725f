/*
 * Gives each food of a set its code from its position, sorts the foods onto the data disks and
 * into category lists, and writes the files whole. fileFoodSet is the way in: it checks the
 * workspace through HostDrives, picks a folder for each disk, has writeFoodSet fill those folders
 * inside a StagedSet, and installs them last. writeFoodSet knows nothing of staging and writes
 * wherever its FoodSetFolders point. The counting functions read the control file of each data
 * disk, and their total decides whether an import needs `replace`.
 */
#include "importers/food_filing.h"

#include <algorithm>
#include <map>

#include "disks/drives.h"
#include "disks/host_drives.h"
#include "disks/host_file.h"
#include "disks/staged_set.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/items.h"
#include "formats/nutrients.h"
#include "importers/food_set_details.h"
#include "importers/suggestion_choice.h"
#include "system/disk_probe.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// The names of data disks 2 and 3 in a workspace without them.
const std::array<std::string, 2> kNewDisks = {"DISK2", "DISK3"};
constexpr int kDiskFoods = kFilesPerDisk * kFoodsPerFile;

}  // namespace

int storedFoodsOnDisk(const Drives& drives, const std::string& disk) {
  DriveContents c = probeDisk(drives, disk);
  if (c.diskNumber() < 2) return 0;
  std::string control = drives.readOnDisk(disk, kControlFile);
  // Records in the control file follow the disk's own files: when currentFile equals fileOffset
  // the record is 1 and is read from byte 0.
  long record = 1 + static_cast<long>(c.identity.currentFile - c.identity.fileOffset);
  size_t at = static_cast<size_t>(record - 1) * kControlRecordLength;
  // A control file that ends before the current record counts as no foods rather than as an error.
  if (at >= control.size()) return 0;
  float count =
      ItemReader(control.substr(at, kControlRecordLength), disk + ":" + kControlFile).number();
  // Codes run on across the disks, so the codes before this disk are taken off: with a fileOffset
  // of 40, a highest code of 4130 gives 130 foods.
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

int storedFoods(const fs::path& workspace) { return storedFoods(HostDrives(workspace)); }

namespace {

// The disk of the workspace that is TOV2 disk `number`, else a name for a
// new one that no disk has yet.
std::string diskNameFor(const Drives& drives, int number) {
  std::string name = diskOfSet(drives, number);
  if (!name.empty()) return name;
  // `number` must be 2 or 3 here, as kNewDisks has a name for those two alone.
  const std::string base = kNewDisks[number - 2];
  name = base;
  const std::vector<std::string> disks = drives.disks();
  auto taken = [&](const std::string& n) {
    return std::find(disks.begin(), disks.end(), n) != disks.end();
  };
  // With DISK2 taken by some other disk, the next names tried are DISK2B, then DISK2C.
  for (char c = 'B'; taken(name); ++c) name = base + c;
  return name;
}

void writeDisk(const fs::path& folder, const std::vector<DiskFile>& files) {
  for (const DiskFile& f : files) writeHostFile(folder / f.name, f.bytes);
}

}  // namespace

FilingSummary writeFoodSet(const FoodSet& set, int nutrientCount, const FoodSetFolders& where,
                           const std::function<void(int, int)>& progress) {
  const int total = static_cast<int>(set.foods.size());
  const int room = where.disk3.empty() ? kDiskFoods : 2 * kDiskFoods;
  // Checked before anything is written. The message names the first food without a place, 4001
  // when there is no disk 3.
  if (total > room) {
    throw ImportRefused("the new data disk did not take food " + std::to_string(room + 1));
  }
  FilingSummary summary;
  std::array<std::vector<FoodRecord>, 2> onDisk;
  std::vector<std::vector<CategoryFood>> categories(kCategories);
  for (int k = 0; k < total; ++k) {
    const SetFood& food = set.foods[k];
    const int code = k + 1;
    // The order of set.foods fixes the codes: element 3999 gets code 4000 and ends disk 2, element
    // 4000 gets code 4001 and begins disk 3.
    onDisk[code <= kDiskFoods ? 0 : 1].push_back(food.record());
    (code <= kDiskFoods ? summary.onDisk2 : summary.onDisk3)++;
    // A food outside the category range, such as the alcohol placeholder, still takes up its code
    // on the data disk but is listed in no category file.
    if (food.category >= 1 && food.category <= kCategories) {
      categories[food.category - 1].push_back(
          {food.name, food.servingSize, static_cast<int16_t>(code)});
      ++summary.perCategory[food.category - 1];
    }
    // For 250 foods this reports 100, 200 and 250. No file has been written yet, so an exception
    // from the callback leaves the folders untouched.
    if (progress && (code % 100 == 0 || code == total)) progress(code, total);
  }
  writeDisk(where.disk2, dataDiskFiles(0, onDisk[0], nutrientCount));
  // onDisk[1] may be empty here; the disk is then written without foods.
  if (!where.disk3.empty())
    writeDisk(where.disk3, dataDiskFiles(kFilesPerDisk, onDisk[1], nutrientCount));
  const CategoryTable table = categoryTable();
  // Categories without foods are written too, so that no list of an earlier set keeps pointing at
  // codes that now hold other foods.
  for (int c = 0; c < kCategories; ++c) {
    std::vector<CategoryFood>& foods = categories[c];
    // Foods of equal name stay in code order, which keeps the file's bytes the same from run to
    // run.
    std::stable_sort(foods.begin(), foods.end(),
                     [](const CategoryFood& a, const CategoryFood& b) { return a.name < b.name; });
    writeHostFile(where.programFile(table[c].file), categoryFileBytes(foods));
  }
  writeHostFile(where.programFile(kSpareNamesFile), spareNamesBytes(set.spareNames));
  writeHostFile(where.programFile(kSuggestionFile),
                suggestionFileBytes(suggestionFoods(set, nutrientCount), nutrientCount));
  return summary;
}

FilingSummary fileFoodSet(const fs::path& workspace, const FoodSet& set, bool replace,
                          const std::function<void(int, int)>& progress) {
  StagedSet staged(workspace);
  HostDrives drives(workspace);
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
  const fs::path disks = "disks";
  FoodSetFolders where;
  where.disk2 = staged.folder(disks / diskNameFor(drives, 2));
  // A fresh disk 3 replaces an old one the set does not reach, so that no
  // food of the old set stays in reach.
  if (set.foods.size() > static_cast<size_t>(kDiskFoods) || !diskOfSet(drives, 3).empty()) {
    where.disk3 = staged.folder(disks / diskNameFor(drives, 3));
  }
  where.programFile = [&](const std::string& name) {
    // The lambda refers to locals of this function, so `where` must not outlive the call.
    return staged.file(disks / programDisk / name);
  };
  FilingSummary summary = writeFoodSet(set, static_cast<int>(nutrients.size()), where, progress);
  writeFoodSetDetails(staged.file(kFoodDetailsFile), set);
  // Must stay the last step that can fail: everything before it, the food details included, has
  // only gone into the staged set.
  staged.install();
  return summary;
}

}  // namespace tov2
