// The category menu: RETURN searches the highlighted category, Q goes to the
// corrections; its help screen and the no-food screen.
#include "foodfind/food_find.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

// \x18 and \x19 are the up and down arrows of the PC character set. A hex escape takes in every
// hex digit that follows it, so the character after each one must not be a digit or a letter from
// A to F; the hyphen ends it here.
const std::string kCategoryBar =
    "RETURN-Select category   \x18-Cursor up   \x19-Cursor down   Q-Corrections   < H >";

}  // namespace

FoodFind::Stage FoodFind::categoryMenu() {
  drawCategoryMenu();
  for (;;) {
    std::string key = m_.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'H')) {
      categoryMenuHelp();
      drawCategoryMenu();
      continue;
    }
    if (isLetter(key, 'Q')) {
      // The corrections need at least one food, so an empty list leads to the screen that offers R
      // or Q instead.
      return foodCount() > 0 ? Stage::kCorrection : Stage::kNoFood;
    }
    if (key == key::kEnter) {
      // On a spare without a name RETURN does nothing: the highlight stays and the next key is
      // read.
      if (!menu_.choosable()) continue;
      chosenFile_ = menu_.current().file;
      return Stage::kFirstPass;
    }
    menu_.move(key);
  }
}

// Title, bar and all categories; the highlight starts on category 1.
void FoodFind::drawCategoryMenu() {
  routines_.titleBar();
  routines_.commandBar(24, kCategoryBar);
  menu_.draw();
}

void FoodFind::categoryMenuHelp() {
  // The text starts on row 5. Literals with no comma between them form one string that runs on
  // over several rows, so their padding to the screen width matters: the first three fill rows 5
  // to 7.
  helpPage(5,
           {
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

FoodFind::Stage FoodFind::noFoodScreen() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  routines_.beep();
  s.printLine("NO FOOD ITEMS HAVE BEEN SELECTED");
  s.newLine();
  s.printLine("Press R to resume food item selection");
  s.print("Press Q to abort analysis");
  for (;;) {
    std::string key = m_.console.readKey();
    if (isLetter(key, 'R')) return Stage::kCategoryMenu;
    if (isLetter(key, 'Q')) return Stage::kAbort;
  }
}

}  // namespace tov2::foodfind
