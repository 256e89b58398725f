#include "reports/client_handoff.h"

#include "handover/client_printout_file.h"
#include "handover/codes.h"
#include "reports/proceed_options.h"

namespace tov2::reports {

namespace {
constexpr float kToClientPrintout = -79.0f;
}  // namespace

// CPFILE is written at the end of every run, printouts or none; with the
// client printout selected its title opens a new page and the client
// printout program follows.
std::string ClientPrintoutHandOff::run() {
  // A disk that refuses the file (full, write protected) is reported; the
  // user tries again, with the program disk asked for first, or goes on
  // without it. The client printout then is not made: it would print from
  // the CPFILE of an older analysis.
  const bool stored = !c_.programDiskGivenUp && c_.storeOrGiveUp("CLIENT DATA NOT STORED", [this] {
    c_.disks.programDiskCheck(c_.a.programDrivePrefix, kProgramDiskPrompt, kGiveUpLine);
    writeClientPrintoutFile(c_.machine.drives, c_.a.programDrivePrefix, clientPrintoutOf(c_.a));
  });
  if (!stored && c_.selected(kClientPrintout)) {
    c_.failureScreen("** CLIENT PRINTOUT NOT PRINTED - ITS DATA COULD NOT BE STORED **");
  }
  // The job may be given up at its end (a port that cannot make its file):
  // then nothing of it is printed, the client printout neither.
  auto endAnalysisJob = [this] { c_.printPart(kSpreadsheet, [](PrintJob& job) { job.end(); }); };
  const bool toClient = stored && c_.selected(kClientPrintout) && c_.job;
  if (!toClient || analysisPrinted()) endAnalysisJob();
  if (!toClient || !c_.job) return ProceedOptions(c_).run();
  c_.a.printoutsSelected = 1;
  // The analysis printouts are one job; the client printout, from its title
  // on, is the job ADVICE ends (a file of its own for a port that makes one).
  // A job that holds no printout (the test line, the job header, blank
  // lines) is no job of its own: the client printout's job goes on from it,
  // so it is printed with the client printout or, refused, not at all.
  if (analysisPrinted()) c_.job.emplace(c_.machine.printer, c_.routines, true);
  c_.job->named(c_.a.clientName, "CLIENT");
  c_.job->onRetry([&c = c_] { c.showPrinting(); });
  c_.printPart(kClientPrintout, [](PrintJob& job) {
    job.formFeed().lineEnd();
    job.text("==< CLIENT PRINTOUT >").rule(58, '=').lineEnd().lineEnd();
    job.handOver();
  });
  if (!c_.job) return ProceedOptions(c_).run();
  c_.machine.shared.modeCode = kToClientPrintout;
  return "ADVICE";
}

bool ClientPrintoutHandOff::analysisPrinted() const {
  for (Printout p : {kSpreadsheet, kTabular, kGraphic, kListOfFoods, kSequence}) {
    if (c_.selected(p)) return true;
  }
  return c_.a.energyAnalyzerFlag == kEnergyAnalyzerUsed;
}

}  // namespace tov2::reports
