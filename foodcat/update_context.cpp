/*
 * Builds the state the update screens share and reads the spare names into both the edited list
 * and the category table behind the menu.
 */
#include "foodcat/update_context.h"

#include "formats/numbers.h"
#include "system/program_looks.h"

namespace tov2::foodcat {
UpdateContext::UpdateContext(Machine& m)
    : machine(m),
      routines(m.console, m.shared.colourSet, programLook(ProgramLook::kFoodNameUpdate)),
      categories(categoryTable()) {}

bool UpdateContext::readSpares() {
  std::optional<std::vector<std::string>> names = spareNamesOrReport(machine.drives, routines);
  // A failed read changes neither names nor flag, so SpareScreen::run tries again when next
  // opened.
  if (!names) return false;
  spareNames = std::move(*names);
  sparesRead = true;
  nameSpares(categories, spareNames);
  return true;
}

void UpdateContext::categoryBar(int foods) {
  routines.titleBar("Category name: " + menu.current().displayName,
                    "Total foods in file -" + plainNumber(static_cast<float>(foods)), 50);
}

}  // namespace tov2::foodcat
