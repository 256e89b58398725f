// The weekly printout: for each nutrient chosen, a chart with a bar per day
// of the percent of the standard that day's total reached.
#pragma once

#include <vector>

#include "handover/shared_block.h"
#include "handover/weekly_file.h"
#include "printing/print_job.h"

namespace tov2::reports {

// The percent of `standard` (not -1, not 0) that the day's total of nutrient
// n reached, rounded half to even; a day stored with fewer nutrients has 0.
float weeklyPercent(const WeeklyDay& day, int n, float standard);

// The printout of `days`: its title, then a chart for each nutrient in use
// that is chosen and has a standard to chart against.
void printWeeklyPrintout(PrintJob& job, const AnalysisBlock& a, const std::vector<WeeklyDay>& days);

}  // namespace tov2::reports
