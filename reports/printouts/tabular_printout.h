// The tabular printout: one row per nutrient of the analysis with its unit,
// the amount consumed, the standard's amount and the percent of the standard
// (the table of handover/tabular_file.h, which TABULAR.DAT holds too).
#pragma once

#include "handover/shared_block.h"
#include "handover/tabular_file.h"
#include "printing/print_job.h"

namespace tov2::reports {

// Prints the table with its title, cost line and closing notes. Called right
// after the standard fractions are worked out, so the calorie row shows the
// standard's own calorie value.
void printTabular(PrintJob& job, const AnalysisBlock& block);

// TABULAR.DAT of the analysis as it stands: written after standard value 1
// has become -1, so its calorie row has no standard.
TabularFile tabularFileOf(const AnalysisBlock& block);

}  // namespace tov2::reports
