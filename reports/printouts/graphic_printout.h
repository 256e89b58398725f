// The graphic printout: total sodium and calories, the calorie distribution,
// the recommended calories, the largest sources, a bar graph of the percent
// of the standard reached for each nutrient in use, and the nutrients that
// reach no more than 2/3 of their standard.
#pragma once

#include <cstdint>

#include "handover/shared_block.h"
#include "printing/print_job.h"
#include "reports/computations.h"

namespace tov2::reports {

// The scale ("0   10   20 ... 100") and the axis ("+----+ ...") of a bar
// graph, from column 15; the weekly charts have them too.
void scaleLine(PrintJob& job);
void axisLine(PrintJob& job);

// Stars of the bar of p percent: one for 2 percent from the first column
// (p / 2 + 1, rounded), none at 0 or less, 56 from 110 up.
int barStars(float percent);

void printGraphic(PrintJob& job, const AnalysisBlock& a, const CalorieDistribution& d);

// The bar graph and the 2/3 list over the given standard fractions
// (nutrients 1 to the nutrient count), for the printouts that have
// fractions of their own.
void printBarGraph(PrintJob& job, const AnalysisBlock& a, const Array1<float>& fractions);
void printTwoThirdsList(PrintJob& job, const AnalysisBlock& a, const Array1<float>& fractions);

}  // namespace tov2::reports
