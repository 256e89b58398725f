// CPU time of one headless REPORTS run: a 40-food analysis of the 24 seed
// nutrients with the spreadsheet and the graphic printout selected, the
// printer in memory. Reports the time per run and the bytes printed; the
// goal is under 5 ms a run.
//
//   build/bench/reports_run [runs]
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "common/keys.h"
#include "reports/report_writer.h"
#include "tests/support/analysis_fixture.h"

namespace {

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tov2;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
  testing::TestMachine t;
  t.shared.colourSet = 7;
  AnalysisBlock& a = testing::fillAnalysis(t);
  for (int k = 0; k < AnalysisBlock::kMaxFoods; ++k) {
    const float code = static_cast<float>(1 + 97 * k);
    std::vector<float> values;
    for (int n = 1; n <= 24; ++n) values.push_back(n % 7 == 0 ? -1.0f : 1.5f * static_cast<float>(n + k));
    testing::storeFood(t, "DISK2", code,
                       testing::foodRecord("FOOD NUMBER " + std::to_string(k + 1), "1 CUP",
                                           0.25f * static_cast<float>(k % 5) - 0.25f, values));
    testing::addFood(a, code, 1.0f + static_cast<float>(k % 3) * 0.5f, "L");
  }
  const AnalysisBlock prepared = a;

  double total = 0.0;
  size_t bytes = 0;
  for (int r = 0; r < runs; ++r) {
    t.shared.analysis = prepared;
    t.shared.modeCode = 0;
    t.port->clearOutput();
    t.keys.key("1").key("3").key(key::kEnter).key("8").key(key::kEnter);
    const double start = cpuSeconds();
    reports::ReportWriter writer(t.machine);
    const std::string next = writer.run();
    total += cpuSeconds() - start;
    if (next != "START") {
      std::fprintf(stderr, "run %d ended in %s\n", r, next.c_str());
      return 1;
    }
    bytes = t.port->output().size();
  }
  const double perRun = total / runs * 1e3;
  std::printf("REPORTS run, 40 foods, 24 nutrients, spreadsheet and graphic: %.3f ms CPU a run "
              "(%d runs), %zu bytes printed\n",
              perRun, runs, bytes);
  return perRun < 5.0 ? 0 : 1;
}
