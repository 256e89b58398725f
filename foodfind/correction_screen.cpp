#include "foodfind/correction_screen.h"

#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kCorrectionBar =
    "N-Next pg  P-Prev pg  A-Add  D-Delete  C-Change  \x18-up  \x19-dn  Q-Continue < H >";

}  // namespace

// The screen opens on page 1, however it was left before.
Stage CorrectionScreen::run() {
  ListCursor& v = view_;
  v = ListCursor{};
  draw();
  v.mark(c_.screen());
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'A')) {
      if (c_.foodCount() < AnalysisBlock::kMaxFoods) return Stage::kCategoryMenu;
      refuseAdd();
    } else if (isLetter(key, 'D')) {
      if (!deleteFood()) return Stage::kCategoryMenu;
      draw();
    } else if (isLetter(key, 'C')) {
      changeFood();
    } else if (isLetter(key, 'N')) {
      if (c_.foodCount() > 20) {
        v.pageOffset = 20;
        draw();
      }
    } else if (isLetter(key, 'H')) {
      help();
      v.pageOffset = 0;
      draw();
    } else if (isLetter(key, 'P')) {
      if (v.pageOffset >= 20) {
        v.pageOffset -= 20;
        draw();
      }
    } else if (isLetter(key, 'Q')) {
      return Stage::kHandBack;
    } else {
      ListKey k = decodeListKey(key);
      if (k.kind == ListKey::kUp) v.move(c_.screen(), -1);
      if (k.kind == ListKey::kDown) v.move(c_.screen(), 1);
    }
    v.mark(c_.screen());
  }
}

void CorrectionScreen::draw() {
  Screen& s = c_.screen();
  ListCursor& v = view_;
  c_.correctionRoutines.titleBar();
  v.fitPage(c_.foodCount());
  s.locate(2, 65);
  s.printLine("List page -" + plainNumber(static_cast<float>((v.pageOffset + 20) / 20)));
  if (v.pageOffset > 0) {
    s.locate(2, 2);
    s.print("< More >");
  }
  for (int k = 1; k <= v.pageLines; ++k) drawCorrectionLine(k);
  if (c_.foodCount() > v.pageOffset + 20) {
    s.locate(v.pageLines + 3, 1);
    s.print(" < More >");
  }
  v.cursorLine = 1;
  c_.routines.commandBar(25, kCorrectionBar);
}

// Line k: the name chosen here (none for the foods passed in), the code, the
// serving size with the servings, and the meal code.
void CorrectionScreen::drawCorrectionLine(int k) {
  const AnalysisBlock& a = c_.machine.shared.analysis;
  int i = k + view_.pageOffset;
  const SelectedName& n = c_.selectedNames[i];
  c_.screen().locate(k + 2, 4);
  // Fields padded to the next one's column: a redraw clears what a box left.
  std::string portion = n.servingSize + "  (" + plainNumber(a.foodArray(i, 2)) + ")";
  c_.screen().print(padded(n.name, 42 - 4) + padded(plainNumber(a.foodArray(i, 1)), 50 - 42) +
                    padded(portion, 75 - 50) + padded(a.mealCodes(i), 80 - 75));
}

// A with the list full: the refusal stands for a moment, then goes.
void CorrectionScreen::refuseAdd() {
  Screen& s = c_.screen();
  s.locate(23, 20);
  c_.routines.beep();
  s.print("* MAXIMUM FOODS ENTERED - NO ADD POSSIBLE *");
  c_.machine.console.pause(500);
  c_.routines.field(23, 20, 50, "");
}

// Deletes the food on the cursor line and moves the foods after it up one
// place. False when no food is left: the user is sent back to choose.
bool CorrectionScreen::deleteFood() {
  AnalysisBlock& a = c_.machine.shared.analysis;
  ListCursor& v = view_;
  int i = v.entry();
  a.foodCount -= 1;
  int count = c_.foodCount();
  if (count == 0) {
    c_.routines.titleBar();
    c_.screen().locate(5, 2);
    c_.routines.beep();
    c_.screen().print("** NO FOODS REMAIN SELECTED -- Forced return to selection process **");
    c_.machine.console.pause(1000);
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
    c_.selectedNames[j] = c_.selectedNames[j + 1];
  }
  return true;
}

// New servings (not 0; there is no withdrawing here) and meal code for the
// food on the cursor line.
void CorrectionScreen::changeFood() {
  AnalysisBlock& a = c_.machine.shared.analysis;
  const ListCursor& v = view_;
  int k = v.cursorLine;
  int i = k + v.pageOffset;
  a.foodArray(i, 2) = boxes_.servingsEntry(k, a.foodArray(i, 1), false);
  drawCorrectionLine(k);
  a.mealCodes(i) = boxes_.mealCodeEntry(k);
  boxes_.repaintUnderBox(k, v, [this](int line) { drawCorrectionLine(line); });
}

void CorrectionScreen::help() {
  c_.routines.titleBar();
  c_.routines.commandBar(25, kCorrectionBar);
  Screen& s = c_.screen();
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
  c_.routines.returnWait();
}

}  // namespace tov2::foodfind
