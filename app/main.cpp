// tov2 [--workspace DIR] [--insert A:=DISK] [--eject B:] [PROGRAM]
//
// Starts the system at the master menu (or at the named program, with a fresh
// shared block) in the terminal. --insert and --eject change the drive bay
// before the start and are remembered in the workspace.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/registry.h"
#include "app/workspace.h"
#include "common/curses_terminal.h"
#include "common/screen_routines.h"
#include "common/settings.h"

using namespace tov2;

namespace {

int usage() {
  std::cerr << "usage: tov2 [--workspace DIR] [--insert A:=DISK] [--eject B:] [PROGRAM]\n";
  return 2;
}

std::unique_ptr<PrinterPort> printerPort(const Settings& settings,
                                         const std::filesystem::path& workspace) {
  if (settings.printer == "command") {
    return std::make_unique<CommandPrinterPort>(settings.printerCommand,
                                                std::chrono::seconds(settings.printerTimeout));
  }
  return std::make_unique<FilePrinterPort>((workspace / settings.printerFile).string());
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path workspace = defaultWorkspace();
  std::string first = "START";
  std::vector<std::pair<char, std::string>> inserts;  // disk "" = eject
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--workspace" && i + 1 < argc) {
      workspace = argv[++i];
    } else if (arg == "--insert" && i + 1 < argc) {
      std::string v = argv[++i];
      if (v.size() < 4 || v[1] != ':' || v[2] != '=') return usage();
      inserts.emplace_back(v[0], v.substr(3));
    } else if (arg == "--eject" && i + 1 < argc) {
      std::string v = argv[++i];
      if (v.empty()) return usage();
      inserts.emplace_back(v[0], "");
    } else if (!arg.empty() && arg[0] != '-') {
      first = upperCase(arg);
    } else {
      return usage();
    }
  }

  try {
    ensureWorkspace(workspace);
    Drives drives(workspace);
    for (auto& [drive, disk] : inserts) {
      if (disk.empty()) {
        drives.eject(drive);
      } else {
        drives.insert(drive, disk);
      }
    }
    Settings settings = Settings::load(workspace / "settings");
    drives.setDiskChanger(settings.diskChanger);
    SharedBlock shared;
    shared.colourSet = static_cast<int16_t>(settings.colourSet);
    Printer printer(printerPort(settings, workspace));
    RealClock clock;
    CursesTerminal terminal(drives);
    Console console(terminal, clock);
    Machine machine{console, printer, drives, clock, shared};
    runSystem(machine, systemRegistry(), first);
  } catch (const DiskError& e) {
    std::cerr << "** " << upperCase(describe(e.kind())) << " - " << e.file() << " **\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "** TOV2 STOPPED: " << e.what() << " **\n";
    return 1;
  }
  return 0;
}
