// The choice of a subgroup of the group chosen in the group menu, its
// maximum age (groups 1 to 3), and the value entry of the subgroup.
#pragma once

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class SubgroupEntry {
 public:
  SubgroupEntry(EditorContext& c, int group) : c_(c), group_(group) {}
  // Back to the group menu once a subgroup is stored or on Q.
  Stage run();

 private:
  void groupBar() { c_.groupBar(group_); }
  void subgroupBar() { c_.subgroupBar(group_, subgroup_); }
  bool askMaximumAge();
  Edit editSubgroup();

  EditorContext& c_;
  const int group_;
  int subgroup_ = 1;
  float firstItem_ = 0;  // maximum age, or the value kind of groups 4 and 5
  StandardValueSet values_{};
};

}  // namespace tov2::stdedit
