// The table of the tabular printout, and TABULAR.DAT, the same table left on
// the current drive (no prefix) for use outside the system. The file is
// rewritten whole each time; lines end with CR LF:
//
//   (empty)
//   NAME   - <client name>
//   DATE   - <first 15 characters of the date text>
//   (empty)
//   TOTAL COST - <total cost by "###.##">
//   (empty)
//   <column heading>
//   (empty)
//   <one row per nutrient of the analysis>
//
// Columns, counted from 1, placed by the printer's rule: blanks up to the
// column, or a new line first when the text already stands past it.
//   heading  "NUTRIENT"; 16 "UNIT"; 28 "AMOUNT"; 41 standard name and
//            " STANDARD"; 60 "%", the standard name, " CONSUMED"
//   row      name; 16 unit; 23 amount; then 40 standard value and 65 the
//            percent consumed by "####_%", or, with no standard value,
//            49 "--" and 67 "--"
// Amounts and standard values below 10 print by "#######.###", others by
// "#########.#" (columns 23 to 33 and 40 to 50). A name of 16 characters or
// more thus stands on a line of its own, the row going on below it.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"
#include "handover/shared_block.h"

namespace tov2 {

inline const std::string kTabularFile = "TABULAR.DAT";

struct TabularRow {
  std::string name;             // nutrient name (n, 1)
  std::string unit;             // "(MG)", or empty
  float amount = 0.0f;          // the analysis total
  float standardValue = -1.0f;  // -1: the standard has no value
  float percent = 0.0f;         // whole percent of the standard consumed (0 with no value)
  bool operator==(const TabularRow&) const = default;
};

struct TabularTable {
  std::string standardName;
  std::vector<TabularRow> rows;
  bool operator==(const TabularTable&) const = default;
};

struct TabularFile {
  std::string clientName;
  std::string dateText;  // as the file holds it: at most 15 characters
  float totalCost = 0.0f;
  TabularTable table;
  bool operator==(const TabularFile&) const = default;
};

// The unit of a 9-character short name: from its last "(" to its end, when
// that "(" stands at position 4 to 9 ("PROT..(G)" gives "(G)",
// "B12(MICG)" "(MICG)"); else empty.
std::string nutrientUnit(const std::string& shortName);

// The rows of every nutrient 1 to N whose analysis nutrient flag is not 1,
// with the standard values and fractions as they stand in the block (the
// percent is the fraction times 100 cut to its whole part).
TabularTable tabularTableOf(const AnalysisBlock& analysis);

// The lines of the column heading and of one row, without line ends, the
// same for the printout and the file (usually one line each).
std::vector<std::string> tabularHeadingLines(const std::string& standardName);
std::vector<std::string> tabularRowLines(const TabularRow& row);

std::string tabularFileBytes(const TabularFile& file);
// Replaces TABULAR.DAT on the current drive. Throws DiskError.
void writeTabularFile(Drives& drives, const TabularFile& file);

// Reads TABULAR.DAT back. Amounts come back as the masks printed them.
// Throws DiskError, or FormatError: "NO LINE END" for a last line cut short,
// "NO NAME LINE", "NO DATE LINE", "NO TOTAL COST", "NO COLUMN HEADING" for
// a file of another form, "BAD TABLE ROW" for a row whose columns do not
// hold their numbers.
TabularFile readTabularFile(const Drives& drives);

}  // namespace tov2
