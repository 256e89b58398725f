// The entry boxes of the found list and the correction screen: a servings
// box and a meal-code box drawn over the list, beside the line being
// marked, the field editor of the servings and the repaint of the lines the
// box covered.
#include "foodfind/food_find.h"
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

}  // namespace

// The box stands below line k on the upper part of the list and above it on
// the lower part; this is its top row.
int FoodFind::boxRow(int k) { return k <= 12 ? k + 3 : k - 1; }

void FoodFind::drawBox(int k, const std::string& middle) {
  Screen& s = screen();
  int b = boxRow(k);
  s.locate(b, kBoxCol);
  s.print(kBoxTop);
  s.locate(b + 1, kBoxCol);
  s.print(middle);
  s.locate(b + 2, kBoxCol);
  s.print(kBoxBottom);
}

// Asks the servings in the box of line k: "Q" withdraws (0) when `mayWithdraw`,
// otherwise the text is asked again until its value is not 0.
float FoodFind::servingsEntry(int k, bool mayWithdraw) {
  Screen& s = screen();
  drawBox(k, kServingsLine);
  for (;;) {
    s.locate(boxRow(k) + 1, kFieldCol);
    s.print(std::string(7, ' '));
    std::string text = fieldEditor(6);
    if (mayWithdraw && isLetter(text, 'Q')) return 0;
    float value = numericValue(text);
    if (value != 0) return value;
  }
}

// Reads the servings key by key in a field at column 46 of the current row,
// at most maxLength characters. RETURN ends the entry, control-Q gives up
// with the text typed so far. Extended keys (arrows and the like) and other
// control keys are no characters of a number and are ignored.
std::string FoodFind::fieldEditor(int maxLength) {
  Screen& s = screen();
  int row = s.row();
  std::string text;
  for (;;) {
    s.locate(row, kFieldCol);
    std::string key = m_.console.waitKey();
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
std::string FoodFind::mealCodeEntry(int k) {
  drawBox(k, kMealLine);
  for (;;) {
    std::string key = m_.console.readKey();
    if (key == key::kEnter) return "";
    for (char code : {'B', 'L', 'D', 'S'}) {
      if (isLetter(key, code)) return std::string(1, code);
    }
  }
}

// Redraws the list lines the box of line k covered; box rows below the last
// line of the page are blanked.
void FoodFind::repaintUnderBox(int k, const ListCursor& view, void (FoodFind::*drawLine)(int)) {
  if (k > 12) {
    for (int line = k - 3; line <= k; ++line) (this->*drawLine)(line);
  } else if (view.pageLines - k < 3) {
    for (int line = k; line <= view.pageLines; ++line) (this->*drawLine)(line);
    screen().locate(view.pageLines + 3, 1);
    screen().print(std::string(240, ' '));
  } else {
    for (int line = k; line <= k + 3; ++line) (this->*drawLine)(line);
  }
}

}  // namespace tov2::foodfind
