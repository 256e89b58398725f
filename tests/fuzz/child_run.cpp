/*
 * Forks a child that does the work and sends its report line back through a pipe, while the parent
 * reads until the pipe closes or the time is up. The parent then kills an overdue child, reaps it,
 * and judges the run by exit status and report line together.
 */
#include "tests/fuzz/child_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tov2::fuzz {

ChildRun runInChild(const std::string& what, std::chrono::seconds limit,
                    const std::function<std::pair<bool, std::string>()>& work) {
  ChildRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.line = what + ": failed, no pipe for the child";
    return run;
  }
  // Text still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    auto [passed, line] = work();
    if (::write(fds[1], line.data(), line.size()) < 0) std::_Exit(4);
    // _Exit skips the exit handlers and static destructors the child inherited from the parent.
    std::_Exit(passed ? 0 : 1);
  }
  ::close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool overTime = false;
  std::string line;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      overTime = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    // The cap keeps the milliseconds within int; a limit of 1200 s gives at most 1200000 and
    // passes unchanged.
    int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1 << 30)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[4096];
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the write end is closed everywhere, which can show only because the parent closed
    // its own copy.
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  // This must come before waitpid, which would otherwise wait on a looping child without end.
  if (overTime) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.passed = !overTime && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (overTime) {
    run.line = what + ": failed, no end within " + std::to_string(limit.count()) + " s";
  } else if (line.empty()) {
    run.line = what + ": failed, the run ended with " +
               (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "status " + std::to_string(WEXITSTATUS(status)));
  } else {
    run.line = line;
  }
  return run;
}

}  // namespace tov2::fuzz
