// FOODCAT, the food name update: files the names of the foods the data base
// editor has just added into the categories the user picks, edits the list
// of one category (add, delete, change, then store the whole file), and
// names the spare categories. Started by DBEDIT, it always returns to DBEDIT
// with mode code -59. It reads and writes SPFILES and the category files of
// the current drive.
#pragma once

#include <string>

#include "foodcat/update_context.h"
#include "system/program.h"

namespace tov2::foodcat {

class FoodNameUpdate : public Program {
 public:
  explicit FoodNameUpdate(Machine& machine) : Program(machine) {}
  std::string run() override;

 private:
  bool filePendingNames(UpdateContext& c);
  void exitToEditor(UpdateContext& c);
};

}  // namespace tov2::foodcat
