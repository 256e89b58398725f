#include "foodfind/food_find.h"

namespace tov2::foodfind {
namespace {

Look searchLook() {
  Look look;
  look.band = 80;
  look.title = "Food Name Search Function";
  look.titleCol = 53;
  look.waitRow = 24;
  look.waitCol = 1;
  return look;
}

// The correction screen's row 1 replaces tag and title, and heads its columns.
Look correctionLook() {
  Look look = searchLook();
  look.tag = "TOV2 Food Selection Correction           Code   Portion  (Servings)     Meal";
  look.title.clear();
  return look;
}

}  // namespace

FoodFind::FoodFind(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet, searchLook()),
      correctionRoutines_(machine.console, machine.shared.colourSet, correctionLook()),
      categories_(categoryTable()) {}

std::string FoodFind::run() {
  routines_.normalColours();
  screen().clear();
  nameSpares(categories_, startUpSpareNames(m_.drives, routines_));

  Stage stage = Stage::kCategoryMenu;
  for (;;) {
    switch (stage) {
      case Stage::kCategoryMenu: stage = categoryMenu(); break;
      case Stage::kNoFood: stage = noFoodScreen(); break;
      case Stage::kFirstPass: stage = loadPass(true); break;
      case Stage::kNextPass: stage = loadPass(false); break;
      case Stage::kNamePrompt: stage = namePrompt(); break;
      case Stage::kAdditionalFoods: stage = additionalFoods(); break;
      case Stage::kFoundList: stage = foundList(); break;
      case Stage::kCorrection: stage = correctionScreen(); break;
      case Stage::kHandBack: handBack(); return "ANALYSIS";
      case Stage::kAbort: abortAnalysis(); return "START";
    }
  }
}

int FoodFind::foodCount() const { return static_cast<int>(m_.shared.analysis.foodCount); }

void FoodFind::helpPage(int row, const std::vector<std::string>& lines) {
  routines_.titleBar();
  routines_.helpText(row, lines);
}

// The list is the result: food count, food array columns 1 and 2 and the
// meal codes. The working arrays go with this object.
void FoodFind::handBack() {
  routines_.titleBar();
  screen().locate(5, 1);
  screen().print("< NAME SEARCH FUNCTION COMPLETED -- CONTINUING WITH ANALYSIS PROCESS >");
  routines_.completionPause();
  m_.shared.modeCode = -99;
}

// Nothing selected and the user gives up: START, with the mode code as it
// came in.
void FoodFind::abortAnalysis() {
  routines_.titleBar();
  screen().locate(5, 1);
  screen().print("** ANALYSIS ABORTED **");
  m_.console.pause(500);
}

}  // namespace tov2::foodfind
