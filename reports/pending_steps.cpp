// The storage options of the proceed options that are not built yet: each
// says it is not available and goes back to the menu. Each moves to a file
// of its own when it is built.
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
