// STDEDIT, the dietary standards editor: replaces the values of one of the
// five dietary standards subgroup by subgroup, names the fifth, user-defined
// standard, and prints the stored values of a standard. Started from the
// utility menu and returns to it. Each screen is an object of its own file
// (editor_context.h: what they share); the editor reads the nutrient list
// and moves from screen to screen.
#pragma once

#include <string>

#include "formats/nutrients.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::stdedit {

class StandardsEditor : public Program {
 public:
  explicit StandardsEditor(Machine& machine);
  std::string run() override;

 private:
  bool readNutrientList();

  ScreenRoutines routines_;
  // The nutrient list of NUTRIENT: count, names and short names.
  NutrientNames nutrients_;
};

}  // namespace tov2::stdedit
