/*
 * Shows the menu of food name categories and turns key presses into a MenuChoice for
 * FoodNameUpdate. The pending food number given at construction fixes the mode for the whole run:
 * it decides which bars and text are drawn, which help is shown and whether C counts. A chosen
 * category travels back in two parts, kCategory as the result and the file name in the shared
 * context, where filePendingNames and ListEditor pick it up.
 */
#include "foodcat/category_menu.h"

#include "terminal/keys.h"

namespace tov2::foodcat {

MenuChoice CategoryMenuScreen::run() {
  bool filing = pendingFood_ > 0;
  draw();
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'C')) {
      // While filing, C is swallowed here. filePendingNames takes every result but kQuit as a
      // category, so kSpares would make it append the food to whatever chosenFile last held.
      if (!filing) return MenuChoice::kSpares;
    } else if (isLetter(key, 'H')) {
      if (filing) {
        filingHelp();
      } else {
        generalHelp();
      }
      // Help has replaced the menu on the display, so it is drawn again before the next key.
      draw();
    } else if (isLetter(key, 'Q')) {
      return MenuChoice::kQuit;
    } else if (key == key::kEnter) {
      // RETURN on an entry that cannot be chosen is ignored, leaving chosenFile as it was.
      if (!c_.menu.choosable()) continue;
      c_.chosenFile = c_.menu.current().file;
      return MenuChoice::kCategory;
    } else {
      c_.menu.move(key);
    }
  }
}

void CategoryMenuScreen::draw() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  c_.routines.commandBar(
      24, "RETURN-Select category  \x18-Cursor up  \x19-Cursor down   Q-Return to Editor  < H >");
  if (pendingFood_ == 0) {
    c_.routines.commandBar(23, "C - add or change name of spare food categories");
  }
  c_.routines.normalColours();
  if (pendingFood_ > 0) {
    s.locate(20, 1);
    // Pending foods count from 1, which leaves 0 free to mean normal mode; index 1 selects the
    // text that filePendingNames stores first in the category entry.
    s.printLine("Food name to be added - " + c_.machine.shared.names.pendingNames(pendingFood_, 1));
    s.newLine();
    s.print("Highlight the category to which this food name will be added, then press RETURN.");
  }
  c_.menu.draw();
}

// Literals without a comma between them join into one entry, so each is padded with spaces to 80
// characters to keep the next one starting at the left edge; keep that width when editing.
void CategoryMenuScreen::generalHelp() {
  c_.routines.titleBar();
  c_.routines.helpText(
      5, {
             "This function is used to add, delete, or change information stored in the food  "
             "name category files.  These are the files that contain the food names used when "
             "selecting foods by name for analysis.  TOV2 uses the information in the files",
             "to locate the food you select for analysis in the TOV2 Data Base.",
             "",
             "If you need to change some information in one of the food categories, use the   "
             "instructions on the bar at the bottom of the display to select the category.    "
             "You will then be shown a display that will allow you to add, delete, or change",
             "the food names, serving sizes, and food code numbers in that category.",
             "",
             "Pressing C will allow you to add up to 5 new food name categories, or to change "
             "the names of the categories you have added.",
             "",
             "If you wish to return to the Editing Options, press Q.",
         });
}

void CategoryMenuScreen::filingHelp() {
  c_.routines.titleBar();
  c_.routines.helpText(
      5, {
             "Whenever you add a food item to the TOV2 Data Base, you must update the food    "
             "name category files with the name of the newly added food, along with its       "
             "serving size and food code number.",
             "",
             "The food name category files contain the food names used when selecting foods   "
             "by name for analysis.  TOV2 uses the information in the files to locate the     "
             "foods you select in the TOV2 Data Base.",
             "",
             "This function is automatically activated after foods are added to the TOV2 Data "
             "Base.",
             "",
             "The name of the food you have added is shown near the bottom of the display.    "
             "Using the directions on the bar at the bottom of the display, select the        "
             "category in which you wish to store the food name.  The name will automatically",
             "be added to the category you select.",
             "",
             "To return to the Editing Optoins, press Q.",
         });
}

}  // namespace tov2::foodcat
