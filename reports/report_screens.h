// Screen pieces of the output stage: its title bar look and the number
// prompt box of its number menus.
#pragma once

#include <functional>

#include "terminal/console.h"
#include "terminal/screen_routines.h"

namespace tov2::reports {

// Title bar of the output stage: the product tag at column 2 and
// "DIET ANALYSIS SYSTEM" at column 59; the RETURN wait on row 24, column 1.
Look reportsLook();

// The box of a number menu: "Press the NUMBER of your selection" and
// "then press RETURN." inside a 36 x 2 box at (row, col).
void numberPromptBox(ScreenRoutines& routines, int row, int col);

// The keys of a number menu, read until RETURN: H calls `help` (which draws
// the menu again when the help is done), a number 1 to `last` goes to
// `number`; other keys are let go.
void numberMenuKeys(Console& console, int last, const std::function<void()>& help,
                    const std::function<void(int)>& number);

}  // namespace tov2::reports
