#include "foodcat/food_name_update.h"

#include "disks/disk_error.h"

namespace tov2::foodcat {
namespace {

Look updateLook() {
  Look look;
  look.band = 80;
  look.title = "Food Name Update Function";
  look.titleCol = 53;
  look.waitRow = 24;
  look.waitCol = 1;
  return look;
}

}  // namespace

FoodNameUpdate::FoodNameUpdate(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet, updateLook()),
      categories_(categoryTable()) {}

std::string FoodNameUpdate::run() {
  routines_.normalColours();
  screen().clear();
  readSpares();
  if (m_.shared.names.pendingCount != 0 && !filePendingNames()) {
    exitToEditor();
    return "DBEDIT";
  }
  for (;;) {
    MenuChoice choice = categoryMenu(0);
    if (choice == MenuChoice::kQuit) break;
    if (choice == MenuChoice::kSpares) {
      spareScreen();
    } else {
      listEditor();
    }
  }
  exitToEditor();
  return "DBEDIT";
}

// The spare names from SPFILES, named in the menus; false (reported) while
// they cannot be read.
bool FoodNameUpdate::readSpares() {
  std::optional<std::vector<std::string>> names = spareNamesOrReport(m_.drives, routines_);
  if (!names) return false;
  spareNames_ = std::move(*names);
  sparesRead_ = true;
  nameSpares(categories_, spareNames_);
  return true;
}

// One menu per pending food; each choice appends the food to the chosen
// category at once. False when the user leaves with Q: the foods not yet
// filed stay pending (the count is left as it is).
bool FoodNameUpdate::filePendingNames() {
  FoodNameHandOver& names = m_.shared.names;
  for (int k = 1; k <= names.pendingCount; ++k) {
    for (;;) {
      if (categoryMenu(k) == MenuChoice::kQuit) return false;
      try {
        appendCategoryFoods(
            m_.drives, chosenFile_,
            {{names.pendingNames(k, 1), names.pendingNames(k, 2), names.pendingCodes(k)}});
        break;
      } catch (const DiskError& e) {
        // The food is not filed; the menu for it comes back.
        routines_.titleBar();
        routines_.failureNotice(5, diskErrorMessage(e.kind(), "FOOD NAME NOT FILED"));
      }
    }
  }
  names.pendingCount = 0;
  return true;
}

void FoodNameUpdate::exitToEditor() {
  routines_.titleBar();
  screen().locate(5, 1);
  screen().print("< NAME FILE UPDATE FUNCTION EXITING -- RETURNING TO THE FILE EDITOR >");
  routines_.completionPause();
  m_.shared.modeCode = -59;
}

}  // namespace tov2::foodcat
