// The found list: the foods of the pass whose names hold the typed text, in
// pages of 20; C marks a food with servings and a meal code, D unmarks it,
// Q (or the 40th food) stores the marked foods in the analysis list.
#include "foodfind/food_find.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kFoundBar =
    "N-Next pg   P-Previous pg   C-Choose   D-Delete    \x18-up   \x19-down  Q-Continue";

}  // namespace

FoodFind::Stage FoodFind::foundList() {
  ListCursor& v = foundView_;
  int entries = static_cast<int>(found_.size());
  drawFoundList();
  v.mark(screen());
  for (;;) {
    std::string key = m_.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'C')) {
      if (chooseEntry(v.cursorLine)) return storeChosenFoods();
    } else if (isLetter(key, 'D')) {
      int e = v.entry() - 1;
      rowServings_[e] = 0;
      rowMealCodes_[e] = "";
      drawFoundLine(v.cursorLine);
      if (remainingItems()) return storeChosenFoods();
    } else if (isLetter(key, 'N')) {
      if (v.pageOffset + 20 < entries) {
        v.pageOffset += 20;
        drawFoundList();
      }
    } else if (isLetter(key, 'P')) {
      if (v.pageOffset >= 20) {
        v.pageOffset -= 20;
        drawFoundList();
      }
    } else if (isLetter(key, 'Q')) {
      return storeChosenFoods();
    } else {
      ListKey k = decodeListKey(key);
      if (k.kind == ListKey::kUp) v.move(screen(), -1);
      if (k.kind == ListKey::kDown) v.move(screen(), 1);
    }
    v.mark(screen());
  }
}

void FoodFind::drawFoundList() {
  Screen& s = screen();
  ListCursor& v = foundView_;
  int entries = static_cast<int>(found_.size());
  routines_.normalColours();
  s.clear();
  categoryHeader();
  v.fitPage(entries);
  s.locate(2, 35);
  s.print("Foods located -" + plainNumber(static_cast<float>(entries)));
  s.locate(2, 65);
  s.printLine("List page -" + plainNumber(static_cast<float>((v.pageOffset + 20) / 20)));
  if (v.pageOffset > 0) {
    s.locate(2, 2);
    s.print("< More >");
  }
  for (int k = 1; k <= v.pageLines; ++k) drawFoundLine(k);
  if (entries > v.pageOffset + 20) {
    s.locate(v.pageLines + 3, 1);
    s.print(" < More >");
  }
  v.cursorLine = 1;
  routines_.commandBar(25, kFoundBar);
}

// Line k: name, serving size and code of the food; a marked food in the
// highlight colours with its servings and meal code. Each field is padded to
// the column of the next, so a redraw also clears what a box left there.
void FoodFind::drawFoundLine(int k) {
  Screen& s = screen();
  int e = k + foundView_.pageOffset - 1;
  const CategoryFood& f = loadedFoods_[found_[e]];
  bool marked = rowServings_[e] > 0;
  s.locate(k + 2, 4);
  if (marked) routines_.highlightColours();
  s.print(padded(" " + f.name, 42 - 4) + padded(f.servingSize, 56 - 42) +
          padded(plainNumber(f.code), 62 - 56));
  if (marked) {
    s.print(padded("Srvs -" + plainNumber(rowServings_[e]), 77 - 62) +
            padded(rowMealCodes_[e] + " ", 80 - 77));
  } else {
    s.print(std::string(18, ' '));
  }
  routines_.normalColours();
}

// Marks the entry on line k. True when the list is full and the marked foods
// are to be stored. A choice that would make a 41st food (the analysis list
// came in full) is refused.
bool FoodFind::chooseEntry(int k) {
  int e = k + foundView_.pageOffset - 1;
  if (rowServings_[e] <= 0 && remaining() < 1) {
    Screen& s = screen();
    s.locate(24, 12);
    routines_.highlightColours();
    routines_.beep();
    s.print("* MAXIMUM FOODS ENTERED - NO CHOICE POSSIBLE *");
    routines_.normalColours();
    m_.console.pause(500);
    s.locate(24, 12);
    s.print(std::string(60, ' '));
    return false;
  }
  rowServings_[e] = 1;
  drawFoundLine(k);
  float servings = servingsEntry(k, loadedFoods_[found_[e]].code, true);
  rowServings_[e] = servings;
  drawFoundLine(k);
  if (servings != 0) rowMealCodes_[e] = mealCodeEntry(k);
  repaintUnderBox(k, foundView_, &FoodFind::drawFoundLine);
  return remainingItems();
}

// Places left in the analysis list after the foods marked now.
int FoodFind::remaining() const {
  int chosen = 0;
  for (float servings : rowServings_) chosen += servings > 0 ? 1 : 0;
  return AnalysisBlock::kMaxFoods - foodCount() - chosen;
}

// The line under the list that warns of the last places left; true when none
// is left.
bool FoodFind::remainingItems() {
  Screen& s = screen();
  int left = remaining();
  s.locate(24, 12);
  if (left > 5) {
    s.print(std::string(60, ' '));
    return false;
  }
  if (left >= 1) {
    routines_.barColours();
    routines_.beep();
    s.print("** WARNING -" + plainNumber(static_cast<float>(left)) +
            "ITEMS REMAIN TO MAXIMUM OF 40 **");
    routines_.normalColours();
    return false;
  }
  routines_.highlightColours();
  routines_.beep();
  s.print("** MAXIMUM OF 40 ITEMS REACHED - INPUT TERMINATED **");
  routines_.normalColours();
  m_.console.pause(500);
  return true;
}

// Appends the marked foods to the analysis list in found-list order, then
// asks for the next name, or opens the corrections when the list is full.
FoodFind::Stage FoodFind::storeChosenFoods() {
  Screen& s = screen();
  AnalysisBlock& a = m_.shared.analysis;
  routines_.normalColours();
  s.clear();
  categoryHeader();
  s.locate(3, 5);
  s.print("** PLEASE WAIT **");
  for (size_t e = 0; e < found_.size(); ++e) {
    if (rowServings_[e] <= 0) continue;
    a.foodCount += 1;
    int i = foodCount();
    const CategoryFood& f = loadedFoods_[found_[e]];
    a.foodArray(i, 1) = f.code;
    a.foodArray(i, 2) = rowServings_[e];
    a.mealCodes(i) = rowMealCodes_[e];
    selectedNames_[i] = {f.name, f.servingSize};
  }
  std::fill(rowServings_.begin(), rowServings_.end(), 0.0f);
  std::fill(rowMealCodes_.begin(), rowMealCodes_.end(), "");
  if (foodCount() >= AnalysisBlock::kMaxFoods) return Stage::kCorrection;
  s.clear();
  return Stage::kNamePrompt;
}

}  // namespace tov2::foodfind
