// Store this analysis as a food item, proceed option 5: the name and serving
// size of the new food, the number the totals are divided by to give one
// serving, and RFILE, which the data base editor adds to the data base.
#pragma once

#include <string>

#include "reports/report_context.h"

namespace tov2::reports {

class FoodItemStore {
 public:
  explicit FoodItemStore(ReportContext& c) : c_(c) {}
  void run();

 private:
  // A line typed after `prompt` at column 1 of `row`.
  std::string askLine(int row, const std::string& prompt);

  ReportContext& c_;
};

}  // namespace tov2::reports
