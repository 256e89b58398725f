// ANALYSIS, the front end of a diet analysis: takes the client's data, the
// dietary standard, the nutrients in use and the foods, fills the analysis
// block and starts the output stage (REPORTS); the name search (FOODFIND)
// helps with the foods. Entry by mode code: -99 back from the name search
// (columns 3 and 4 of the food array worked out again, then the food list),
// -89 back from the printouts (the client data again when the re-enter flag
// is "Y", else the client's standard again and the food list), any other code
// a fresh analysis.
// Analyses are also loaded from and stored as diet record files.
// The screens are in analysis_screens.h.
#pragma once

#include <optional>
#include <string>

#include "analysis/analysis_context.h"
#include "system/program.h"

namespace tov2::analysis {

class AnalysisFrontEnd : public Program {
 public:
  explicit AnalysisFrontEnd(Machine& machine, std::optional<DietRecordFile> diet = std::nullopt);
  std::string run() override;

 private:
  Next freshStart();
  std::string handOver(Next next);

  AnalysisContext context_;
  std::optional<DietRecordFile> diet_;
};

}  // namespace tov2::analysis
