// The standards menu: the standard to edit (1 to 5), the print menu, or back
// to the utility menu; and its help screen.
#pragma once

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class StandardsMenu {
 public:
  explicit StandardsMenu(EditorContext& c) : c_(c) {}
  // The chosen standard's number and (1 to 4) name go into the context.
  Stage run();

 private:
  void draw();
  void help();

  EditorContext& c_;
  int selection_ = 1;
};

}  // namespace tov2::stdedit
