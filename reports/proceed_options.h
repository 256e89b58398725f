// The proceed options: the menu of what follows a run (storing for
// averaging, another analysis, the averages, clearing them, storing as a
// food item, the weekly files, the exit), its help page, and options 2 and
// 8, which leave REPORTS.
#pragma once

#include <string>

#include "reports/report_context.h"

namespace tov2::reports {

// The text of proceed option 1 to 8 on its menu.
const std::string& proceedItemText(int option);

class ProceedOptions {
 public:
  explicit ProceedOptions(ReportContext& c) : c_(c) {}
  // Runs the options chosen until one leaves; returns the next program.
  std::string run();

 private:
  void draw();
  void drawItems(int current);
  void help();
  std::string anotherAnalysis();
  std::string exitToMasterOptions();

  ReportContext& c_;
};

}  // namespace tov2::reports
