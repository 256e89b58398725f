// The figures of the benchmarks: times of rounds (wall and CPU), their median
// and spread, and the one line per figure that `make bench` gathers into its
// closing table (bench/run.sh). A benchmark prints its own details as it
// likes and one figure line for each goal:
//
//   figure<TAB>what<TAB>goal<TAB>median<TAB>spread<TAB>met | NOT MET | -
//
// The same line comes from bash through bench/figure.bash.
#pragma once

#include <string>
#include <vector>

namespace tov2::bench {

// Wall and CPU (user and system of this process) time of one round, in
// milliseconds.
struct Times {
  double wall = 0.0;
  double cpu = 0.0;
};

class Stopwatch {
 public:
  Stopwatch() { restart(); }
  void restart();
  Times elapsed() const;

 private:
  double wall0_ = 0.0, cpu0_ = 0.0;
};

// The median of the values, and their lowest and highest.
struct Spread {
  double median = 0.0, low = 0.0, high = 0.0;
};
Spread spreadOf(std::vector<double> values);

// One line of the closing table. `met`: "met", "NOT MET", or "-" for a
// figure without a goal.
void printFigure(const std::string& what, const std::string& goal, const std::string& median,
                 const std::string& spread, const std::string& met);

// A timed figure from its rounds, in milliseconds: the median of the wall
// times and of the CPU times, the spread of the wall times. The goal (when
// above 0) is a wall median below goalMs. Returns whether it is met.
bool printTimedFigure(const std::string& what, const std::vector<Times>& rounds,
                      double goalMs = 0.0);

// A paired ratio: round i of `a` over round i of `b`, both of the same work
// in one process; the median and spread of the wall ratios, the CPU ratio's
// median beside it. The goal (when above 0) is a median of at most `atMost`
// of the wall ratios, or of the CPU ratios (`of` kCpu; their spread then
// shown). Returns whether it is met.
enum class RatioOf { kWall, kCpu };
bool printRatioFigure(const std::string& what, const std::vector<Times>& a,
                      const std::vector<Times>& b, double atMost = 0.0,
                      RatioOf of = RatioOf::kWall);

}  // namespace tov2::bench
