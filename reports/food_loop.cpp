#include "reports/food_loop.h"

#include "formats/foodbase.h"
#include "formats/numbers.h"
#include "reports/printouts/spreadsheet.h"

namespace tov2::reports {

// Every food of the list is read from the data disk that holds its file
// (asking for that disk when another is in the drive), taken into the totals
// and, with the spreadsheet, printed at once.
void FoodLoop::run() {
  c_.disks.setPrefix(c_.a.dataDrivePrefix);
  for (int i = 1; i <= foodsInList(c_.a); ++i) {
    const FoodPlace place{roundToInteger(c_.a.foodArray(i, 3)),
                          roundToInteger(c_.a.foodArray(i, 4))};
    FoodRecord food;
    for (;;) {
      c_.disks.diskCheck(place.file, c_.a.dataDrivePrefix, c_.a.dataDiskNumber);
      try {
        food = readFoodAt(c_.machine.drives, c_.a.dataDrivePrefix, place);
        break;
      } catch (const DiskError& e) {
        // A disk that names itself right but cannot give the food (taken
        // out, damaged) is not the disk the food needs: say so, then ask
        // for the disk again.
        c_.reportDiskFailure(e, foodFileName(place.file) + " NOT READ");
        c_.a.dataDiskNumber = 0;
      }
    }
    takeFood(c_.a, i, food);
    if (c_.selected(kSpreadsheet)) {
      c_.printPart(kSpreadsheet, [&](PrintJob& job) { printSpreadsheetFood(job, c_.a, i); });
    }
  }
}

}  // namespace tov2::reports
