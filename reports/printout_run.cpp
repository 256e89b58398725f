#include "reports/printout_run.h"

#include "handover/codes.h"
#include "reports/client_handoff.h"
#include "reports/csv_export.h"
#include "reports/food_loop.h"
#include "reports/printouts/foods_analyzed_printout.h"
#include "reports/printouts/graphic_printout.h"
#include "reports/printouts/job_header.h"
#include "reports/printouts/sequence_printouts.h"
#include "reports/printouts/spreadsheet.h"
#include "reports/printouts/tabular_printout.h"

namespace tov2::reports {

// The run, in its fixed order. Without printouts (the "C" path) no print
// job is opened: nothing reaches the printer, the computations and the
// hand-over file are done all the same.
std::string PrintoutRun::run(bool printing) {
  AnalysisBlock& a = c_.a;
  if (printing) openJob();
  const bool spreadsheet = printing && c_.selected(kSpreadsheet);

  if (spreadsheet) printSpreadsheetHeading(*c_.job, a);  // 1
  FoodLoop(c_).run();                                    // 2
  if (spreadsheet) printSpreadsheetTotals(*c_.job, a);   // 3

  c_.routines.titleBar();  // 4
  c_.screen().print("COMPARING NUTRIENTS TO DIETARY STANDARD");
  c_.machine.console.show();
  computeStandardFractions(a);

  if (printing && c_.selected(kTabular)) printTabular(*c_.job, a);  // 5

  computeRecommendedCalories(a);  // 6
  distribution_ = computeCalorieDistribution(a);

  if (a.printoutsSelected == 1 && printing) {
    if (c_.selected(kGraphic)) printGraphic(*c_.job, a, distribution_);                // 7
    if (a.energyAnalyzerFlag == kEnergyAnalyzerUsed) printEnergyAnalyzer(*c_.job, a);  // 8
    c_.job->lineEnd().lineEnd().lineEnd();                                             // 9
  }

  a.standardValues(kCalories) = -1.0f;  // 10
  c_.disks.programDiskCheck(a.programDrivePrefix);

  if (printing && c_.selected(kTabular)) writeTabularFile();                  // 11
  if (printing && c_.selected(kListOfFoods)) printFoodsAnalyzed(*c_.job, a);  // 12
  if (printing && c_.selected(kSequence)) sequencePrintouts();                // 13
  exportCsv(c_);
  return ClientPrintoutHandOff(c_).run();  // 14
}

void PrintoutRun::openJob() {
  // The print error screen offers no way to give up here: the run waits
  // until the printer takes every line, so no printout is left half done.
  c_.job.emplace(c_.machine.printer, c_.routines, false);
  c_.job->named(c_.a.clientName, "ANALYSIS");
  c_.job->onRetry([&c = c_] { c.showPrinting(); });
  printerTestLine(*c_.job);
  // Under the menu the user has just left.
  c_.printingNotice();
  printJobHeader(*c_.job, c_.a);
}

void PrintoutRun::writeTabularFile() {
  try {
    tov2::writeTabularFile(c_.machine.drives, tabularFileOf(c_.a));
  } catch (const DiskError& e) {
    // The table is on paper; a disk that refuses the file (full, write
    // protected) is reported and the run goes on.
    c_.reportDiskFailure(e, "TABULAR.DAT NOT STORED");
    c_.showPrinting();
  }
}

void PrintoutRun::sequencePrintouts() {
  SequencePrintouts(c_.machine.console, c_.routines, *c_.job, c_.a).run();
  c_.showPrinting();
}

}  // namespace tov2::reports
