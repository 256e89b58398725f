// The correction screen: the whole analysis list in pages of 20, where foods
// are deleted, their servings and meal code changed, more foods added
// through the category menu, and Q hands the list back to the analysis.
#pragma once

#include "foodfind/entry_boxes.h"
#include "foodfind/find_context.h"
#include "terminal/list_cursor.h"

namespace tov2::foodfind {

class CorrectionScreen {
 public:
  explicit CorrectionScreen(FindContext& c) : c_(c), boxes_(c) {}
  // The screen opens on page 1, however it was left before.
  Stage run();

 private:
  void draw();
  void drawCorrectionLine(int k);
  void refuseAdd();
  bool deleteFood();
  void changeFood();
  void help();

  FindContext& c_;
  EntryBoxes boxes_;
  ListCursor view_;
};

}  // namespace tov2::foodfind
