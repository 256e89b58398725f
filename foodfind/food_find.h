// FOODFIND, the food name search: started by the analysis front end, it lets
// the user pick foods by category and part of the name, mark them with
// servings and a meal code, correct the whole analysis list, and hands the
// list back to ANALYSIS (mode code -99), or aborts to START when nothing is
// selected. It reads SPFILES, the category files of the current drive and
// the food details (for amounts in grams) and writes no file; the only data
// it changes is the food list of the analysis block (food count, food array
// columns 1 and 2, meal codes).
#pragma once

#include <string>

#include "foodfind/find_context.h"
#include "system/program.h"

namespace tov2::foodfind {

class FoodFind : public Program {
 public:
  explicit FoodFind(Machine& machine) : Program(machine) {}
  std::string run() override;

 private:
  void handBack(FindContext& c);
  void abortAnalysis(FindContext& c);
};

}  // namespace tov2::foodfind
