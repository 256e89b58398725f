// The printout selection menu: the six printouts, each selected or not by
// its number, its help page, and the screen for a run without printouts.
#pragma once

#include "reports/report_context.h"

namespace tov2::reports {

class PrintoutMenu {
 public:
  explicit PrintoutMenu(ReportContext& c) : c_(c) {}
  // Sets the selection flags and the block's printouts-selected flag.
  // Returns true when printouts are to be printed, false for the run without
  // printouts ("C").
  bool run();

 private:
  void draw();
  void drawSelections();
  void help();
  bool noPrintoutsScreen();  // true: back to the menu; false: "C"

  ReportContext& c_;
};

}  // namespace tov2::reports
