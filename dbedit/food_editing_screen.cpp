#include "dbedit/food_editing_screen.h"

#include <algorithm>

#include "formats/numbers.h"
#include "terminal/screen.h"

namespace tov2::dbedit {
namespace {

constexpr int kLeftNutrients = 16;
constexpr int kTextEntryColumn = 18;
constexpr int kLeftEntryColumn = 23;
constexpr int kRightEntryColumn = 63;
// A value entry stops short of the next column of the screen.
constexpr int kValueEntryLength = 17;

int leftRow(int k) { return 6 + k; }
int rightRow(int k) { return k - 10; }

}  // namespace

void FoodEditingScreen::draw() {
  c_.titleBar();
  c_.routines.printAt(2, 10, "FOOD CODE NUMBER -" + plainNumber(code_));
  showName();
  showSize();
  showCost();
  // Rows for nutrients the NUTRIENT file does not name would show nothing
  // that can be stored, so only nutrients 1 to the count are shown.
  for (int k = 1; k <= std::min(kLeftNutrients, c_.nutrientCount()); ++k) showLeft(k);
  for (int k = kLeftNutrients + 1; k <= c_.nutrientCount(); ++k) showRight(k);
  c_.routines.printAt(24, 1, "< Enter Q when you are done editing >");
}

// A field is redrawn over the whole width its entry may have taken, so a
// shorter text does not leave the end of the longer one standing.
void FoodEditingScreen::showField(int row, const std::string& text) {
  c_.routines.printAt(row, 10, (text + std::string(kCols, ' ')).substr(0, kCols - 10));
}

void FoodEditingScreen::showName() { showField(3, "NAME -  " + food_.name); }
void FoodEditingScreen::showSize() { showField(4, "SIZE -  " + food_.servingSize); }
void FoodEditingScreen::showCost() { showField(5, "COST - " + plainNumber(food_.cost)); }

// Nutrient k of the left column, and the nutrient 16 places on when it
// exists, on row 6 + k.
void FoodEditingScreen::showLeft(int k) {
  const int row = leftRow(k);
  c_.routines.printAt(row, 10, std::string(40, ' '));
  c_.routines.printAt(row, 10, c_.nutrients[k - 1].shortName);
  c_.routines.printAt(row, 22, plainNumber(food_.values[k - 1]));
  if (k + kLeftNutrients <= c_.nutrientCount()) showRight(k + kLeftNutrients);
}

// Nutrient k (17 on) of the right column, on row k - 10.
void FoodEditingScreen::showRight(int k) {
  const int row = rightRow(k);
  c_.routines.printAt(row, 50, std::string(kCols - 50, ' '));
  c_.routines.printAt(row, 50, c_.nutrients[k - 1].shortName);
  c_.routines.printAt(row, 62, plainNumber(food_.values[k - 1]));
}

// One value entry; false when it is Q. An empty entry keeps the value, any
// other sets it to its numeric value (0 for a text that is no number).
bool FoodEditingScreen::editValue(int k) {
  const bool left = k <= kLeftNutrients;
  const int row = left ? leftRow(k) : rightRow(k);
  c_.routines.printAt(row, left ? 10 : 50, c_.nutrients[k - 1].shortName);
  const int col = left ? kLeftEntryColumn : kRightEntryColumn;
  const std::string entry = c_.readEntry(row, col, kValueEntryLength, col - 1);
  if (isQuit(entry)) return false;
  if (!entry.empty()) food_.values[k - 1] = numericValue(entry);
  if (left) {
    showLeft(k);
  } else {
    showRight(k);
  }
  return true;
}

void FoodEditingScreen::run() {
  draw();
  const int textLength = kCols - kTextEntryColumn;
  for (;;) {
    std::string entry = c_.readEntry(3, kTextEntryColumn, textLength);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.name = entry;
    showName();

    entry = c_.readEntry(4, kTextEntryColumn, textLength);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.servingSize = entry;
    showSize();

    entry = c_.readEntry(5, kTextEntryColumn, textLength, kTextEntryColumn - 1);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.cost = numericValue(entry);
    showCost();

    for (int k = 1; k <= c_.nutrientCount(); ++k) {
      if (!editValue(k)) return;
    }
  }
}

}  // namespace tov2::dbedit
