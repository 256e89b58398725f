/*
 * Tells whether a name is one the system keeps for its own files, by comparing it with each table
 * of such names in turn.
 */
#include "common/system_files.h"

#include "common/analysis_food_file.h"
#include "common/averaging_file.h"
#include "common/categories.h"
#include "common/client_printout_file.h"
#include "common/foodbase.h"
#include "common/msgfil.h"
#include "common/nutrients.h"
#include "common/standards.h"
#include "common/tabular_file.h"
#include "common/text.h"

namespace tov2 {
namespace {

constexpr int kStandardFiles = 5;  // RDA1 to RDA5

}  // namespace

bool isSystemFileName(const std::string& name) {
  // Only the argument is folded to upper case, so the table entries must themselves be in upper
  // case to match.
  const std::string dosName = upperCase(name);
  for (const Category& c : categoryTable()) {
    if (dosName == c.file) return true;
  }
  for (int s = 1; s <= kStandardFiles; ++s) {
    if (dosName == standardFileName(s)) return true;
  }
  // Food files are numbered on from disk to disk, so this range takes in two disks' worth.
  for (int f = 1; f <= 2 * kFilesPerDisk; ++f) {
    if (dosName == foodFileName(f)) return true;
  }
  for (const std::string& file :
       {kSpareNamesFile, kNutrientFile, kDriveFile, kControlFile, std::string(kMessageFile),
        kAveragingFile, kClientPrintoutFile, kAnalysisFoodFile, kTabularFile}) {
    if (dosName == file) return true;
  }
  return false;
}

}  // namespace tov2
