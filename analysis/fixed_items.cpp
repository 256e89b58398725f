/*
 * Fills the items of the analysis block that come from the program disk and the settings, not from
 * the client. The steps depend on each other: the drive file gives the prefixes used to find the
 * nutrient file and to probe the data disk, and the nutrient count decides which nutrient flags
 * are on.
 */
#include "analysis/fixed_items.h"

#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/nutrients.h"
#include "system/disk_probe.h"
#include "system/settings.h"

namespace tov2::analysis {

// Gives 0 when the drive does not hold an identified disk, which putFixedItems does not treat as
// an error.
int16_t dataDiskNumber(const Drives& drives, const std::string& dataPrefix) {
  DriveContents in = probeDrive(drives, dataPrefix);
  if (in.state != DriveContents::kIdentified) return 0;
  return static_cast<int16_t>(in.diskNumber());
}

// A flag of 0 means used. With 24 nutrients, flags 1 to 24 become 0 and the rest 1, so the
// nutrient count must be set beforehand.
void useEveryNutrient(AnalysisBlock& b) {
  for (int n = 1; n <= kMaxNutrients; ++n) {
    b.analysisNutrientFlags(n) = n <= b.nutrientCount ? 0 : 1;
    b.chosenNutrientFlags(n) = b.analysisNutrientFlags(n);
  }
}

// Returns "" on success or the message to show. A failure returns at once, leaving the items set
// before it in the block and the later ones untouched.
std::string putFixedItems(AnalysisBlock& b, const Drives& drives, const Settings& settings) {
  b.valueMasks = kValueMasks;
  b.noDataText = kNoDataText;
  try {
    DrivePrefixes prefixes = readDriveFile(drives);
    b.programDrivePrefix = prefixes.programDrive;
    b.dataDrivePrefix = prefixes.dataDrive;
  } catch (const DiskError&) {
    return "** THE DRIVE FILE SANDD IS MISSING FROM TOV2 DISK 1 **";
  } catch (const FormatError&) {
    return "** THE DRIVE FILE SANDD ON TOV2 DISK 1 IS DAMAGED **";
  }
  try {
    NutrientNames nutrients = readNutrients(drives, b.programDrivePrefix + kNutrientFile);
    b.nutrientCount = static_cast<int16_t>(nutrients.size());
    // Slots past the count are emptied so that no names of a longer list remain.
    for (int n = 1; n <= kMaxNutrients; ++n) {
      bool known = n <= b.nutrientCount;
      b.nutrientNames(n, 1) = known ? nutrients[static_cast<size_t>(n - 1)].name : "";
      b.nutrientNames(n, 2) = known ? nutrients[static_cast<size_t>(n - 1)].shortName : "";
    }
  } catch (const DiskError&) {
    return "** THE NUTRIENT FILE IS MISSING FROM TOV2 DISK 1 **";
  } catch (const FormatError&) {
    return "** THE NUTRIENT FILE ON TOV2 DISK 1 IS DAMAGED **";
  }
  b.headingCount = static_cast<int16_t>(settings.headings.size());
  for (int h = 1; h <= AnalysisBlock::kMaxHeadings; ++h) {
    b.headingLines(h) = h <= b.headingCount ? settings.headings[static_cast<size_t>(h - 1)] : "";
  }
  b.dataDiskNumber = dataDiskNumber(drives, b.dataDrivePrefix);
  return "";
}

}  // namespace tov2::analysis
