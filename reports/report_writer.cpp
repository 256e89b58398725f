#include "reports/report_writer.h"

#include "reports/report_screens.h"

namespace tov2::reports {

namespace {
constexpr float kBackFromClientPrintout = -69.0f;
}  // namespace

ReportWriter::ReportWriter(Machine& machine)
    : Program(machine),
      a_(machine.shared.analysis),
      routines_(machine.console, machine.shared.colourSet, reportsLook()),
      disks_(routines_, machine.drives) {}

std::string ReportWriter::run() {
  // Started without an analysis (the front end dimensions the block's
  // arrays): nothing to report, back to the master menu.
  if (!a_.foodArray.dimensioned()) {
    failureScreen("** NO ANALYSIS TO REPORT **");
    return "START";
  }
  if (m_.shared.modeCode == kBackFromClientPrintout) return proceedOptions();
  return printoutRun(selectPrintouts());
}

void ReportWriter::failureScreen(const std::string& message) {
  routines_.titleBar();
  routines_.failureNotice(5, message);
}

void ReportWriter::reportDiskFailure(const DiskError& e, const std::string& notDone) {
  failureScreen(diskErrorMessage(e.kind(), notDone));
}

}  // namespace tov2::reports
