// Option 2, alter/examine food data: any stored food, chosen by its code, on
// the food editing screen; stored back into its own record when the user
// asks. Neither CONFILE nor the pending-name list changes: the food keeps its
// code and its filing.
#pragma once

#include <string>

#include "dbedit/editor_context.h"
#include "dbedit/food_routines.h"

namespace tov2::dbedit {

class AlterExamine {
 public:
  explicit AlterExamine(EditorContext& c) : c_(c), foodRoutines_(c) {}
  // One food after the other until Q: back to the Editing Options ("").
  std::string run();

 private:
  EditorContext& c_;
  FoodRoutines foodRoutines_;
};

}  // namespace tov2::dbedit
