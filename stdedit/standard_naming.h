// The naming of the fifth, user-defined standard: the name is typed, shown,
// and typed again until the user keeps it.
#pragma once

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class StandardNaming {
 public:
  explicit StandardNaming(EditorContext& c) : c_(c) {}
  // The name goes into the context; Q goes back to the standards menu.
  Stage run();

 private:
  EditorContext& c_;
};

}  // namespace tov2::stdedit
