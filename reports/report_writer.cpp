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
  if (m_.shared.modeCode == kBackFromClientPrintout) return proceedOptions();
  return printoutRun(selectPrintouts());
}

}  // namespace tov2::reports
