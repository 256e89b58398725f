// The food loop of the printout run: every food of the list read from its
// data disk, taken into the totals and, with the spreadsheet, printed.
#pragma once

#include "reports/report_context.h"

namespace tov2::reports {

class FoodLoop {
 public:
  explicit FoodLoop(ReportContext& c) : c_(c) {}
  void run();

 private:
  ReportContext& c_;
};

}  // namespace tov2::reports
