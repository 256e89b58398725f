// Multiple-day averaging, proceed options 1, 3 and 4: this day stored in
// AVFILE on the program drive, the averaged printout of the stored days, and
// the clearing that starts a new series.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/averaging_series.h"
#include "reports/report_context.h"

namespace tov2::reports {

class MultipleDayAveraging {
 public:
  explicit MultipleDayAveraging(ReportContext& c) : c_(c) {}
  void store();          // option 1
  void printAverages();  // option 3
  void clear();          // option 4

 private:
  bool sameClientOrAdded(const std::string& client, int nutrients);
  void print(int16_t days, const AveragedDays& averaged);

  ReportContext& c_;
  std::vector<float> averages_;  // nutrients 1 to N as elements 1 to N
};

}  // namespace tov2::reports
