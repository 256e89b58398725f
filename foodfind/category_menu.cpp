// The category menu: RETURN searches the highlighted category, Q goes to the
// corrections; its help screen and the no-food screen.
#include "foodfind/category_menu.h"

#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kCategoryBar =
    "RETURN-Select category   \x18-Cursor up   \x19-Cursor down   Q-Corrections   < H >";

}  // namespace

Stage CategoryMenuScreen::run() {
  draw();
  for (;;) {
    std::string key = c_.machine.console.readKey();
    // An empty key is dropped here so that it never reaches the menu's cursor movement below.
    if (key.empty()) continue;
    if (isLetter(key, 'H')) {
      // Help takes over the whole screen, so the menu must be drawn again before the next key is
      // read.
      help();
      draw();
      continue;
    }
    if (isLetter(key, 'Q')) {
      // The count covers foods passed in as well as those chosen here. It is 0 also after the last
      // food was deleted on the correction screen, and the test keeps that screen from opening on
      // an empty list.
      return c_.foodCount() > 0 ? Stage::kCorrection : Stage::kNoFood;
    }
    if (key == key::kEnter) {
      // RETURN on a category that cannot be chosen does nothing: chosenFile keeps its value and
      // the menu stays.
      if (!c_.menu.choosable()) continue;
      // The file must be set before the stage changes, as the returned stage carries no category
      // with it.
      c_.chosenFile = c_.menu.current().file;
      return Stage::kFirstPass;
    }
    c_.menu.move(key);
  }
}

// Title, bar and all categories; the highlight starts on category 1.
void CategoryMenuScreen::draw() {
  c_.routines.titleBar();
  c_.routines.commandBar(24, kCategoryBar);
  c_.menu.draw();
}

void CategoryMenuScreen::help() {
  c_.helpPage(
      5, {
             "To use this display, select a food category that contains one or more of the    "
             "food items you wish to analyze.  To select a category, press the up or down     "
             "arrows on the keypad to highlight the category you wish to choose.  Press RETURN",
             "to confirm your selection.",
             "",
             "When you have finished selecting foods from that category, you will return to   "
             "this display to select another category.",
             "",
             "When you have selected all of the foods you wish to analyze, press Q and you",
             "will have an opportunity to check and correct your selections before proceeding "
             "with the analysis process.",
         });
}

Stage CategoryMenuScreen::noFoodScreen() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  c_.routines.beep();
  s.printLine("NO FOOD ITEMS HAVE BEEN SELECTED");
  s.newLine();
  s.printLine("Press R to resume food item selection");
  s.print("Press Q to abort analysis");
  // Only R and Q leave this loop; other keys are ignored without a redraw.
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (isLetter(key, 'R')) return Stage::kCategoryMenu;
    if (isLetter(key, 'Q')) return Stage::kAbort;
  }
}

}  // namespace tov2::foodfind
