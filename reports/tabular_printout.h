// The tabular printout: one row per nutrient of the analysis with its unit,
// the amount consumed, the standard's amount and the percent of the standard;
// and TABULAR.DAT, the same table on the current drive for use outside the
// system, replaced whole by each run.
#pragma once

#include <string>

#include "common/drives.h"
#include "common/print_job.h"
#include "common/shared_block.h"

namespace tov2::reports {

inline const std::string kTabularFile = "TABULAR.DAT";

// The unit code at the end of a 9-character short name: from its "(" to the
// end ("PROT..(G)" -> "(G)", "FOL(MICG)" -> "(MICG)"); empty when positions
// 4 to 9 hold no "(".
std::string unitOf(const std::string& shortName);

// Prints the table with its title, cost line and closing notes. Called right
// after the standard fractions are worked out, so the calorie row shows the
// standard's own calorie value.
void printTabular(PrintJob& job, const AnalysisBlock& block);

// The bytes of TABULAR.DAT: name, date, cost and the table, no notes.
std::string tabularFileText(const AnalysisBlock& block);

// Replaces TABULAR.DAT on the current drive (atomically: a failure leaves the
// old file). Throws DiskError.
void writeTabularFile(Drives& drives, const AnalysisBlock& block);

}  // namespace tov2::reports
