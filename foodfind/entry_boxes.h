// The entry boxes of the found list and the correction screen: a servings
// box and a meal-code box drawn over the list, beside the line being
// marked, the field editor of the servings and the repaint of the lines the
// box covered.
#pragma once

#include <functional>
#include <string>

#include "foodfind/find_context.h"
#include "terminal/list_cursor.h"

namespace tov2::foodfind {

class EntryBoxes {
 public:
  explicit EntryBoxes(FindContext& c) : c_(c) {}

  // The servings of food `code` asked in the box of line k.
  float servingsEntry(int k, float code, bool mayWithdraw);
  // The meal code asked in the box of line k: B, L, D or S, or RETURN for none.
  std::string mealCodeEntry(int k);
  // Redraws with `drawLine` the lines of `view` the box of line k covered.
  void repaintUnderBox(int k, const ListCursor& view, const std::function<void(int)>& drawLine);

 private:
  static int boxRow(int k);
  void drawBox(int k, const std::string& middle);
  std::string fieldEditor(int maxLength);
  void amountMessage(const std::string& text);

  FindContext& c_;
};

}  // namespace tov2::foodfind
