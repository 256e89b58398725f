#include "dbedit/alter_examine.h"

#include "dbedit/food_editing_screen.h"
#include "dbedit/serving_weight.h"
#include "system/disk_in_use.h"
#include "system/disk_probe.h"
#include "terminal/screen.h"

namespace tov2::dbedit {

std::string AlterExamine::run() {
  Screen& s = c_.screen();
  const std::string& dataDrive = c_.prefixes.dataDrive;
  for (;;) {
    c_.titleBar();
    c_.routines.printAt(3, 1, "Select item to alter/examine:");
    const std::optional<float> code = foodRoutines_.enterFoodCode();
    if (!code) return "";
    if (!foodRoutines_.requestDataDisk(*code)) return "";
    if (*code > foodRoutines_.lastStoredCode()) {
      c_.titleBar();
      c_.message(5, "** ERROR - FOOD CODE DOES NOT EXIST **");
      c_.machine.console.pause(800);
      return "";
    }
    FoodRecord food = readFood(c_.machine.drives, dataDrive, *code);
    const std::string servingBefore = food.servingSize;
    FoodEditingScreen(c_, *code, food).run();
    c_.routines.printAt(24, 1, "PRESS: 'RETURN' TO STORE / 'Q' TO ABORT");
    if (!c_.waitForReturnOrQuit()) return "";
    // The disk may have been changed while the food was on the screen: the
    // food goes back only onto a disk of the number that holds it.
    if (!foodRoutines_.requestDataDisk(*code)) return "";
    {
      // Held like an add, so no seat's store interleaves with the rewrite.
      const std::string disk = "TOV2 DISK " + std::to_string(diskOfFile(foodPlace(*code).file));
      const DiskLock hold =
          c_.machine.drives.lockDisk(dataDrive, diskInUseWait(c_.routines, disk, 24));
      if (!hold.held()) {
        c_.titleBar();
        c_.message(5, "** FOOD NOT STORED - " + disk + " IS IN USE ON ANOTHER SEAT **");
        c_.machine.console.pause(800);
        return "";
      }
      writeFood(c_.machine.drives, dataDrive, *code, food, c_.nutrientCount());
    }
    noteServingWeight(c_.machine.drives, *code, food.servingSize, servingBefore);
    c_.titleBar();
    s.locate(5, 1);
    s.printLine("PRESS RETURN TO ALTER ANOTHER FOOD");
    s.print("PRESS   Q    TO RETURN TO EDIT OPTIONS");
    if (!c_.waitForReturnOrQuit()) return "";
  }
}

}  // namespace tov2::dbedit
