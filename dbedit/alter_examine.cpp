// Option 2: any stored food, chosen by its code, on the food editing screen;
// stored back into its own record when the user asks. Neither CONFILE nor
// the pending-name list changes: the food keeps its code and its filing.
#include "common/screen.h"
#include "dbedit/data_base_editor.h"

namespace tov2::dbedit {

std::string DataBaseEditor::alterExamineFoodData() {
  Screen& s = screen();
  for (;;) {
    titleBar();
    routines_.printAt(3, 1, "Select item to alter/examine:");
    if (!enterFoodCode()) return "";
    findPlace();
    if (!requestDataDisk()) return "";
    if (code_ > lastStoredCode()) {
      titleBar();
      message(5, "** ERROR - FOOD CODE DOES NOT EXIST **");
      m_.console.pause(800);
      return "";
    }
    food_ = readFood(m_.drives, prefixes_.dataDrive, code_);
    const std::string servingBefore = food_.servingSize;
    editFood();
    routines_.printAt(24, 1, "PRESS: 'RETURN' TO STORE / 'Q' TO ABORT");
    if (!waitForReturnOrQuit()) return "";
    // The disk may have been changed while the food was on the screen: the
    // food goes back only onto a disk of the number that holds it.
    if (!requestDataDisk()) return "";
    writeFood(m_.drives, prefixes_.dataDrive, code_, food_, nutrientCount());
    noteServingWeight(code_, servingBefore);
    titleBar();
    s.locate(5, 1);
    s.printLine("PRESS RETURN TO ALTER ANOTHER FOOD");
    s.print("PRESS   Q    TO RETURN TO EDIT OPTIONS");
    if (!waitForReturnOrQuit()) return "";
  }
}

}  // namespace tov2::dbedit
