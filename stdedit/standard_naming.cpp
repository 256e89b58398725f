/*
 * Writes each typed name straight into the context, then asks whether to retype it until the
 * answer is yes, no or quit.
 */
#include "stdedit/standard_naming.h"

namespace tov2::stdedit {

Stage StandardNaming::run() {
  Screen& s = c_.screen();
  for (;;) {
    c_.routines.titleBar();
    s.locate(5, 1);
    s.printLine("Enter the name of the new dietary standard:");
    c_.standard.name = c_.readAfter(6, 1, "->");
    for (;;) {
      c_.clearRows(5, 6);
      s.locate(5, 1);
      s.printLine("NAME OF STD - " + c_.standard.name);
      s.newLine();
      Answer a = answerOf(c_.readAfter(7, 1, "RE-ENTER? (Y/N, Q TO QUIT) ->"));
      // Leaves only the inner loop, so the name is asked for again.
      if (a == Answer::kYes) break;
      if (a == Answer::kQuit) return Stage::kStandardsMenu;
      if (a == Answer::kNo) return Stage::kSubgroupCounts;
    }
  }
}

}  // namespace tov2::stdedit
