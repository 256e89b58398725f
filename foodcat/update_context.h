// What the screens of the food name update share: the machine, its screen
// routines, the category table and its menu, the spare names as SPFILES
// holds them and the category chosen on the menu. Each screen is an object
// over it (list_editor.h, ...).
#pragma once

#include <string>
#include <vector>

#include "formats/categories.h"
#include "system/category_menu.h"
#include "system/program.h"
#include "terminal/list_cursor.h"
#include "terminal/screen_routines.h"

namespace tov2::foodcat {

// The most foods a category list holds while it is edited.
inline constexpr int kMaxListFoods = 600;

class UpdateContext {
 public:
  explicit UpdateContext(Machine& machine);

  Machine& machine;
  ScreenRoutines routines;
  CategoryTable categories;
  CategoryMenu menu{routines, categories};
  // Spare names 1 to the named-spare count, as edited on the spare screen;
  // the menus keep the names read at start-up. Until SPFILES could be read
  // there are none, and none may be saved.
  std::vector<std::string> spareNames;
  bool sparesRead = false;
  std::string chosenFile;

  Screen& screen() { return machine.console.screen(); }
  // The spare names from SPFILES, named in the menus; false (reported) while
  // they cannot be read.
  bool readSpares();
  // The title bar of the list editor: the category and its food count.
  void categoryBar(int foods);
};

// The category being edited, in list order, with the cursor on it.
struct CategoryList {
  std::vector<CategoryFood> foods;
  bool changed = false;
  ListCursor cursor;
};

}  // namespace tov2::foodcat
