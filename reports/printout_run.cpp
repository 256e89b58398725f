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
  // Each printing step goes through printPart: the job may be given up on
  // the print error screen, and the run then goes on without printing.
  auto print = [&](bool wanted, int from, const std::function<void(PrintJob&)>& part,
                   const std::string& piece = "") {
    if (wanted) c_.printPart(from, part, piece);
  };

  print(spreadsheet, kSpreadsheet, [&](PrintJob& job) { printSpreadsheetHeading(job, a); });  // 1
  FoodLoop(c_).run();                                                                         // 2
  print(spreadsheet, kSpreadsheet, [&](PrintJob& job) { printSpreadsheetTotals(job, a); });   // 3

  c_.routines.titleBar();  // 4
  c_.screen().print("COMPARING NUTRIENTS TO DIETARY STANDARD");
  c_.machine.console.show();
  computeStandardFractions(a);

  print(printing && c_.selected(kTabular), kTabular,
        [&](PrintJob& job) { printTabular(job, a); });  // 5

  computeRecommendedCalories(a);  // 6
  distribution_ = computeCalorieDistribution(a);

  if (a.printoutsSelected == 1 && printing) {
    print(c_.selected(kGraphic), kGraphic,
          [&](PrintJob& job) { printGraphic(job, a, distribution_); });  // 7
    print(
        a.energyAnalyzerFlag == kEnergyAnalyzerUsed, kListOfFoods,
        [&](PrintJob& job) { printEnergyAnalyzer(job, a); }, "ENERGY ANALYZER PRINTOUT");  // 8
    print(true, kListOfFoods, [](PrintJob& job) { job.lineEnd().lineEnd().lineEnd(); });   // 9
  }

  a.standardValues(kCalories) = -1.0f;  // 10
  try {
    c_.disks.programDiskCheck(a.programDrivePrefix, kProgramDiskPrompt, kGiveUpLine);
  } catch (const DiskError& e) {
    // Given up: the printouts go on, the files of the program disk are not
    // stored, and the run ends at the proceed options.
    c_.programDiskGivenUp = true;
    if (printing && c_.selected(kTabular)) c_.reportDiskFailure(e, "TABULAR.DAT NOT STORED");
    c_.reportDiskFailure(e, "CLIENT DATA NOT STORED");
    if (printing) c_.showPrinting();
  }

  if (printing && c_.selected(kTabular) && !c_.programDiskGivenUp) writeTabularFile();  // 11
  print(printing && c_.selected(kListOfFoods), kListOfFoods,
        [&](PrintJob& job) { printFoodsAnalyzed(job, a); });  // 12
  // The export's rows follow the food list: taken before the sequence
  // printouts sort the foods of the block by their values.
  const std::string csv = analysisCsv(a, suggestionsIfAny(c_.machine.drives, a.programDrivePrefix));
  if (printing && c_.selected(kSequence) && c_.job) sequencePrintouts();  // 13
  exportCsv(c_, csv);
  return ClientPrintoutHandOff(c_).run();  // 14
}

void PrintoutRun::openJob() {
  // A user who gives the job up on the print error screen leaves the run
  // without printing; its computations and files go on all the same.
  c_.job.emplace(c_.machine.printer, c_.routines, true);
  c_.job->named(c_.a.clientName, "ANALYSIS");
  c_.job->onRetry([&c = c_] { c.showPrinting(); });
  c_.printPart(kSpreadsheet, [&](PrintJob& job) {
    printerTestLine(job);
    // Under the menu the user has just left.
    c_.printingNotice();
    printJobHeader(job, c_.a);
  });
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
  c_.printPart(kSequence, [&](PrintJob& job) {
    SequencePrintouts(c_.machine.console, c_.routines, job, c_.a).run();
    c_.showPrinting();
  });
}

}  // namespace tov2::reports
