// Loading a category in passes of 200 foods, the name prompt with its
// search, and the question whether to search the foods beyond the current
// pass.
#pragma once

#include "foodfind/find_context.h"

namespace tov2::foodfind {

class NameSearch {
 public:
  explicit NameSearch(FindContext& c) : c_(c) {}
  // The first pass of the chosen category, or the next one.
  Stage loadPass(bool first);
  // Asks the name; what it finds goes to the found list.
  Stage namePrompt();
  Stage additionalFoods();

 private:
  void namePromptHelp();
  void additionalFoodsHelp();

  FindContext& c_;
};

}  // namespace tov2::foodfind
