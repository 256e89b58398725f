// The category menu both the name search and the food name update show: the
// 32 categories in two columns (1 to 16 at rows 3 to 18, column 10; 17 to 32
// beside them at column 50), one of them highlighted, moved with the arrows
// and wrapping round at both ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/categories.h"
#include "terminal/screen_routines.h"

namespace tov2 {

// The spare names of SPFILES. A missing SPFILES means no spare is named; a
// damaged or unreadable one is reported on a title-bar screen (with the
// RETURN wait) and gives nothing.
std::optional<std::vector<std::string>> spareNamesOrReport(const Drives& drives,
                                                           ScreenRoutines& routines);
// The same for the menus of a program's start-up: no spare is named when the
// names cannot be read.
std::vector<std::string> startUpSpareNames(const Drives& drives, ScreenRoutines& routines);

class CategoryMenu {
 public:
  CategoryMenu(ScreenRoutines& routines, const CategoryTable& table)
      : routines_(routines), table_(table) {}

  // Every category in normal colours, then category 1 highlighted.
  void draw();
  // Moves the highlight for an up or down arrow; true when the key was one.
  bool move(const std::string& key);
  // True when RETURN may choose the current category (not an unnamed spare).
  bool choosable() const { return !isUnnamedSpare(current().displayName); }

  int currentNumber() const { return current_; }
  const Category& current() const { return table_[current_ - 1]; }

 private:
  // Prints category k, leaving the cursor at its start.
  void drawCategory(int k, bool highlighted);

  ScreenRoutines& routines_;
  const CategoryTable& table_;
  int current_ = 1;
};

}  // namespace tov2
