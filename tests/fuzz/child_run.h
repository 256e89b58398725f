// One fuzz run in a child process of its own, so that a sanitizer report, a
// crash or a hang fails that one run and the others still run.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace tov2::fuzz {

struct ChildRun {
  bool passed = false;
  std::string line;  // the run's report line, or why it failed
};

// Runs `work` (its result: passed, and its report line) in a child. A child
// that dies fails with how it ended; one that has not ended within `limit`
// (a reader that loops) is killed and fails with "<what>: failed, no end
// within N s".
ChildRun runInChild(const std::string& what, std::chrono::seconds limit,
                    const std::function<std::pair<bool, std::string>()>& work);

}  // namespace tov2::fuzz
