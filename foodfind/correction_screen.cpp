// The correction screen: the whole analysis list in pages of 20, where foods
// are deleted, their servings and meal code changed, more foods added
// through the category menu, and Q hands the list back to the analysis.
#include "foodfind/food_find.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kCorrectionBar =
    "N-Next pg  P-Prev pg  A-Add  D-Delete  C-Change  \x18-up  \x19-dn  Q-Continue < H >";

}  // namespace

// The screen opens on page 1, however it was left before.
FoodFind::Stage FoodFind::correctionScreen() {
  ListCursor& v = correctionView_;
  v = ListCursor{};
  drawCorrectionScreen();
  v.mark(screen());
  for (;;) {
    std::string key = m_.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'A')) {
      if (foodCount() < AnalysisBlock::kMaxFoods) return Stage::kCategoryMenu;
      refuseAdd();
    } else if (isLetter(key, 'D')) {
      if (!deleteFood()) return Stage::kCategoryMenu;
      drawCorrectionScreen();
    } else if (isLetter(key, 'C')) {
      changeFood();
    } else if (isLetter(key, 'N')) {
      if (foodCount() > 20) {
        v.pageOffset = 20;
        drawCorrectionScreen();
      }
    } else if (isLetter(key, 'H')) {
      correctionHelp();
      v.pageOffset = 0;
      drawCorrectionScreen();
    } else if (isLetter(key, 'P')) {
      if (v.pageOffset >= 20) {
        v.pageOffset -= 20;
        drawCorrectionScreen();
      }
    } else if (isLetter(key, 'Q')) {
      return Stage::kHandBack;
    } else {
      ListKey k = decodeListKey(key);
      if (k.kind == ListKey::kUp) v.move(screen(), -1);
      if (k.kind == ListKey::kDown) v.move(screen(), 1);
    }
    v.mark(screen());
  }
}

void FoodFind::drawCorrectionScreen() {
  Screen& s = screen();
  ListCursor& v = correctionView_;
  correctionRoutines_.titleBar();
  v.fitPage(foodCount());
  s.locate(2, 65);
  s.printLine("List page -" + plainNumber(static_cast<float>((v.pageOffset + 20) / 20)));
  if (v.pageOffset > 0) {
    s.locate(2, 2);
    s.print("< More >");
  }
  for (int k = 1; k <= v.pageLines; ++k) drawCorrectionLine(k);
  if (foodCount() > v.pageOffset + 20) {
    s.locate(v.pageLines + 3, 1);
    s.print(" < More >");
  }
  v.cursorLine = 1;
  routines_.commandBar(25, kCorrectionBar);
}

// Line k: the name chosen here (none for the foods passed in), the code, the
// serving size with the servings, and the meal code.
void FoodFind::drawCorrectionLine(int k) {
  const AnalysisBlock& a = m_.shared.analysis;
  int i = k + correctionView_.pageOffset;
  const SelectedName& n = selectedNames_[i];
  screen().locate(k + 2, 4);
  // Fields padded to the next one's column: a redraw clears what a box left.
  std::string portion = n.servingSize + "  (" + plainNumber(a.foodArray(i, 2)) + ")";
  screen().print(padded(n.name, 42 - 4) + padded(plainNumber(a.foodArray(i, 1)), 50 - 42) +
                 padded(portion, 75 - 50) + padded(a.mealCodes(i), 80 - 75));
}

// A with the list full: the refusal stands for a moment, then goes.
void FoodFind::refuseAdd() {
  Screen& s = screen();
  s.locate(23, 20);
  routines_.beep();
  s.print("* MAXIMUM FOODS ENTERED - NO ADD POSSIBLE *");
  m_.console.pause(500);
  s.locate(23, 20);
  s.print(std::string(50, ' '));
}

// Deletes the food on the cursor line and moves the foods after it up one
// place. False when no food is left: the user is sent back to choose.
bool FoodFind::deleteFood() {
  AnalysisBlock& a = m_.shared.analysis;
  ListCursor& v = correctionView_;
  int i = v.entry();
  a.foodCount -= 1;
  int count = foodCount();
  if (count == 0) {
    routines_.titleBar();
    screen().locate(5, 2);
    routines_.beep();
    screen().print("** NO FOODS REMAIN SELECTED -- Forced return to selection process **");
    m_.console.pause(1000);
    return false;
  }
  if (i > count) {
    v = ListCursor{};
    return true;
  }
  for (int j = i; j <= count; ++j) {
    a.foodArray(j, 1) = a.foodArray(j + 1, 1);
    a.foodArray(j, 2) = a.foodArray(j + 1, 2);
    a.mealCodes(j) = a.mealCodes(j + 1);
    selectedNames_[j] = selectedNames_[j + 1];
  }
  return true;
}

// New servings (not 0; there is no withdrawing here) and meal code for the
// food on the cursor line.
void FoodFind::changeFood() {
  AnalysisBlock& a = m_.shared.analysis;
  const ListCursor& v = correctionView_;
  int k = v.cursorLine;
  int i = k + v.pageOffset;
  a.foodArray(i, 2) = servingsEntry(k, a.foodArray(i, 1), false);
  drawCorrectionLine(k);
  a.mealCodes(i) = mealCodeEntry(k);
  repaintUnderBox(k, v, &FoodFind::drawCorrectionLine);
}

void FoodFind::correctionHelp() {
  routines_.titleBar();
  routines_.commandBar(25, kCorrectionBar);
  Screen& s = screen();
  s.locate(3, 1);
  for (const std::string& line : std::vector<std::string>{
           "This display is used to make corrections to your food choices.  A bar like the  "
           "one at the bottom of this page shows the correction options.",
           "",
           "If you have chosen more than 20 food items, your choices will be shown on two   "
           "pages.  Press N to see page 2, and P to see page 1.",
           "",
           "If you missed a food item and would like to add it to your list, press A and",
           "you will return to the food category menu.",
           "",
           "If you made a mistake and wish to delete a food from the list, use the up and   "
           "down arrows to position the cursor next to the food you wish to delete, then    "
           "press D.",
           "",
           "If you wish to change the number of servings or meal code of a food, use the up "
           "and down arrow keys to position the cursor next to the food you wish to change, "
           "then press C and you will be able to make the changes.",
           "",
           "When you have completed reviewing and correcting your food choices, press Q and "
           "the analysis process will continue.",
       }) {
    s.printLine(line);
  }
  routines_.returnWait();
}

}  // namespace tov2::foodfind
