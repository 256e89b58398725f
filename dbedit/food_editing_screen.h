// The food editing screen: a food's code, name, serving size, cost and
// nutrient values in two columns (nutrients 1 to 16 on the left, from 17 on
// the right), changed field after field until the user types Q. Nothing is
// stored here.
#pragma once

#include <string>

#include "dbedit/editor_context.h"

namespace tov2::dbedit {

class FoodEditingScreen {
 public:
  // `food` is shown under `code` and changed by the typing.
  FoodEditingScreen(EditorContext& c, float code, FoodRecord& food)
      : c_(c), code_(code), food_(food) {}
  // Shows the food and takes entries from the name through the last
  // nutrient and round again, until Q: the fields after it keep their values.
  void run();

 private:
  void draw();
  void showField(int row, const std::string& text);
  void showName();
  void showSize();
  void showCost();
  void showLeft(int k);
  void showRight(int k);
  bool editValue(int k);

  EditorContext& c_;
  const float code_;
  FoodRecord& food_;
};

}  // namespace tov2::dbedit
