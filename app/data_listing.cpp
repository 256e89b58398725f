/*
 * Builds the --list-data text in one pass over the workspace: data disks, categories, standards,
 * then nutrients. It opens its own drives on the workspace folder, and all but the disk counts is
 * read through drive A:, so the program disk has to be there before the call.
 */
#include "app/data_listing.h"

#include "disks/drives.h"
#include "disks/host_drives.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/nutrients.h"
#include "importers/food_filing.h"
#include "rda/standards.h"
#include "system/disk_probe.h"

namespace tov2 {

std::string dataListing(const std::filesystem::path& workspace) {
  HostDrives drives(workspace);
  std::string out = "Data disks:\n";
  for (const std::string& disk : drives.disks()) {
    DriveContents c = probeDisk(drives, disk);
    // The program disk is number 1 and holds no foods to count, so the data disks start at 2.
    if (c.diskNumber() < 2) continue;
    out += "  " + disk + " (TOV2 DISK " + std::to_string(c.diskNumber()) + "): ";
    out += std::to_string(storedFoodsOnDisk(drives, disk)) + " foods\n";
  }

  // The program disk's files, read where drive A: has them.
  CategoryTable table = categoryTable();
  // Has to come before the loop, which leaves out the spares still without a name.
  nameSpares(table, readSpareNames(drives));
  out += "Categories:\n";
  int filed = 0;
  for (int k = 0; k < kCategories; ++k) {
    if (isUnnamedSpare(table[k].displayName)) continue;
    int n = static_cast<int>(readCategory(drives, table[k].file).size());
    filed += n;
    // The number is the place in the table, so a spare left out leaves a gap in the numbering.
    std::string number = std::to_string(k + 1);
    out += "  " + std::string(3 - number.size(), ' ') + number + table[k].displayName + " " +
           table[k].file + std::string(9 - table[k].file.size(), ' ') + std::to_string(n) + "\n";
  }
  out += "  foods filed: " + std::to_string(filed) + "\n";

  out += "Standards:\n";
  for (int n = 1; n <= 5; ++n) {
    out += "  " + standardFileName(n) + ": ";
    // A standard without its file gets a line of its own and does not end the listing.
    if (!standardExists(drives, n)) {
      out += "no data file\n";
      continue;
    }
    StandardHeader h = readStandardHeader(drives, n);
    out += h.name;
    if (n > 1) {
      int subgroups = 0;
      for (int16_t c : h.counts) subgroups += c;
      out += " (" + std::to_string(subgroups) + " subgroups)";
    }
    out += "\n";
  }

  NutrientNames nutrients = readNutrients(drives);
  out += "Nutrients: " + std::to_string(nutrients.size()) + "\n";
  for (size_t k = 0; k < nutrients.size(); ++k) {
    std::string number = std::to_string(k + 1);
    // Names are padded to a column of 13: "Iron" would get 9 blanks, and one of 12 letters or more
    // still gets 1. Without the min, a name longer than 13 would wrap the unsigned subtraction to
    // a huge count.
    out += "  " + std::string(3 - number.size(), ' ') + number + " " + nutrients[k].name +
           std::string(13 - std::min<size_t>(12, nutrients[k].name.size()), ' ') +
           nutrients[k].shortName + "\n";
  }
  return out;
}

}  // namespace tov2
