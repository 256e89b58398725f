// The choice of a subgroup of the group chosen in the group menu, its
// maximum age (groups 1 to 3) or mother's maximum age (groups 4 and 5 of
// several subgroups), and the value entry of the subgroup.
#pragma once

#include <string>
#include <vector>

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
  bool askAge(const std::string& question, const std::vector<std::string>& help, bool noneAllowed,
              float& age);
  Edit editSubgroup();

  EditorContext& c_;
  const int group_;
  int subgroup_ = 1;
  float firstItem_ = 0;   // maximum age, or the value kind of groups 4 and 5
  float mothersAge_ = 0;  // groups 4 and 5: the oldest mother's age, 0 for none
  StandardValueSet values_{};
};

}  // namespace tov2::stdedit
