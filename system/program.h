// The system layer, the highest of the shared code: the program and its
// machine, the dispatcher, the settings, the diet records and export files,
// the disk probes and disk requests.
//
// A program of the system and the machine it runs on. A program is started by
// name, runs its screens, and returns the name of the program to start next
// (empty: the system ends). Its working arrays are its members, so ending it
// releases them. It reaches the user, the disks and the printer only through
// the Machine, which is what lets every program run headless under test.
#pragma once

#include <string>

#include "disks/drives.h"
#include "handover/shared_block.h"
#include "printing/printer.h"
#include "system/diet_records.h"
#include "system/export_files.h"
#include "system/settings.h"
#include "terminal/clock.h"
#include "terminal/console.h"

namespace tov2 {

// The settings are read once, when the system starts; the diet records are
// the workspace's, beside the disks.
struct Machine {
  Console& console;
  Printer& printer;
  Drives& drives;
  Clock& clock;
  SharedBlock& shared;
  const Settings& settings;
  DietRecords& diets;
  ExportFiles& exports;
};

class Program {
 public:
  explicit Program(Machine& machine) : m_(machine) {}
  virtual ~Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  virtual std::string run() = 0;

 protected:
  Machine& m_;
  Screen& screen() { return m_.console.screen(); }
};

}  // namespace tov2
