/*
 * Tells whether a name belongs to one of the system's files by comparing it with the category,
 * standard, food and single files in turn, ending at the first match.
 */
#include "handover/system_files.h"

#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/msgfil.h"
#include "formats/nutrients.h"
#include "handover/analysis_food_file.h"
#include "handover/averaging_file.h"
#include "handover/client_printout_file.h"
#include "handover/tabular_file.h"
#include "rda/standards.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

constexpr int kStandardFiles = 5;  // RDA1 to RDA5

}  // namespace

bool isSystemFileName(const std::string& name) {
  // Only the given name is put in upper case, so "cpfile" matches "CPFILE"; the names it is
  // compared with are taken as they stand.
  const std::string dosName = upperCase(name);
  for (const Category& c : categoryTable()) {
    if (dosName == c.file) return true;
  }
  for (int s = 1; s <= kStandardFiles; ++s) {
    if (dosName == standardFileName(s)) return true;
  }
  for (int f = 1; f <= 2 * kFilesPerDisk; ++f) {
    if (dosName == foodFileName(f)) return true;
  }
  // The braced list needs one element type, hence the explicit std::string around kMessageFile.
  for (const std::string& file :
       {kSpareNamesFile, kNutrientFile, kDriveFile, kControlFile, std::string(kMessageFile),
        kAveragingFile, kClientPrintoutFile, kAnalysisFoodFile, kTabularFile}) {
    if (dosName == file) return true;
  }
  return false;
}

}  // namespace tov2
