// The client printout hand-off at the end of the printout run: CPFILE, then
// the client printout program or the proceed options.
#pragma once

#include <string>

#include "reports/report_context.h"

namespace tov2::reports {

class ClientPrintoutHandOff {
 public:
  explicit ClientPrintoutHandOff(ReportContext& c) : c_(c) {}
  // The next program: ADVICE, or what the proceed options start.
  std::string run();

 private:
  // Whether the analysis job holds a printout of its own.
  bool analysisPrinted() const;

  ReportContext& c_;
};

}  // namespace tov2::reports
