// The found list: the foods of the pass whose names hold the typed text, in
// pages of 20; C marks a food with servings and a meal code, D unmarks it,
// Q (or the 40th food) stores the marked foods in the analysis list.
#pragma once

#include <string>
#include <vector>

#include "foodfind/entry_boxes.h"
#include "foodfind/find_context.h"
#include "terminal/list_cursor.h"

namespace tov2::foodfind {

class FoundList {
 public:
  explicit FoundList(FindContext& c);
  Stage run();

 private:
  void drawFoundList();
  void drawFoundLine(int k);
  bool chooseEntry(int k);
  int remaining() const;
  bool remainingItems();
  Stage storeChosenFoods();

  FindContext& c_;
  EntryBoxes boxes_;
  // Servings (0: not chosen) and meal code marked for each found food.
  std::vector<float> servings_;
  std::vector<std::string> mealCodes_;
  ListCursor view_;
};

}  // namespace tov2::foodfind
