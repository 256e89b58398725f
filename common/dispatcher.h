// Starts programs by name, one after another, until one ends the system.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/program.h"

namespace tov2 {

using ProgramFactory = std::function<std::unique_ptr<Program>(Machine&)>;

class Registry {
 public:
  void add(const std::string& name, ProgramFactory factory) { factories_[name] = std::move(factory); }
  const ProgramFactory* find(const std::string& name) const;

 private:
  std::map<std::string, ProgramFactory> factories_;
};

// Runs `first`, then each program the previous one names. A name that has no
// program yet shows a notice and goes back to START with the shared block as
// it stands; a disk or printer failure that no program caught does the same.
// Returns when a program ends the system (or START itself is missing).
void runSystem(Machine& machine, const Registry& registry, std::string first);

}  // namespace tov2
