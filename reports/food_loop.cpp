#include "reports/report_writer.h"

#include "common/foodbase.h"
#include "common/numbers.h"
#include "reports/spreadsheet.h"

namespace tov2::reports {

// Every food of the list is read from the data disk that holds its file
// (asking for that disk when another is in the drive), taken into the totals
// and, with the spreadsheet, printed at once.
void ReportWriter::foodLoop() {
  disks_.setPrefix(a_.dataDrivePrefix);
  for (int i = 1; i <= foodsInList(a_); ++i) {
    const FoodPlace place{roundToInteger(a_.foodArray(i, 3)), roundToInteger(a_.foodArray(i, 4))};
    FoodRecord food;
    for (;;) {
      disks_.diskCheck(place.file, a_.dataDrivePrefix, a_.dataDiskNumber);
      try {
        food = readFoodAt(m_.drives, a_.dataDrivePrefix, place);
        break;
      } catch (const DiskError& e) {
        // A disk that names itself right but cannot give the food (taken
        // out, damaged) is not the disk the food needs: say so, then ask
        // for the disk again.
        reportDiskFailure(e, foodFileName(place.file) + " NOT READ");
        a_.dataDiskNumber = 0;
      }
    }
    takeFood(a_, i, food);
    if (job_ && selected(kSpreadsheet)) printSpreadsheetFood(*job_, a_, i);
  }
}

}  // namespace tov2::reports
