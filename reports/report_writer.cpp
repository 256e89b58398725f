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
    routines_.titleBar();
    screen().locate(5, 1);
    routines_.beep();
    screen().print("** NO ANALYSIS TO REPORT **");
    routines_.returnWait();
    return "START";
  }
  if (m_.shared.modeCode == kBackFromClientPrintout) return proceedOptions();
  return printoutRun(selectPrintouts());
}

void ReportWriter::reportDiskFailure(const DiskError& e, const std::string& notDone) {
  routines_.titleBar();
  screen().locate(5, 1);
  routines_.beep();
  screen().print(diskErrorMessage(e.kind(), notDone));
  routines_.returnWait();
}

}  // namespace tov2::reports
