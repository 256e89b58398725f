#include "foodfind/find_context.h"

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

FindContext::FindContext(Machine& m)
    : machine(m),
      routines(m.console, m.shared.colourSet, searchLook()),
      correctionRoutines(m.console, m.shared.colourSet, correctionLook()),
      categories(categoryTable()) {}

void FindContext::helpPage(int row, const std::vector<std::string>& lines) {
  routines.titleBar();
  routines.helpText(row, lines);
}

void FindContext::categoryHeader() {
  Screen& s = screen();
  routines.clearLine(7);
  routines.barColours();
  s.locate(1, 1);
  s.print(std::string(79, ' '));
  s.locate(1, 1);
  s.print(" Category name: " + menu.current().displayName);
  if (foodsBeforeNextPass > 0) {
    s.locate(1, 43);
    s.print("* MORE FOODS ARE IN THIS CATEGORY *");
  }
  routines.normalColours();
}

float FindContext::servingGrams(float code) {
  if (!details_) details_ = readFoodDetails(machine.drives);
  return tov2::servingGrams(*details_, code);
}

}  // namespace tov2::foodfind
