// The printout run: the fourteen steps in their fixed order, from the food
// loop and the comparison with the standard through the printouts selected
// and the files handed over, to the client printout hand-off.
#pragma once

#include <string>

#include "reports/report_context.h"

namespace tov2::reports {

class PrintoutRun {
 public:
  explicit PrintoutRun(ReportContext& c) : c_(c) {}
  // Returns the next program. Without printouts (`printing` false) no print
  // job is opened.
  std::string run(bool printing);

 private:
  void openJob();
  void writeTabularFile();   // step 11
  void sequencePrintouts();  // step 13

  ReportContext& c_;
  CalorieDistribution distribution_;
};

}  // namespace tov2::reports
