// The group menu: the five groups with their subgroup counts; the group
// chosen is the one whose subgroup is edited next.
#pragma once

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class GroupMenu {
 public:
  // `group` receives the number of the group chosen.
  GroupMenu(EditorContext& c, int& group) : c_(c), group_(group) {}
  // To the choice of a subgroup, or (Q) back to the standards menu.
  Stage run();

 private:
  void draw();

  EditorContext& c_;
  int& group_;
};

}  // namespace tov2::stdedit
