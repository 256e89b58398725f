/*
 * Times rounds by wall and process CPU clock, reduces them to median and range, and prints one
 * tab-separated line per figure. Both goal printers split their rounds into wall and CPU lists,
 * pass each through spreadOf and end in printFigure. The only state is the pair of start readings
 * inside a Stopwatch.
 */
#include "bench/figure.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace tov2::bench {
namespace {

double clockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Patterns with fewer than three conversions are fine, as printf ignores surplus arguments; text
// beyond 127 characters is cut.
std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

// Three significant digits or so, whatever the size.
const char* patternFor(double v) {
  // For example, 300 prints as 300, 12.34 as 12.3 and 0.0456 as 0.046.
  return v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : v >= 1 ? "%.2f" : "%.3f";
}
std::string number(double v) { return format(patternFor(v), v); }

}  // namespace

void Stopwatch::restart() {
  wall0_ = clockMs(CLOCK_MONOTONIC);
  cpu0_ = clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

// Leaves the start readings alone, so repeated calls measure from the same restart.
Times Stopwatch::elapsed() const {
  return {clockMs(CLOCK_MONOTONIC) - wall0_, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0_};
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 2, 4, 9 gives 3. No
// values give zeros, since front and back need an element.
Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return {median, values.front(), values.back()};
}

void printFigure(const std::string& what, const std::string& goal, const std::string& median,
                 const std::string& spread, const std::string& met) {
  std::printf("figure\t%s\t%s\t%s\t%s\t%s\n", what.c_str(), goal.c_str(), median.c_str(),
              spread.c_str(), met.c_str());
  std::fflush(stdout);
}

bool printTimedFigure(const std::string& what, const std::vector<Times>& rounds, double goalMs) {
  std::vector<double> wall, cpu;
  for (const Times& t : rounds) {
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  const Spread w = spreadOf(wall), c = spreadOf(cpu);
  // Strict, unlike the ratio goal: a median equal to goalMs misses.
  const bool met = w.median < goalMs;
  printFigure(what + " (" + std::to_string(rounds.size()) + " rounds)",
              goalMs > 0 ? "< " + number(goalMs) + " ms wall" : "-",
              number(w.median) + " ms wall, " + number(c.median) + " ms CPU",
              number(w.low) + "-" + number(w.high) + " ms wall",
              goalMs > 0 ? (met ? "met" : "NOT MET") : "-");
  return goalMs <= 0 || met;
}

bool printRatioFigure(const std::string& what, const std::vector<Times>& a,
                      const std::vector<Times>& b, double atMost, RatioOf of) {
  std::vector<double> wall, cpu;
  // Dividing round by round lets a slowdown that hits both sides of a pair largely cancel; rounds
  // without a partner are dropped.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    wall.push_back(a[i].wall / b[i].wall);
    cpu.push_back(a[i].cpu / b[i].cpu);
  }
  const Spread w = spreadOf(wall), c = spreadOf(cpu);
  const bool byCpu = of == RatioOf::kCpu;
  const Spread& judged = byCpu ? c : w;
  const bool met = judged.median <= atMost;
  const char* kind = byCpu ? "CPU" : "wall";
  printFigure(what + " (paired, " + std::to_string(wall.size()) + " rounds)",
              atMost > 0 ? "<= " + format("%.2f", atMost) + " " + kind : "-",
              format("%.2f wall, %.2f CPU", w.median, c.median),
              format("%.2f-%.2f ", judged.low, judged.high) + kind,
              atMost > 0 ? (met ? "met" : "NOT MET") : "-");
  return atMost <= 0 || met;
}

}  // namespace tov2::bench
