// Starts programs by name, one after another, until one ends the system.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "system/program.h"

namespace tov2 {

using ProgramFactory = std::function<std::unique_ptr<Program>(Machine&)>;

class Registry {
 public:
  void add(const std::string& name, ProgramFactory factory) {
    factories_[name] = std::move(factory);
  }
  const ProgramFactory* find(const std::string& name) const;
  // Every registered name, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ProgramFactory> factories_;
};

// True for a program that works on the analysis block as the analysis front
// end left it, and so cannot start on a block whose arrays were never created.
bool needsAnalysisBlock(const std::string& program);

// Runs `first`, then each program the previous one names. Whatever goes wrong
// in a program other than START ends in a notice in the system's style (no
// exception text) and a return to START with the shared block as it stands:
// a name with no program, a program that needs the analysis block on a block
// without one, a disk, printer or data failure no program caught, any other
// error. Nothing on disk is touched on that path. Returns when a program ends
// the system; a failure of START itself, and InputEnded, are thrown on.
//
// `onFailure`, when given, hears of every failure that escaped a program
// before its notice is shown (the fuzzer counts them).
// A notice of the host's before the first screen (what the start found and
// did, "tov2: ..." as standard error has it): shown in the system's upper
// case from row 5, broken between words at 80 columns; RETURN goes on.
void startNotice(Machine& machine, const std::string& text);

using FailureObserver = std::function<void(const std::string& program, std::exception_ptr failure)>;
void runSystem(Machine& machine, const Registry& registry, std::string first,
               const FailureObserver& onFailure = {});

}  // namespace tov2
