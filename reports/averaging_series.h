// The arithmetic of multiple-day averaging: a day added to the series that
// AVFILE holds, and the averages per day of the stored days.
#pragma once

#include <vector>

#include "handover/averaging_file.h"
#include "handover/shared_block.h"

namespace tov2::reports {

// Today's analysis added to `series` as its next day, over `nutrients`
// nutrients: its totals to the sums (the first day starts them at 0), its
// standard values and client data in place of the stored ones; the largest
// single-food sources and the alcohol mark hold over the whole series (an
// equal amount keeps the older food).
void addDayToSeries(AveragingFile& series, const AnalysisBlock& a, const AnalysisSummary& today,
                    int nutrients);

// The averages per day of a series of at least one day: nutrients 1 to N
// (those in use in `a`) as elements 1 to N of kMaxNutrients + 1. The standard
// fractions of `a` become the averages' fractions: calories against the
// recommended calories, the rest against the standard; a standard of -1 or 0
// leaves the fraction as it was.
std::vector<float> seriesAverages(const AveragingFile& series, AnalysisBlock& a);

}  // namespace tov2::reports
