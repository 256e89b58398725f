/*
 * Runs the analysis as a loop in which each screen returns the one to follow, until a value other
 * than the client data or the food list ends it. The mode code chooses the entry, and a fresh
 * start makes the block anew. A finished loop and a "Q" both end in handOver, which returns the
 * name of the program to go on with.
 */
#include "analysis/analysis_front_end.h"

#include "analysis/analysis_screens.h"
#include "analysis/fixed_items.h"
#include "system/disk_requests.h"

namespace tov2::analysis {

AnalysisFrontEnd::AnalysisFrontEnd(Machine& machine, std::optional<DietRecordFile> diet)
    : Program(machine), context_(machine), diet_(std::move(diet)) {}

std::string AnalysisFrontEnd::run() {
  AnalysisBlock& b = context_.block();
  try {
    Next next = Next::kStart;
    // The mode code alone is not enough: with a block that has no dimensions yet, a return code
    // leads to a fresh start.
    if (m_.shared.modeCode == -99.0f && b.dimensioned()) {
      context_.placeFoods();
      context_.findStandards();
      next = Next::kFoodEntry;
    } else if (m_.shared.modeCode == -89.0f && b.dimensioned()) {
      context_.findStandards();
      next = b.reenterFlag == "Y" ? Next::kClientData : anotherAnalysis(context_);
    } else {
      next = freshStart();
    }
    for (;;) {
      switch (next) {
        case Next::kClientData: next = clientDataScreen(context_); break;
        case Next::kFoodEntry: next = foodList(context_); break;
        default: return handOver(next);
      }
    }
  } catch (const Abandoned&) {
    return handOver(Next::kStart);
  }
}

Next AnalysisFrontEnd::freshStart() {
  AnalysisBlock& b = context_.block();
  b = AnalysisBlock{};
  b.dimension();
  // The drive file and the nutrient names are on TOV2 disk 1: a start with
  // drive A: empty, or with a user disk left in it, asks for it first.
  if (!DiskRequests(context_.routines, m_.drives)
           .programDiskAtStart(std::string(1, Drives::kProgramDrive) + ":")) {
    return Next::kStart;
  }
  if (std::string problem = putFixedItems(b, m_.drives, m_.settings); !problem.empty()) {
    context_.notice(problem);
    return Next::kStart;
  }
  useEveryNutrient(b);
  b.reenterFlag = "N";
  context_.findStandards();
  // Asking for the problem makes the context read the details now, so the user is told before any
  // food is typed. The start goes on all the same.
  if (const std::string& problem = context_.detailsProblem(); !problem.empty()) {
    context_.notice(problem);
  }
  if (diet_) {
    DietRecordFile file = std::move(*diet_);
    // A record handed over is used once; if it leads nowhere (kStart), the menu follows.
    diet_.reset();
    Next next = useDietRecord(context_, file);
    if (next != Next::kStart) return next;
  }
  return optionsMenu(context_);
}

std::string AnalysisFrontEnd::handOver(Next next) {
  ScreenRoutines& routines = context_.routines;
  routines.titleBar();
  if (next == Next::kReports) {
    context_.placeFoods();
    routines.printAt(5, 1, "< ANALYSIS DATA COMPLETE -- CONTINUING WITH THE PRINTOUTS >");
    routines.completionPause();
    // Clears the -99 or -89 this entry may have come with.
    m_.shared.modeCode = 0;
    return "REPORTS";
  }
  if (next == Next::kFoodFind) {
    routines.printAt(5, 1, "< CONTINUING WITH THE FOOD NAME SEARCH >");
    routines.completionPause();
    m_.shared.modeCode = 0;
    return "FOODFIND";
  }
  routines.exitingScreen();
  return "START";
}

}  // namespace tov2::analysis
