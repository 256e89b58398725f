// The food editing screen: the working food's name, serving size, cost and
// nutrient values in two columns (nutrients 1 to 16 on the left, from 17 on the
// right), changed field after field until the user types Q. Nothing is
// stored here.
#include <algorithm>

#include "common/numbers.h"
#include "common/screen.h"
#include "dbedit/data_base_editor.h"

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

void DataBaseEditor::drawEditingScreen() {
  titleBar();
  routines_.printAt(2, 10, "FOOD CODE NUMBER -" + plainNumber(code_));
  showName();
  showSize();
  showCost();
  // Rows for nutrients the NUTRIENT file does not name would show nothing
  // that can be stored, so only nutrients 1 to the count are shown.
  for (int k = 1; k <= std::min(kLeftNutrients, nutrientCount()); ++k) showLeft(k);
  for (int k = kLeftNutrients + 1; k <= nutrientCount(); ++k) showRight(k);
  routines_.printAt(24, 1, "< Enter Q when you are done editing >");
}

// A field is redrawn over the whole width its entry may have taken, so a
// shorter text does not leave the end of the longer one standing.
void DataBaseEditor::showField(int row, const std::string& text) {
  routines_.printAt(row, 10, (text + std::string(kCols, ' ')).substr(0, kCols - 10));
}

void DataBaseEditor::showName() { showField(3, "NAME -  " + food_.name); }
void DataBaseEditor::showSize() { showField(4, "SIZE -  " + food_.servingSize); }
void DataBaseEditor::showCost() { showField(5, "COST - " + plainNumber(food_.cost)); }

// Nutrient k of the left column, and the nutrient 16 places on when it
// exists, on row 6 + k.
void DataBaseEditor::showLeft(int k) {
  const int row = leftRow(k);
  routines_.printAt(row, 10, std::string(40, ' '));
  routines_.printAt(row, 10, nutrients_[k - 1].shortName);
  routines_.printAt(row, 22, plainNumber(food_.values[k - 1]));
  if (k + kLeftNutrients <= nutrientCount()) showRight(k + kLeftNutrients);
}

// Nutrient k (17 on) of the right column, on row k - 10.
void DataBaseEditor::showRight(int k) {
  const int row = rightRow(k);
  routines_.printAt(row, 50, std::string(kCols - 50, ' '));
  routines_.printAt(row, 50, nutrients_[k - 1].shortName);
  routines_.printAt(row, 62, plainNumber(food_.values[k - 1]));
}

// One value entry; false when it is Q. An empty entry keeps the value, any
// other sets it to its numeric value (0 for a text that is no number).
bool DataBaseEditor::editValue(int k) {
  const bool left = k <= kLeftNutrients;
  const int row = left ? leftRow(k) : rightRow(k);
  routines_.printAt(row, left ? 10 : 50, nutrients_[k - 1].shortName);
  const int col = left ? kLeftEntryColumn : kRightEntryColumn;
  const std::string entry = readEntry(row, col, kValueEntryLength, col - 1);
  if (isQuit(entry)) return false;
  if (!entry.empty()) food_.values[k - 1] = numericValue(entry);
  if (left) {
    showLeft(k);
  } else {
    showRight(k);
  }
  return true;
}

// Shows the working food and takes entries field after field, from the name
// through the last nutrient and round again, until Q: the fields after it
// keep their values.
void DataBaseEditor::editFood() {
  drawEditingScreen();
  const int textLength = kCols - kTextEntryColumn;
  for (;;) {
    std::string entry = readEntry(3, kTextEntryColumn, textLength);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.name = entry;
    showName();

    entry = readEntry(4, kTextEntryColumn, textLength);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.servingSize = entry;
    showSize();

    entry = readEntry(5, kTextEntryColumn, textLength, kTextEntryColumn - 1);
    if (isQuit(entry)) return;
    if (!entry.empty()) food_.cost = numericValue(entry);
    showCost();

    for (int k = 1; k <= nutrientCount(); ++k) {
      if (!editValue(k)) return;
    }
  }
}

}  // namespace tov2::dbedit
