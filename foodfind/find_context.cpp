/*
 * Builds the state the search screens share, draws the title page and header row they have in
 * common, and looks up serving weights in food details it loads on demand.
 */
#include "foodfind/find_context.h"

#include "system/program_looks.h"

namespace tov2::foodfind {
FindContext::FindContext(Machine& m)
    : machine(m),
      routines(m.console, m.shared.colourSet, programLook(ProgramLook::kNameSearch)),
      correctionRoutines(m.console, m.shared.colourSet,
                         programLook(ProgramLook::kSelectionCorrection)),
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
  // Blanking 79 columns first removes what a longer category name or the "more foods" note left on
  // the row.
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
  // An empty optional means not read yet; once filled it serves the later calls without another
  // read.
  if (!details_) details_ = readFoodDetails(machine.drives);
  return tov2::servingGrams(*details_, code);
}

}  // namespace tov2::foodfind
