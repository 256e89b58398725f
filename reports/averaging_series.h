// The arithmetic of multiple-day averaging: a day added to the series that
// AVFILE holds, and the averages per day of the stored days.
#pragma once

#include <string>
#include <vector>

#include "handover/averaging_days.h"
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

// Whose days and which dates a series averages: the days AVDAYS names, up
// to the `days` AVFILE counts; when it names fewer, the last day is the one
// AVFILE's summary describes and the days between are not known.
struct AveragedDays {
  std::vector<AveragedDay> known;  // in the order stored
  int unknown = 0;                 // days stored before the known last one, not named
};
AveragedDays averagedDays(int16_t days, const std::vector<AveragedDay>& named,
                          const AnalysisSummary& last);

// The lines under the averaged printout's title: for each client, in the
// order their first day was stored, "     DAYS OF JANE DOE: 12/24/2026, ..."
// (at most 80 characters a line, dates going on under the first), and a
// line for the days not known.
std::vector<std::string> averagedDaysLines(const AveragedDays& days);

// The words the printout's file is named by: the one client of the known
// days, or "SEVERAL CLIENTS".
std::string averagedClientsWords(const AveragedDays& days);

}  // namespace tov2::reports
