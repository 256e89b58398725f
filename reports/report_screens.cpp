/*
 * Sets the title and its column on a default Look, and draws the box and two prompt lines of
 * number menus.
 */
#include "reports/report_screens.h"

namespace tov2::reports {

Look reportsLook() {
  Look look;
  look.title = "DIET ANALYSIS SYSTEM";
  look.titleCol = 59;
  return look;
}

void numberPromptBox(ScreenRoutines& routines, int row, int col) {
  routines.box(row, col, 36, 2);
  routines.printAt(row + 1, col + 2, "Press the NUMBER of your selection");
  routines.printAt(row + 2, col + 2, "then press RETURN.");
}

}  // namespace tov2::reports
