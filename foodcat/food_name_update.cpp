#include "foodcat/food_name_update.h"

#include "disks/disk_error.h"
#include "foodcat/category_menu.h"
#include "foodcat/list_editor.h"
#include "foodcat/spare_names.h"

namespace tov2::foodcat {

std::string FoodNameUpdate::run() {
  UpdateContext c(m_);
  c.routines.normalColours();
  screen().clear();
  c.readSpares();
  if (m_.shared.names.pendingCount != 0 && !filePendingNames(c)) {
    exitToEditor(c);
    return "DBEDIT";
  }
  for (;;) {
    MenuChoice choice = CategoryMenuScreen(c, 0).run();
    if (choice == MenuChoice::kQuit) break;
    if (choice == MenuChoice::kSpares) {
      SpareScreen(c).run();
    } else {
      ListEditor(c).run();
    }
  }
  exitToEditor(c);
  return "DBEDIT";
}

// One menu per pending food; each choice appends the food to the chosen
// category at once. False when the user leaves with Q: the foods not yet
// filed stay pending (the count is left as it is).
bool FoodNameUpdate::filePendingNames(UpdateContext& c) {
  FoodNameHandOver& names = m_.shared.names;
  for (int k = 1; k <= names.pendingCount; ++k) {
    for (;;) {
      if (CategoryMenuScreen(c, k).run() == MenuChoice::kQuit) return false;
      try {
        appendCategoryFoods(
            m_.drives, c.chosenFile,
            {{names.pendingNames(k, 1), names.pendingNames(k, 2), names.pendingCodes(k)}});
        break;
      } catch (const DiskError& e) {
        // The food is not filed; the menu for it comes back.
        c.routines.titleBar();
        c.routines.failureNotice(5, diskErrorMessage(e.kind(), "FOOD NAME NOT FILED"));
      }
    }
  }
  names.pendingCount = 0;
  return true;
}

void FoodNameUpdate::exitToEditor(UpdateContext& c) {
  c.routines.titleBar();
  screen().locate(5, 1);
  screen().print("< NAME FILE UPDATE FUNCTION EXITING -- RETURNING TO THE FILE EDITOR >");
  c.routines.completionPause();
  m_.shared.modeCode = -59;
}

}  // namespace tov2::foodcat
