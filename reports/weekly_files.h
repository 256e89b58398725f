// The weekly files, proceed options 6 and 7: this day's totals stored as
// the next record of a data file of the user's naming on a user disk in the
// program drive, and the weekly printout of the days chosen from such a file.
#pragma once

#include <cstdint>
#include <string>

#include "reports/report_context.h"

namespace tov2::reports {

class WeeklyFiles {
 public:
  explicit WeeklyFiles(ReportContext& c) : c_(c) {}
  void storeDay();     // option 6
  void printWeekly();  // option 7

 private:
  // The option's menu text on row 3 from `col`, framed by "<" and ">".
  void optionHeading(int option, int col);
  int dayCountToStore(const std::string& name, const std::string& file);
  int chooseDays(const std::string& name, int16_t days);

  ReportContext& c_;
};

}  // namespace tov2::reports
