// The category menu of the name search: RETURN searches the highlighted
// category, Q goes to the corrections; its help screen, and the screen for
// a Q with no food chosen.
#pragma once

#include "foodfind/find_context.h"

namespace tov2::foodfind {

class CategoryMenuScreen {
 public:
  explicit CategoryMenuScreen(FindContext& c) : c_(c) {}
  Stage run();
  // R resumes the choice, Q aborts the analysis.
  Stage noFoodScreen();

 private:
  void draw();
  void help();

  FindContext& c_;
};

}  // namespace tov2::foodfind
