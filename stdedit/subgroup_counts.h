// The subgroup count entry of standards 2 to 5: how many subgroups each of
// the five groups has, and whether the pregnancy and lactating subgroups hold
// adjustment or direct values. The counts go into the context, where they
// stay until a subgroup is stored.
#pragma once

#include <string>
#include <vector>

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class SubgroupCounts {
 public:
  explicit SubgroupCounts(EditorContext& c) : c_(c) {}
  // To the group menu, or (Q) back to the standards menu.
  Stage run();

 private:
  void showExplanation(const std::vector<std::string>& texts);
  bool askCount(int row, const std::string& question, int16_t& count, int most);
  int16_t askValueKind(int row);

  EditorContext& c_;
};

}  // namespace tov2::stdedit
