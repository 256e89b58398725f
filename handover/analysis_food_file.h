// RFILE, an analysis stored as one food: written by the output stage, read
// by the data base editor, which adds it to the data base. A sequential text
// file on the program drive (the program drive prefix, then "RFILE"),
// rewritten whole each time; one exists at a time. One item a line, CR LF
// after each, by the item writer:
//
//   1 line     food name, as typed (text)
//   1 line     serving size, as typed (text)
//   1 line     cost of one serving (single)
//   32 lines   nutrients 1 to 32 of one serving (single), rounded for
//              storage (below); -1 beyond the analysis's nutrient count
//
// A name or size with a comma or a leading blank is written in double
// quotes, so it reads back whole.
#pragma once

#include <string>

#include "disks/drives.h"
#include "formats/foodbase.h"
#include "handover/shared_block.h"

namespace tov2 {

inline const std::string kAnalysisFoodFile = "RFILE";

// A nutrient value as RFILE keeps it: 0 stays 0; 10 or more becomes the
// whole number INT(v + 0.5); from 0.1 up to 10 two decimals,
// INT(v * 100 + 0.5) / 100; below 0.1 three decimals (so -1 stays -1). INT
// is the whole part rounded down.
float roundedForStorage(float value);

// The food of the analysis block as it stands (its totals and total cost
// already divided down to one serving): the name and serving size as typed,
// the total cost, totals 1 to N, -1 beyond N.
FoodRecord analysisFoodOf(const AnalysisBlock& analysis, const std::string& name,
                          const std::string& servingSize);

// The bytes of the file; every value rounded for storage.
std::string analysisFoodBytes(const FoodRecord& food);

// Replaces RFILE on the drive of `prefix` as a whole. Throws DiskError.
void writeAnalysisFood(Drives& drives, const std::string& prefix, const FoodRecord& food);

// Reads RFILE: the two texts, the cost, 32 values. Throws DiskError
// (kFileNotFound when no food is waiting) or FormatError: "MISSING ITEM" for
// a short file, the number problems of the item reader for a damaged value,
// "MORE ITEMS THAN EXPECTED" for items after the 32nd value.
FoodRecord readAnalysisFood(const Drives& drives, const std::string& prefix);

}  // namespace tov2
