// REPORTS, the output stage of a diet analysis: the printout selection, the
// printout run (food loop, comparison with the standard, the printouts, the
// hand-over files) and the proceed options. Started by the analysis front
// end; started with mode -69 (back from the client printout) it opens the
// proceed options at once.
//
// The computations are plain functions over the analysis block
// (computations.h); each printout prints through the run's PrintJob in a
// file of its own; each screen is an object over the ReportContext of one
// start, in a file named after it.
#pragma once

#include <string>

#include "reports/report_context.h"
#include "system/program.h"

namespace tov2::reports {

class ReportWriter : public Program {
 public:
  explicit ReportWriter(Machine& machine) : Program(machine), c_(machine) {}
  std::string run() override;

 private:
  ReportContext c_;
};

}  // namespace tov2::reports
