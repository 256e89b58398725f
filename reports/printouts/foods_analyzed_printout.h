// Two short printouts of the printout run: the list of the foods analyzed
// (as a day's menu or as a recipe), and the energy analyzer printout, which
// shows how the day's calories were spent and each activity's share of the
// exercise calories.
#pragma once

#include "handover/shared_block.h"
#include "printing/print_job.h"

namespace tov2::reports {

void printFoodsAnalyzed(PrintJob& job, const AnalysisBlock& block);

// Stars of an activity's bar for its percent of the exercise calories: one
// for 2 percent, at least one for any share, 50 above 100 percent.
int activityStars(float percent);

// Printed whenever a printout is selected and the analysis holds the results
// of the energy analyzer (energy analyzer flag 2).
void printEnergyAnalyzer(PrintJob& job, const AnalysisBlock& block);

}  // namespace tov2::reports
