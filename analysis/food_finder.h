// The find screen of the food list (key F): every food of the data base, of
// every category at once, narrowed with each character typed. Words match in
// any order as prefixes of the words of a food's name or description; with
// nothing typed the list holds the foods the workspace uses most. The food
// under the cursor shows its whole description and serving weight. RETURN
// takes it; ESC goes back without a food (Q is a letter like any other).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/food_index.h"
#include "terminal/console.h"
#include "terminal/screen_routines.h"

namespace tov2::analysis {

class FoodFinder {
 public:
  FoodFinder(ScreenRoutines& routines, Console& console, const FoodIndex& index);
  // The code of the food taken, or nothing when the user went back.
  std::optional<int> run();

  static constexpr int kListRows = 14;

 private:
  void search();
  void move(int step);
  void draw();
  void drawQuery();
  void drawList();
  void drawFood();

  ScreenRoutines& routines_;
  Console& console_;
  const FoodIndex& index_;
  std::string query_;
  std::vector<int> found_;  // positions in the index, best first
  int top_ = 0;             // the entry of found_ on the first list row
  int cursor_ = 0;          // the entry of found_ under the cursor
};

}  // namespace tov2::analysis
