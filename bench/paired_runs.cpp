// paired_runs WHAT wall|cpu GOAL RUNS PREPARE_A COMMAND_A PREPARE_B COMMAND_B:
// times COMMAND_A against COMMAND_B as whole processes, in turns (A first in
// one round, B first in the next) after one untimed run of each, and prints
// the median of each and the figure of their paired ratio, whose goal is a
// median of at most GOAL of the wall or CPU ratios. Each PREPARE (a shell
// command, "" for none) runs untimed before each run of its command; the
// commands are split into words as the shell does and run without one, their
// output thrown away. Exit status 1 when a command fails.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wordexp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/figure.h"

namespace {

using tov2::bench::Times;

// One run of the command; false when it could not run or failed.
bool run(const std::string& command, Times& times) {
  wordexp_t words{};
  if (wordexp(command.c_str(), &words, WRDE_NOCMD) != 0 || words.we_wordc == 0) return false;
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execvp(words.we_wordv[0], words.we_wordv);
    ::_exit(127);
  }
  wordfree(&words);
  if (pid < 0) return false;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
  };
  times.wall =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  times.cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool prepareAndRun(const std::string& prepare, const std::string& command, Times& times) {
  if (!prepare.empty() && std::system(prepare.c_str()) != 0) return false;
  return run(command, times);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr,
                 "usage: paired_runs WHAT wall|cpu GOAL RUNS PREPARE_A COMMAND_A PREPARE_B "
                 "COMMAND_B\n");
    return 2;
  }
  const std::string what = argv[1];
  const bool byCpu = std::string(argv[2]) == "cpu";
  const double goal = std::atof(argv[3]);
  const int runs = std::max(1, std::atoi(argv[4]));
  const std::string prepare[2] = {argv[5], argv[7]}, command[2] = {argv[6], argv[8]};
  std::vector<Times> times[2];
  for (int r = -1; r < runs; ++r) {
    for (int turn = 0; turn < 2; ++turn) {
      const int side = (r % 2 == 0) == (turn == 0) ? 0 : 1;
      Times t;
      if (!prepareAndRun(prepare[side], command[side], t)) {
        std::fprintf(stderr, "paired_runs: failed: %s\n", command[side].c_str());
        return 1;
      }
      if (r >= 0) times[side].push_back(t);
    }
  }
  for (int side = 0; side < 2; ++side) {
    std::vector<double> wall, cpu;
    for (const Times& t : times[side]) {
      wall.push_back(t.wall);
      cpu.push_back(t.cpu);
    }
    std::printf("%s: median %.2f ms wall, %.2f ms CPU over %d runs: %s\n",
                side == 0 ? "A" : "B (yardstick)", tov2::bench::spreadOf(wall).median,
                tov2::bench::spreadOf(cpu).median, runs, command[side].c_str());
  }
  tov2::bench::printRatioFigure(what, times[0], times[1], goal,
                                byCpu ? tov2::bench::RatioOf::kCpu : tov2::bench::RatioOf::kWall);
  return 0;
}
