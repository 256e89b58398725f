// A machine for program tests: a fresh workspace of its own (removed
// afterwards, in memory where the machine has a memory-backed folder) in drives that fail as a test
// sets, a scripted terminal, a clock that never waits and an in-memory printer whose faults a test
// can set.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "disks/faulty_drives.h"
#include "disks/host_drives.h"
#include "system/export_folder.h"
#include "system/program.h"
#include "terminal/scripted_terminal.h"

namespace tov2::testing {

class TestMachine {
 public:
  TestMachine();
  ~TestMachine();

  std::filesystem::path workspace;
  ScriptedTerminal keys;
  TestClock clock;
  Console console{keys, clock};
  TestPrinterPort* port;  // owned by printer
  Printer printer;
  HostDrives hostDrives;
  FaultyDrives drives{hostDrives};  // the host's, with the faults a test sets
  SharedBlock shared;
  Settings settings;  // the defaults; a test sets what it needs
  HostFolder diets;
  ExportFolder exports;
  Machine machine{console, printer, drives, clock, shared, settings, diets, exports};

  Screen& screen() { return console.screen(); }
  // Row r of the screen with trailing blanks removed.
  std::string row(int r) const;
  // Path of a file on a disk of the workspace, for checking its bytes.
  std::filesystem::path diskFile(const std::string& disk, const std::string& name) const;
  std::string fileBytes(const std::string& disk, const std::string& name) const;
};

// placed({{1, "NAME"}, {16, "(G)"}}): each text from its column (from 1),
// blanks between; a printed line, or a screen row as TestMachine::row gives
// it when nothing follows.
std::string placed(std::initializer_list<std::pair<int, std::string>> pieces);

// Runs a program until it names the next one, or until its key script runs
// out. Returns the next program's name, or "<script ran out>".
std::string runUntilHandOver(Program& program);

// Runs body(0) to body(count - 1) at the same time, each in a process of its
// own, and returns their exit statuses in that order: what the body returned,
// 255 when it threw, -1 when the process did not exit normally.
std::vector<int> runInProcesses(int count, const std::function<int(int)>& body);

}  // namespace tov2::testing
