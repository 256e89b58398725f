#include "reports/report_writer.h"

#include "reports/printout_menu.h"
#include "reports/printout_run.h"
#include "reports/proceed_options.h"

namespace tov2::reports {

namespace {
constexpr float kBackFromClientPrintout = -69.0f;
}  // namespace

std::string ReportWriter::run() {
  // Started without an analysis (the front end dimensions the block's
  // arrays): nothing to report, back to the master menu.
  if (!c_.a.foodArray.dimensioned()) {
    c_.failureScreen("** NO ANALYSIS TO REPORT **");
    return "START";
  }
  if (m_.shared.modeCode == kBackFromClientPrintout) return ProceedOptions(c_).run();
  return PrintoutRun(c_).run(PrintoutMenu(c_).run());
}

}  // namespace tov2::reports
