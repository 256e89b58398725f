#include "reports/report_writer.h"

#include "common/codes.h"
#include "reports/graphic_printout.h"
#include "reports/job_header.h"
#include "reports/spreadsheet.h"

namespace tov2::reports {

namespace {
const std::string kPrintingInProgress = "** PRINTING IN PROGRESS **";
}  // namespace

// The run, in its fixed order. Without printouts (the "C" path) no print
// job is opened: nothing reaches the printer, the computations and the
// hand-over file are done all the same.
std::string ReportWriter::printoutRun(bool printing) {
  if (printing) {
    // The print error screen offers no way to give up here: the run waits
    // until the printer takes every line, so no printout is left half done.
    job_.emplace(m_.printer, routines_, false);
    job_->named(a_.clientName, "ANALYSIS");
    job_->onRetry([this] { showPrinting(); });
    printerTestLine(*job_);
    // Under the menu the user has just left.
    routines_.printAt(20, 27, kPrintingInProgress);
    m_.console.show();
    printJobHeader(*job_, a_);
  }
  const bool spreadsheet = printing && selected(kSpreadsheet);

  if (spreadsheet) printSpreadsheetHeading(*job_, a_);                  // 1
  foodLoop();                                                            // 2
  if (spreadsheet) printSpreadsheetTotals(*job_, a_);                    // 3

  routines_.titleBar();                                                  // 4
  screen().print("COMPARING NUTRIENTS TO DIETARY STANDARD");
  m_.console.show();
  computeStandardFractions(a_);

  if (printing && selected(kTabular)) tabularPrintout();                 // 5

  computeRecommendedCalories(a_);                                        // 6
  distribution_ = computeCalorieDistribution(a_);

  if (a_.printoutsSelected == 1 && printing) {
    if (selected(kGraphic)) printGraphic(*job_, a_, distribution_);     // 7
    if (a_.energyAnalyzerFlag == kEnergyAnalyzerUsed) energyAnalyzerPrintout();            // 8
    job_->lineEnd().lineEnd().lineEnd();                                 // 9
  }

  a_.standardValues(kCalories) = -1.0f;                                  // 10
  disks_.programDiskCheck(a_.programDrivePrefix);

  if (printing && selected(kTabular)) writeTabularFile();                // 11
  if (printing && selected(kListOfFoods)) listOfFoodsPrintout();         // 12
  if (printing && selected(kSequence)) sequencePrintouts();              // 13
  exportCsv();
  return clientPrintoutHandOff();                                        // 14
}

void ReportWriter::showPrinting() {
  routines_.titleBar();
  routines_.printAt(20, 27, kPrintingInProgress);
  m_.console.show();
}

}  // namespace tov2::reports
