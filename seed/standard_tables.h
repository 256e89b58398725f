// The dietary standards as readable tables (data/standards/RDA1.txt to
// RDA5.txt), turned into the standards files RDA1 to RDA5 by the standards
// writer.
//
// A table: "#" comment lines naming the source, then
//   standard N          the standard number, 1 to 5
//   name TEXT           the standard name stored in the file
//   group first kcal prot ... selen
//                       the column line: exactly the value columns of the
//                       seed nutrients 1 to 31, in their order; a column
//                       marked "*" (sodium*) is kept in the extras file, so
//                       the records stay as they were without it
//   GROUP FIRST v1 ... v31
//                       one row a subgroup, in the order the file stores them:
//                       GROUP one of INFANT/CHILD, MALE, FEMALE, PREGNANCY,
//                       LACTATING (for standard 1 LOW-QUALITY-PROTEIN and
//                       HIGH-QUALITY-PROTEIN, in that order); FIRST a maximum
//                       age, or DIRECT / ADJUSTMENT, or "-" for standard 1;
//                       DIRECT:AGE or ADJUSTMENT:AGE for a pregnancy or
//                       lactating subgroup of mothers up to AGE (kept in the
//                       extras file); a value "-" is no value (-1).
// Values a 200-byte record cannot hold go to the standard's extras file
// (rda/standard_extras.h) through the standards writer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "rda/standards.h"

namespace tov2 {

struct StandardTable {
  StandardHeader header;
  // The subgroups in record order (records 2, 3, ...).
  std::vector<SubgroupValues> subgroups;
  // The columns marked "*": their values go to the extras file.
  ExtrasChoice extrasColumns{};
};

// Parses a table. Throws FormatError naming `file` and the line for a
// column line that is not the expected one, an unknown group, groups out of
// order, a number that is no number or a row of the wrong length.
StandardTable parseStandardTable(const std::string& text, const std::string& file);

// Writes the table as its standards file on the current drive (the program
// disk), header and every subgroup, through the standards writer.
void writeStandardTable(Drives& drives, const StandardTable& table);

// Reads data/standards/RDA1.txt to RDA5.txt under `folder` and writes each.
void writeStandardTables(Drives& drives, const std::filesystem::path& folder);

}  // namespace tov2
