// tov2_fuzz [--keys N] [--files N] [--seed N] [--only NAME] [--plain]
//           [--time-limit SECONDS]: the long run of the fuzzers (--only: that
// program alone, no readers; --plain: random keys only, without the programs'
// key languages; --time-limit: what each program's or format's run may take,
// default 1200 s).
// Each program of the registry gets N random keys (half without faults,
// half with the drive and printer faults between them), each file format N
// damaged files; each program and each format runs in a child process of its
// own, so that a sanitizer report, a crash or a run past the time limit (a
// reader that loops) fails that one and the others still run. One line for each (keys or files
// tried, per second, the result), then "N passed, N failed" over them all.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/registry.h"
#include "tests/fuzz/child_run.h"
#include "tests/fuzz/key_fuzzer.h"
#include "tests/fuzz/reader_fuzzer.h"

using namespace tov2;
using namespace tov2::fuzz;

namespace {

std::string firstFailures(const std::vector<std::string>& failures) {
  std::string out;
  for (size_t i = 0; i < failures.size() && i < 3; ++i) out += "\n    " + failures[i];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  long keys = 1000000;
  long files = 100000;
  std::uint64_t seed = 1;
  std::string only;
  bool spoken = true;
  long timeLimit = 1200;
  for (int i = 1; i < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--plain") {
      spoken = false;
      --i;
    } else if (i + 1 >= argc) {
      std::fprintf(stderr, "tov2_fuzz: %s wants a value\n", arg.c_str());
      return 2;
    } else if (arg == "--keys") {
      keys = std::atol(argv[i + 1]);
    } else if (arg == "--files") {
      files = std::atol(argv[i + 1]);
    } else if (arg == "--seed") {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--only") {
      only = argv[i + 1];
    } else if (arg == "--time-limit") {
      timeLimit = std::atol(argv[i + 1]);
    } else {
      std::fprintf(stderr,
                   "usage: tov2_fuzz [--keys N] [--files N] [--seed N] [--only NAME] [--plain] "
                   "[--time-limit SECONDS]\n");
      return 2;
    }
  }
  // Each run in a child of its own, its line printed as it ends.
  auto inChild = [&](const std::string& what,
                     const std::function<std::pair<bool, std::string>()>& work) {
    ChildRun run = runInChild(what, std::chrono::seconds(timeLimit), work);
    std::printf("%s\n", run.line.c_str());
    std::fflush(stdout);
    return run.passed;
  };
  int passed = 0;
  int failed = 0;
  Registry registry = systemRegistry();
  for (const auto& program : registry.names()) {
    if (!only.empty() && program != only) continue;
    bool ok = inChild(program, [&]() -> std::pair<bool, std::string> {
      // Half the keys as a user would meet them, half with faults between.
      KeyFuzzResult total;
      for (bool chaos : {false, true}) {
        KeyFuzzOptions o;
        o.seed = seed + (chaos ? 1000 : 0);
        o.keys = keys / 2;
        o.chaos = chaos;
        o.spoken = spoken;
        KeyFuzzResult r = fuzzKeys(registry, program, o);
        total.keys += r.keys;
        total.seconds += r.seconds;
        total.handOvers += r.handOvers;
        total.filesRead += r.filesRead;
        total.printouts += r.printouts;
        for (auto& f : r.failures) total.failures.push_back((chaos ? "with faults: " : "") + f);
      }
      char line[256];
      std::snprintf(line, sizeof line,
                    "%-26s %9ld keys %9.0f keys/s %6ld programs %5ld printouts %5ld files read  %s",
                    program.c_str(), total.keys,
                    total.seconds > 0 ? static_cast<double>(total.keys) / total.seconds : 0.0,
                    total.handOvers, total.printouts, total.filesRead,
                    total.passed() ? "passed" : "FAILED");
      return {total.passed(), line + firstFailures(total.failures)};
    });
    ok ? ++passed : ++failed;
  }
  for (const auto& format : fileFormats()) {
    if (!only.empty()) break;
    bool ok = inChild(format.name, [&]() -> std::pair<bool, std::string> {
      ReaderFuzzResult r = fuzzReader(format, seed, files);
      char line[256];
      std::snprintf(line, sizeof line, "%-26s %9ld files %9.0f files/s  %s", format.name.c_str(),
                    r.files, r.seconds > 0 ? static_cast<double>(r.files) / r.seconds : 0.0,
                    r.passed() ? "passed" : "FAILED");
      return {r.passed(), line + firstFailures(r.failures)};
    });
    ok ? ++passed : ++failed;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
