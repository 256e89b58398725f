// Runs a command of the user's settings (a printer command, a viewer) by
// /bin/sh -c, as written, away from the terminal: its standard input is fed
// from memory, its standard output is discarded, its standard error is
// captured. The run ends when the command itself exits, on its exit status,
// whatever it left running in the background. It runs in a process group of
// its own, so a time-out ends the command and what it started in that group.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tov2 {

struct ShellCommandResult {
  enum class Outcome { kFinished, kNotStarted, kTimedOut };
  Outcome outcome = Outcome::kNotStarted;
  // The exit status when finished (128 + n when ended by signal n).
  int exitStatus = -1;
  // The first non-blank line of the standard error (or why it could not be
  // started), for a message.
  std::string firstErrorLine;

  bool succeeded() const { return outcome == Outcome::kFinished && exitStatus == 0; }
};

// Runs `command` with `input` on its standard input and waits at most
// `timeOut` for it to end (killing it then). `arguments` become "$1", "$2"...
// of the command, so a file name never passes through the shell's parsing.
ShellCommandResult runShellCommand(const std::string& command, const std::string& input,
                                   std::chrono::milliseconds timeOut,
                                   const std::vector<std::string>& arguments = {});

}  // namespace tov2
