// Analysis summaries for tests of the hand-over files and the programs that read them.
#pragma once

#include "common/analysis_summary.h"

namespace tov2::testing {

// A female client of 30 on the RDA, 2200 kcal recommended, with a source
// name that holds a comma.
AnalysisSummary sampleSummary();

// An analysis block dimensioned and filled with `sampleSummary()` and the
// given totals and standard values (nutrients 1 to N, N their count).
AnalysisBlock sampleAnalysis(const std::vector<float>& totals,
                             const std::vector<float>& standardValues);

}  // namespace tov2::testing
