/*
 * Draws the pieces that the number menus of the output stage share and reads their keys, handing
 * each accepted choice to the calling screen, which keeps the selection itself.
 */
#include "reports/report_screens.h"

#include "formats/numbers.h"
#include "system/program_looks.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::reports {

Look reportsLook() { return programLook(ProgramLook::kReports); }

void numberPromptBox(ScreenRoutines& routines, int row, int col) {
  routines.box(row, col, 36, 2);
  routines.printAt(row + 1, col + 2, "Press the NUMBER of your selection");
  routines.printAt(row + 2, col + 2, "then press RETURN.");
}

void numberMenuKeys(Console& console, int last, const std::function<void()>& help,
                    const std::function<void(int)>& number) {
  for (;;) {
    std::string k = console.readKey();
    if (k.empty()) continue;
    if (k == key::kEnter) return;
    if (isLetter(k, 'H')) {
      help();
      continue;
    }
    // Extended keys count as 0, which the range check drops. The upper bound is exclusive: with
    // `last` 6, a 6 passes and a 7 does not.
    const float value = key::isExtended(k) ? 0.0f : numericValue(k);
    if (value > 0.0f && value < static_cast<float>(last + 1)) number(static_cast<int>(value));
  }
}

}  // namespace tov2::reports
