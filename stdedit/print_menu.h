// The print menu: the standard to print, its status line while it prints,
// and what went wrong when it could not be printed.
#pragma once

#include <cstdint>
#include <string>

#include "stdedit/editor_context.h"

namespace tov2::stdedit {

class PrintMenu {
 public:
  explicit PrintMenu(EditorContext& c) : c_(c) {}
  // Until Q: back to the standards menu.
  Stage run();

 private:
  void draw();
  void showPrintingStatus();
  void print(int16_t standard);

  EditorContext& c_;
  int selection_ = 1;
  // The status line of a printout, shown again after a printer fault.
  std::string printingStatus_;
  int printingStatusRow_ = 5;
};

}  // namespace tov2::stdedit
