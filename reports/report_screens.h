// Screen pieces of the output stage: its title bar look, the double-line box,
// the number prompt box, row clearing and the plain RETURN wait.
#pragma once

#include "common/console.h"
#include "common/screen_routines.h"

namespace tov2::reports {

// Title bar of the output stage: the product tag at column 2 and
// "DIET ANALYSIS SYSTEM" at column 59; the RETURN wait on row 24, column 1.
Look reportsLook();

// A double-line box with its top left corner at (row, col) around `width` x
// `height` blank cells.
void drawBox(Screen& s, int row, int col, int width, int height);

// The box of a number menu: "Press the NUMBER of your selection" and
// "then press RETURN." inside a 36 x 2 box at (row, col).
void numberPromptBox(Screen& s, int row, int col);

// Rows first..last become 80 blanks; the cursor goes to column 1 of `first`.
void clearRows(Screen& s, int first, int last);

// Waits for RETURN without printing anything.
void plainReturnWait(Console& console);

}  // namespace tov2::reports
