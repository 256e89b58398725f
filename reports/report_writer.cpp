#include "reports/report_writer.h"

#include "common/keys.h"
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
  if (m_.shared.modeCode == kBackFromClientPrintout) return proceedOptions();
  return printoutRun(selectPrintouts());
}

// The screen pieces are shared with the screens outside this class
// (report_screens.h).
void ReportWriter::box(int row, int col, int width, int height) {
  drawBox(screen(), row, col, width, height);
}
void ReportWriter::numberPromptBox(int row, int col) { reports::numberPromptBox(screen(), row, col); }
void ReportWriter::clearRows(int first, int last) { reports::clearRows(screen(), first, last); }
void ReportWriter::plainReturnWait() { reports::plainReturnWait(m_.console); }

}  // namespace tov2::reports
