#include "reports/report_writer.h"

#include "common/client_printout_file.h"

namespace tov2::reports {

namespace {
constexpr float kToClientPrintout = -79.0f;
}  // namespace

// CPFILE is written at the end of every run, printouts or none; with the
// client printout selected its title opens a new page and the client
// printout program follows.
std::string ReportWriter::clientPrintoutHandOff() {
  // A disk that refuses the file (full, write protected) is reported; the
  // user tries again, with the program disk asked for first, or goes on
  // without it. The client printout then is not made: it would print from
  // the CPFILE of an older analysis.
  const bool stored = storeOrGiveUp("CLIENT DATA NOT STORED", [this] {
    disks_.programDiskCheck(a_.programDrivePrefix);
    writeClientPrintoutFile(m_.drives, a_.programDrivePrefix, clientPrintoutOf(a_));
  });
  if (!stored && selected(kClientPrintout)) {
    failureScreen("** CLIENT PRINTOUT NOT PRINTED - ITS DATA COULD NOT BE STORED **");
  }
  if (!stored || !selected(kClientPrintout)) {
    if (job_) job_->end();
    return proceedOptions();
  }
  a_.printoutsSelected = 1;
  // The analysis printouts are one job; the client printout, from its title
  // on, is the job ADVICE ends (a file of its own for a port that makes one).
  job_->end();
  job_.emplace(m_.printer, routines_, false);
  job_->named(a_.clientName, "CLIENT");
  job_->onRetry([this] { showPrinting(); });
  job_->formFeed().lineEnd();
  job_->text("==< CLIENT PRINTOUT >").rule(58, '=').lineEnd().lineEnd();
  job_->handOver();
  m_.shared.modeCode = kToClientPrintout;
  return "ADVICE";
}

}  // namespace tov2::reports
