// The U.S.RDA protein menu: its two value sets, low and high quality protein,
// share one set of values in memory, so the set opened second starts from
// the values last entered.
#pragma once

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class ProteinMenu {
 public:
  explicit ProteinMenu(EditorContext& c) : c_(c) {}
  // Until Q: back to the standards menu.
  Stage run();

 private:
  void draw();
  void heading();
  Edit editSet();

  EditorContext& c_;
  int selection_ = 1;
  int protein_ = 1;  // 1 low, 2 high quality protein
  StandardValueSet values_{};
};

}  // namespace tov2::stdedit
