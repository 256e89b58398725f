// Time of one headless REPORTS run, wall and CPU: a 40-food analysis of the
// 24 seed nutrients with the spreadsheet and the graphic printout selected,
// the printer in memory. The goal is a median under 5 ms wall a run.
//
//   build/bench/reports_run [runs]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/figure.h"
#include "reports/report_writer.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"

int main(int argc, char** argv) {
  using namespace tov2;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
  testing::TestMachine t;
  t.shared.colourSet = 7;
  AnalysisBlock& a = testing::fillAnalysis(t);
  for (int k = 0; k < AnalysisBlock::kMaxFoods; ++k) {
    const float code = static_cast<float>(1 + 97 * k);
    std::vector<float> values;
    for (int n = 1; n <= 24; ++n)
      values.push_back(n % 7 == 0 ? -1.0f : 1.5f * static_cast<float>(n + k));
    testing::storeFood(t, "DISK2", code,
                       testing::foodRecord("FOOD NUMBER " + std::to_string(k + 1), "1 CUP",
                                           0.25f * static_cast<float>(k % 5) - 0.25f, values));
    testing::addFood(a, code, 1.0f + static_cast<float>(k % 3) * 0.5f, "L");
  }
  const AnalysisBlock prepared = a;

  std::vector<bench::Times> times;
  size_t bytes = 0;
  for (int r = 0; r < runs; ++r) {
    t.shared.analysis = prepared;
    t.shared.modeCode = 0;
    t.port->clearOutput();
    t.keys.key("1").key("3").key(key::kEnter).key("8").key(key::kEnter);
    bench::Stopwatch watch;
    reports::ReportWriter writer(t.machine);
    const std::string next = writer.run();
    times.push_back(watch.elapsed());
    if (next != "START") {
      std::fprintf(stderr, "run %d ended in %s\n", r, next.c_str());
      return 1;
    }
    bytes = t.port->output().size();
  }
  std::printf("REPORTS run: %zu bytes printed a run\n", bytes);
  bench::printTimedFigure("REPORTS run, 40 foods, spreadsheet and graphic", times, 5.0);
  return 0;
}
