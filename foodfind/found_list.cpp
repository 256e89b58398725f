#include "foodfind/found_list.h"

#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kFoundBar =
    "N-Next pg   P-Previous pg   C-Choose   D-Delete    \x18-up   \x19-down  Q-Continue";

}  // namespace

FoundList::FoundList(FindContext& c)
    : c_(c), boxes_(c), servings_(c.found.size(), 0.0f), mealCodes_(c.found.size()) {}

Stage FoundList::run() {
  ListCursor& v = view_;
  int entries = static_cast<int>(c_.found.size());
  drawFoundList();
  v.mark(c_.screen());
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'C')) {
      if (chooseEntry(v.cursorLine)) return storeChosenFoods();
    } else if (isLetter(key, 'D')) {
      int e = v.entry() - 1;
      servings_[e] = 0;
      mealCodes_[e] = "";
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
      if (k.kind == ListKey::kUp) v.move(c_.screen(), -1);
      if (k.kind == ListKey::kDown) v.move(c_.screen(), 1);
    }
    v.mark(c_.screen());
  }
}

void FoundList::drawFoundList() {
  Screen& s = c_.screen();
  ListCursor& v = view_;
  int entries = static_cast<int>(c_.found.size());
  c_.routines.normalColours();
  s.clear();
  c_.categoryHeader();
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
  c_.routines.commandBar(25, kFoundBar);
}

// Line k: name, serving size and code of the food; a marked food in the
// highlight colours with its servings and meal code. Each field is padded to
// the column of the next, so a redraw also clears what a box left there.
void FoundList::drawFoundLine(int k) {
  Screen& s = c_.screen();
  int e = k + view_.pageOffset - 1;
  const CategoryFood& f = c_.loadedFoods[c_.found[e]];
  bool marked = servings_[e] > 0;
  s.locate(k + 2, 4);
  if (marked) c_.routines.highlightColours();
  s.print(padded(" " + f.name, 42 - 4) + padded(f.servingSize, 56 - 42) +
          padded(plainNumber(f.code), 62 - 56));
  if (marked) {
    s.print(padded("Srvs -" + plainNumber(servings_[e]), 77 - 62) +
            padded(mealCodes_[e] + " ", 80 - 77));
  } else {
    s.print(std::string(18, ' '));
  }
  c_.routines.normalColours();
}

// Marks the entry on line k. True when the list is full and the marked foods
// are to be stored. A choice that would make a 41st food (the analysis list
// came in full) is refused.
bool FoundList::chooseEntry(int k) {
  int e = k + view_.pageOffset - 1;
  if (servings_[e] <= 0 && remaining() < 1) {
    Screen& s = c_.screen();
    s.locate(24, 12);
    c_.routines.highlightColours();
    c_.routines.beep();
    s.print("* MAXIMUM FOODS ENTERED - NO CHOICE POSSIBLE *");
    c_.routines.normalColours();
    c_.machine.console.pause(500);
    c_.routines.field(24, 12, 60, "");
    return false;
  }
  servings_[e] = 1;
  drawFoundLine(k);
  float servings = boxes_.servingsEntry(k, c_.loadedFoods[c_.found[e]].code, true);
  servings_[e] = servings;
  drawFoundLine(k);
  if (servings != 0) mealCodes_[e] = boxes_.mealCodeEntry(k);
  boxes_.repaintUnderBox(k, view_, [this](int line) { drawFoundLine(line); });
  return remainingItems();
}

// Places left in the analysis list after the foods marked now.
int FoundList::remaining() const {
  int chosen = 0;
  for (float servings : servings_) chosen += servings > 0 ? 1 : 0;
  return AnalysisBlock::kMaxFoods - c_.foodCount() - chosen;
}

// The line under the list that warns of the last places left; true when none
// is left.
bool FoundList::remainingItems() {
  Screen& s = c_.screen();
  int left = remaining();
  if (left > 5) {
    c_.routines.field(24, 12, 60, "");
    return false;
  }
  s.locate(24, 12);
  if (left >= 1) {
    c_.routines.barColours();
    c_.routines.beep();
    s.print("** WARNING -" + plainNumber(static_cast<float>(left)) +
            "ITEMS REMAIN TO MAXIMUM OF 40 **");
    c_.routines.normalColours();
    return false;
  }
  c_.routines.highlightColours();
  c_.routines.beep();
  s.print("** MAXIMUM OF 40 ITEMS REACHED - INPUT TERMINATED **");
  c_.routines.normalColours();
  c_.machine.console.pause(500);
  return true;
}

// Appends the marked foods to the analysis list in found-list order, then
// asks for the next name, or opens the corrections when the list is full.
Stage FoundList::storeChosenFoods() {
  Screen& s = c_.screen();
  AnalysisBlock& a = c_.machine.shared.analysis;
  c_.routines.normalColours();
  s.clear();
  c_.categoryHeader();
  s.locate(3, 5);
  s.print("** PLEASE WAIT **");
  for (size_t e = 0; e < c_.found.size(); ++e) {
    if (servings_[e] <= 0) continue;
    a.foodCount += 1;
    int i = c_.foodCount();
    const CategoryFood& f = c_.loadedFoods[c_.found[e]];
    a.foodArray(i, 1) = f.code;
    a.foodArray(i, 2) = servings_[e];
    a.mealCodes(i) = mealCodes_[e];
    c_.selectedNames[i] = {f.name, f.servingSize};
  }
  std::fill(servings_.begin(), servings_.end(), 0.0f);
  std::fill(mealCodes_.begin(), mealCodes_.end(), "");
  if (c_.foodCount() >= AnalysisBlock::kMaxFoods) return Stage::kCorrection;
  s.clear();
  return Stage::kNamePrompt;
}

}  // namespace tov2::foodfind
