// The printouts and storage options that are selectable but not built yet.
// Each printout step prints nothing; each storage option says it is not
// available and goes back to the proceed options. Each moves to a file of
// its own when it is built.
#include "reports/report_writer.h"

namespace tov2::reports {

namespace {

void notAvailable(ScreenRoutines& routines) {
  routines.titleBar();
  routines.screen().locate(5, 1);
  routines.beep();
  routines.screen().print("** THIS OPTION IS NOT AVAILABLE IN THIS VERSION **");
  routines.returnWait();
}

}  // namespace

void ReportWriter::storeForAveraging() { notAvailable(routines_); }
void ReportWriter::processAverages() { notAvailable(routines_); }
void ReportWriter::clearAveragingFile() { notAvailable(routines_); }
void ReportWriter::storeAsFoodItem() { notAvailable(routines_); }
void ReportWriter::storeWeeklyData() { notAvailable(routines_); }
void ReportWriter::processWeeklyPrintout() { notAvailable(routines_); }

}  // namespace tov2::reports
