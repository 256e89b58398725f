// The heading of every print job of the output stage: the heading lines of
// the analysis, the client's name and the date, and for the RDA the
// client's age, height, sex, weight and pregnancy; "DATA FOR:" a day, a meal
// or a recipe.
#pragma once

#include "handover/shared_block.h"
#include "printing/print_job.h"

namespace tov2::reports {

void printJobHeader(PrintJob& job, const AnalysisBlock& a);

}  // namespace tov2::reports
