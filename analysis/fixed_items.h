// The items of the analysis block that do not depend on the client: the value
// masks and no-data text, the drive prefixes, the nutrients, the heading
// lines and the data disk believed in the data drive.
#pragma once

#include <array>
#include <string>

#include "disks/drives.h"
#include "handover/shared_block.h"
#include "system/settings.h"

namespace tov2::analysis {

// Each prints a field of 10 characters, a blank first so that the fields of
// a row never touch, and at least three significant digits of the amounts of
// its range: A below 0.001 (from 0.000001), B below 10 (from 0.001), C from
// 10 (up to 9999999.9).
inline const std::array<std::string, 3> kValueMasks = {" .########", "   #.#####", " #######.#"};
inline const std::string kNoDataText = "        --";

// Fills those items of a dimensioned block: the prefixes from SANDD and the
// nutrient count and names from NUTRIENT on the program disk, the heading
// lines from the settings (none when they have no heading lines),
// and the data disk number of the disk in the data drive by its CONFILE (0,
// none believed in, when the drive holds no disk of the set, so that the
// output stage checks before it reads). Returns "" or the message for a
// SANDD or NUTRIENT that cannot be read.
std::string putFixedItems(AnalysisBlock& block, const Drives& drives, const Settings& settings);

// The data disk number of the disk in the drive of `dataPrefix`, as above.
int16_t dataDiskNumber(const Drives& drives, const std::string& dataPrefix);

// Analysis nutrient flags: 0 (used) for nutrients 1 to the nutrient count,
// 1 above; the chosen-nutrient flags the same.
void useEveryNutrient(AnalysisBlock& block);

}  // namespace tov2::analysis
