// Another analysis of the client of the last one (the re-enter flag "N").
// The output stage has put its own calorie value into the standard and
// cleared the energy analyzer's day with the last analysis, so the standard
// is put in again for the client; after an energy analysis the analyzer is
// offered again, and without it the activity level gives the calories.
#include "analysis/analysis_screens.h"
#include "analysis/client_standard.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kAnalyzerAgainHelp = {
    "The energy analyzer works out the client's calorie need from the hours spent",
    "in common activities during the day. The activities of the last analysis",
    "were cleared with it.",
    "",
    "Y - TYPE THE ACTIVITIES OF THIS DAY IN THE ENERGY ANALYZER.",
    "N - THE CLIENT'S ACTIVITY LEVEL GIVES THE CALORIE NEED.",
    "",
    "Type Q to quit the analysis and return to the Master Options.",
};

}  // namespace

Next anotherAnalysis(AnalysisContext& c) {
  AnalysisBlock& b = c.block();
  ClientStandard s = standardForClient(c.machine.drives, clientDataOf(b), b.nutrientCount);
  if (!s.error.empty()) {
    c.notice("** " + s.error + " **");
    return Next::kClientData;
  }
  putStandard(b, s.standard, s.values);
  const bool analyzed = b.energyAnalyzerFlag == 2;
  b.energyAnalyzerFlag = 0;
  b.recommendedCalories = 0.0f;
  if (!analyzed) return Next::kFoodEntry;
  c.startPage("< ANOTHER ANALYSIS >  " + b.clientName, kAnalyzerAgainHelp);
  c.show(4, "THE LAST ANALYSIS OF THIS CLIENT USED THE ENERGY ANALYZER. ITS ACTIVITIES");
  c.show(5, "BELONG TO THAT DAY AND WERE CLEARED WITH IT; WITHOUT THE ANALYZER THE");
  c.show(6, "CALORIE NEED COMES FROM ACTIVITY LEVEL " + std::to_string(b.activityLevel) + ".");
  if (askEnergyAnalyzer(c, 8)) energyAnalyzerScreen(c);
  return Next::kFoodEntry;
}

}  // namespace tov2::analysis
