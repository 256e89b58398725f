#include "foodfind/entry_boxes.h"

#include "formats/food_amount.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodfind {
namespace {

const std::string kBoxTop = "\xC9" + std::string(30, '\xCD') + "\xBB";
const std::string kBoxBottom = "\xC8" + std::string(30, '\xCD') + "\xBC";
const std::string kServingsLine = "\xBA Number of servings ->        \xBA";
const std::string kMealLine = "\xBA Meal code (press B,L,D,or S) \xBA";
constexpr int kBoxCol = 23;
constexpr int kFieldCol = 46;
constexpr int kMessageWidth = 68;  // row 24 from column 12, the last column kept free

}  // namespace

// The box stands below line k on the upper part of the list and above it on
// the lower part; this is its top row.
int EntryBoxes::boxRow(int k) { return k <= 12 ? k + 3 : k - 1; }

void EntryBoxes::drawBox(int k, const std::string& middle) {
  Screen& s = c_.screen();
  int b = boxRow(k);
  s.locate(b, kBoxCol);
  s.print(kBoxTop);
  s.locate(b + 1, kBoxCol);
  s.print(middle);
  s.locate(b + 2, kBoxCol);
  s.print(kBoxBottom);
}

// Asks the servings of food `code` in the box of line k: servings, or grams
// ("150 G") of a food whose serving weight is known, as the food list takes
// them. "Q" withdraws (0) when `mayWithdraw`. An amount that is neither is
// asked again, its reason shown under the list until an amount is taken.
float EntryBoxes::servingsEntry(int k, float code, bool mayWithdraw) {
  drawBox(k, kServingsLine);
  const float grams = c_.servingGrams(code);
  bool refusedBefore = false;
  for (;;) {
    c_.routines.field(boxRow(k) + 1, kFieldCol, 7, "");
    std::string text = fieldEditor(6);
    if (mayWithdraw && isLetter(text, 'Q')) {
      if (refusedBefore) amountMessage("");
      return 0;
    }
    Checked<FoodAmount> amount = checkAmount(text, grams);
    if (amount.ok()) {
      if (refusedBefore) amountMessage("");
      return amount.value.servings;
    }
    c_.routines.beep();
    amountMessage(amount.error);
    refusedBefore = true;
  }
}

// Row 24 under the list: the reason an amount was refused, or blanks.
void EntryBoxes::amountMessage(const std::string& text) {
  c_.routines.field(24, 12, kMessageWidth, "");
  if (text.empty()) return;
  c_.routines.highlightColours();
  c_.screen().print(text);
  c_.routines.normalColours();
}

// Reads the servings key by key in a field at column 46 of the current row,
// at most maxLength characters. RETURN ends the entry, control-Q gives up
// with the text typed so far. Extended keys (arrows and the like) and other
// control keys are no characters of a number and are ignored.
std::string EntryBoxes::fieldEditor(int maxLength) {
  Screen& s = c_.screen();
  int row = s.row();
  std::string text;
  for (;;) {
    s.locate(row, kFieldCol);
    std::string key = c_.machine.console.waitKey();
    if (key[0] == key::kCtrlQ) return text;
    if (key::isExtended(key)) continue;
    if (key[0] == key::kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      s.locate(row, kFieldCol);
      s.print(text + " ");
      continue;
    }
    if (key == key::kEnter) {
      s.locate(row, kFieldCol);
      s.printLine(text);
      return text;
    }
    if (static_cast<unsigned char>(key[0]) < 32) continue;
    if (static_cast<int>(text.size()) >= maxLength) continue;
    text += key;
    s.locate(row, kFieldCol);
    s.print(text);
  }
}

// The meal code asked in the box of line k: B, L, D or S, or RETURN for none.
std::string EntryBoxes::mealCodeEntry(int k) {
  drawBox(k, kMealLine);
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key == key::kEnter) return "";
    for (char code : {'B', 'L', 'D', 'S'}) {
      if (isLetter(key, code)) return std::string(1, code);
    }
  }
}

// Redraws the list lines the box of line k covered; box rows below the last
// line of the page are blanked.
void EntryBoxes::repaintUnderBox(int k, const ListCursor& view,
                                 const std::function<void(int)>& drawLine) {
  if (k > 12) {
    for (int line = k - 3; line <= k; ++line) drawLine(line);
  } else if (view.pageLines - k < 3) {
    for (int line = k; line <= view.pageLines; ++line) drawLine(line);
    c_.screen().locate(view.pageLines + 3, 1);
    c_.screen().print(std::string(240, ' '));
  } else {
    for (int line = k; line <= k + 3; ++line) drawLine(line);
  }
}

}  // namespace tov2::foodfind
