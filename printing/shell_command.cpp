#include "printing/shell_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace tov2 {
namespace {

using Clock = std::chrono::steady_clock;

// The standard error kept for the message: its start is what tells.
constexpr size_t kErrorBytesKept = 4096;

class Fd {
 public:
  Fd() = default;
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

bool makePipe(Fd& readEnd, Fd& writeEnd) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd.reset(fds[0]);
  writeEnd.reset(fds[1]);
  return true;
}

std::string firstLine(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) return line;
    start = end + 1;
  }
  return "";
}

// Milliseconds left until the deadline, at least 1 while any is left.
int millisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

ShellCommandResult notStarted(int error) {
  ShellCommandResult r;
  r.outcome = ShellCommandResult::Outcome::kNotStarted;
  r.firstErrorLine = std::string("cannot start /bin/sh: ") + std::strerror(error);
  return r;
}

// Starts /bin/sh -c command with the pipe ends as its standard input and
// error, in its own process group, with the signals a terminal program
// changes put back to their defaults. Returns 0 or an errno value.
int spawnShell(pid_t& pid, const std::string& command, const std::vector<std::string>& arguments,
               int inputFd, int errorFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errorFd, 2);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD}) {
    sigaddset(&defaults, sig);
  }
  sigset_t noMask;
  sigemptyset(&noMask);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &noMask);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<std::string> words = {"/bin/sh", "-c", command, "sh"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int error = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return error;
}

}  // namespace

ShellCommandResult runShellCommand(const std::string& command, const std::string& input,
                                   std::chrono::milliseconds timeOut,
                                   const std::vector<std::string>& arguments) {
  // A command that stops reading must not end TOV2 by SIGPIPE: the failed
  // write is seen as EPIPE instead.
  static const bool pipeSignalIgnored = [] { return ::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
  (void)pipeSignalIgnored;

  Fd inputRead, inputWrite, errorRead, errorWrite;
  if (!makePipe(inputRead, inputWrite) || !makePipe(errorRead, errorWrite))
    return notStarted(errno);
  pid_t pid = 0;
  if (int error = spawnShell(pid, command, arguments, inputRead.get(), errorWrite.get())) {
    return notStarted(error);
  }
  inputRead.close();
  errorWrite.close();
  ::fcntl(inputWrite.get(), F_SETFL, ::fcntl(inputWrite.get(), F_GETFL) | O_NONBLOCK);

  ::fcntl(errorRead.get(), F_SETFL, ::fcntl(errorRead.get(), F_GETFL) | O_NONBLOCK);
  // Readable once the command has exited; without it (an old kernel) the
  // command is looked at every few milliseconds.
  Fd exited;
  exited.reset(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));

  const Clock::time_point deadline = Clock::now() + timeOut;
  std::string errors;
  auto keepErrors = [&](const char* bytes, size_t n) {
    errors.append(bytes, std::min(n, kErrorBytesKept - std::min(kErrorBytesKept, errors.size())));
  };
  size_t written = 0;
  if (input.empty()) inputWrite.close();
  bool timedOut = false;
  int status = 0;

  // Feed the input and drain the standard error together, so that neither
  // side can stall the other, until the command itself exits. What it left
  // running (a background child still holding the standard error, one that
  // left the process group) is no part of the job.
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      status = 0;
      break;
    }
    const int left = millisecondsLeft(deadline);
    if (left == 0) {
      timedOut = true;
      break;
    }
    pollfd fds[3];
    int n = 0;
    int inputSlot = -1, errorSlot = -1;
    if (inputWrite.open()) {
      inputSlot = n;
      fds[n++] = {inputWrite.get(), POLLOUT, 0};
    }
    if (errorRead.open()) {
      errorSlot = n;
      fds[n++] = {errorRead.get(), POLLIN, 0};
    }
    if (exited.open()) fds[n++] = {exited.get(), POLLIN, 0};
    if (::poll(fds, static_cast<nfds_t>(n), exited.open() ? left : std::min(left, 10)) < 0) {
      if (errno == EINTR) continue;
      timedOut = true;  // cannot watch the command: end it rather than hang
      break;
    }
    if (inputSlot >= 0 && fds[inputSlot].revents != 0) {
      ssize_t w = ::write(inputWrite.get(), input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
      // The command has stopped reading (EPIPE) or all is written.
      if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
        inputWrite.close();
    }
    if (errorSlot >= 0 && fds[errorSlot].revents != 0) {
      char buffer[1024];
      ssize_t r = ::read(errorRead.get(), buffer, sizeof buffer);
      if (r > 0) {
        keepErrors(buffer, static_cast<size_t>(r));
      } else if (r == 0 || (errno != EAGAIN && errno != EINTR)) {
        errorRead.close();
      }
    }
  }
  // What the command wrote before it exited is in the pipe already; what
  // is left running may write on, and is not waited for.
  for (int reads = 0; errorRead.open() && !timedOut && reads < 64; ++reads) {
    char buffer[1024];
    ssize_t r = ::read(errorRead.get(), buffer, sizeof buffer);
    if (r <= 0) break;
    keepErrors(buffer, static_cast<size_t>(r));
  }

  ShellCommandResult result;
  result.firstErrorLine = firstLine(errors);
  if (timedOut) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.outcome = ShellCommandResult::Outcome::kTimedOut;
    return result;
  }
  result.outcome = ShellCommandResult::Outcome::kFinished;
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.exitStatus = 128 + WTERMSIG(status);
  }
  return result;
}

}  // namespace tov2
