// Screen pieces of the output stage: its title bar look and the number
// prompt box of its number menus.
#pragma once

#include "terminal/screen_routines.h"

namespace tov2::reports {

// Title bar of the output stage: the product tag at column 2 and
// "DIET ANALYSIS SYSTEM" at column 59; the RETURN wait on row 24, column 1.
Look reportsLook();

// The box of a number menu: "Press the NUMBER of your selection" and
// "then press RETURN." inside a 36 x 2 box at (row, col).
void numberPromptBox(ScreenRoutines& routines, int row, int col);

}  // namespace tov2::reports
