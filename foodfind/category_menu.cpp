// The category menu: 32 categories in two columns, moved through with the
// arrows (wrapping at both ends), RETURN to search one, Q for the
// corrections; its help screen and the no-food screen.
#include "common/keys.h"
#include "foodfind/food_find.h"

namespace tov2::foodfind {
namespace {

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
      return foodCount() > 0 ? Stage::kCorrection : Stage::kNoFood;
    }
    if (key == key::kEnter) {
      const Category& c = categories_[currentCategory_ - 1];
      if (isUnnamedSpare(c.displayName)) continue;
      chosenFile_ = c.file;
      return Stage::kFirstPass;
    }
    ListKey k = decodeListKey(key);
    if (k.kind != ListKey::kUp && k.kind != ListKey::kDown) continue;
    drawCategory(currentCategory_, false);
    currentCategory_ += k.kind == ListKey::kDown ? 1 : -1;
    if (currentCategory_ > kCategories) currentCategory_ = 1;
    if (currentCategory_ < 1) currentCategory_ = kCategories;
    drawCategory(currentCategory_, true);
  }
}

// Title, bar and all categories; the highlight starts on category 1.
void FoodFind::drawCategoryMenu() {
  routines_.titleBar();
  routines_.commandBar(24, kCategoryBar);
  for (int k = 1; k <= kCategories; ++k) drawCategory(k, false);
  currentCategory_ = 1;
  drawCategory(currentCategory_, true);
}

// Category k stands at row k + 2, column 10 (1 to 16) or row k - 14, column
// 50 (17 to 32); the cursor is left at its start.
void FoodFind::drawCategory(int k, bool highlighted) {
  int row = k <= 16 ? k + 2 : k - 14;
  int col = k <= 16 ? 10 : 50;
  Screen& s = screen();
  s.locate(row, col);
  if (highlighted) routines_.highlightColours();
  s.print(categories_[k - 1].displayName);
  routines_.normalColours();
  s.locate(row, col);
}

void FoodFind::categoryMenuHelp() {
  helpPage(5, {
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
