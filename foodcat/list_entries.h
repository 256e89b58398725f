// The add, delete and change screens of the list editor. Each works on the
// food on the cursor line; Q at any of their prompts leaves the list as it
// was.
#pragma once

#include <optional>
#include <string>

#include "foodcat/update_context.h"

namespace tov2::foodcat {

class ListEntries {
 public:
  ListEntries(UpdateContext& c, CategoryList& list) : c_(c), list_(list) {}
  void addFood();
  void deleteFood();
  void changeFood();

 private:
  void entryScreen();
  std::optional<std::string> askLine(int row, const std::string& question);
  bool storableCode(float value);
  void showEntry(int row, const CategoryFood& food);

  UpdateContext& c_;
  CategoryList& list_;
};

}  // namespace tov2::foodcat
