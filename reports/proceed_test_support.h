// Tests of the proceed options: REPORTS started as on the return from the
// client printout (mode -69), so it opens the proceed options at once, over
// an analysis block filled by the shared fixture.
#pragma once

#include <string>

#include "reports/report_writer.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"

namespace tov2::reports::testing {

struct ProceedOptionsRun {
  tov2::testing::TestMachine t;
  AnalysisBlock& a = tov2::testing::fillAnalysis(t);

  ProceedOptionsRun() {
    // As the printout run leaves the block: no calorie standard.
    a.standardValues(1) = -1;
    a.recommendedCalories = 2000;
  }
  // Highlights option k and runs it.
  ProceedOptionsRun& option(int k) {
    t.keys.key(std::to_string(k)).key(key::kEnter);
    return *this;
  }
  // Runs REPORTS through the keys scripted so far, then option 8; returns
  // the program it starts.
  std::string run() {
    option(8);
    t.shared.modeCode = -69;
    ReportWriter reports(t.machine);
    return reports.run();
  }
  // The text on `row` while the pause of `steps` runs.
  void watchPause(int steps, int row, std::string& shown) {
    t.clock.onPause = [this, steps, row, &shown](int s) {
      if (s == steps) shown = t.row(row);
    };
  }
};

}  // namespace tov2::reports::testing
