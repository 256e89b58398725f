// The category menu of the food name update, in its two modes: filing mode
// (a pending food's name is shown and RETURN files it into the highlighted
// category) and normal mode (RETURN edits the category's list, C names the
// spare categories); Q returns to the data base editor in both.
#pragma once

#include "foodcat/update_context.h"

namespace tov2::foodcat {

// How the user left the category menu.
enum class MenuChoice { kCategory, kQuit, kSpares };

class CategoryMenuScreen {
 public:
  // `pendingFood` is the pending food being filed, 0 in normal mode.
  CategoryMenuScreen(UpdateContext& c, int pendingFood) : c_(c), pendingFood_(pendingFood) {}
  MenuChoice run();

 private:
  void draw();
  void generalHelp();
  void filingHelp();

  UpdateContext& c_;
  int pendingFood_;
};

}  // namespace tov2::foodcat
