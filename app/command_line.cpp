#include "app/command_line.h"

#include <algorithm>

#include "common/drives.h"
#include "common/screen_routines.h"
#include "common/settings.h"

namespace tov2 {
namespace {

// "A:", "b:" or "B": the drive letter in upper case; anything else is refused
// with the drives there are.
char driveOf(const std::string& text) {
  std::string d = upperCase(text);
  if ((d.size() == 1 || (d.size() == 2 && d[1] == ':')) && (d[0] == 'A' || d[0] == 'B')) return d[0];
  throw UsageError("there is no drive " + text + " (the drives are A: and B:)");
}

}  // namespace

std::string usageText() {
  return "usage: tov2 [--workspace DIR] [--insert A:=DISK] [--eject B:] [--diet FILE] [PROGRAM]\n"
         "       tov2 --help\n"
         "\n"
         "Starts TOV2 at the master menu, or at PROGRAM with a fresh shared block.\n"
         "  --workspace DIR  the workspace (default: $TOV2_WORKSPACE, else ./workspace)\n"
         "  --insert A:=DISK puts a disk of the workspace into drive A: or B:\n"
         "  --eject B:       takes the disk out of a drive\n"
         "  --diet FILE      starts the diet analysis with the diet record FILE loaded;\n"
         "                   a whole analysis goes straight on to the printouts\n"
         "\n"
         "Settings (DIR/settings, lines of \"key = value\"):\n" +
         settingsHelp();
}

void applyDriveBay(Drives& drives, const CommandLine& command) {
  for (const auto& [drive, disk] : command.bay) {
    if (disk.empty()) {
      drives.eject(drive);
      continue;
    }
    std::vector<std::string> disks = drives.disks();
    if (std::find(disks.begin(), disks.end(), disk) == disks.end()) {
      std::string have;
      for (const auto& d : disks) have += (have.empty() ? "" : ", ") + d;
      throw UsageError("the workspace has no disk " + disk + " (its disks: " + have + ")");
    }
    drives.insert(drive, disk);
  }
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      c.help = true;
    } else if (arg == "--workspace") {
      c.workspace = value();
      if (c.workspace.empty()) throw UsageError("--workspace needs a folder");
    } else if (arg == "--insert") {
      std::string v = value();
      auto eq = v.find('=');
      if (eq == std::string::npos || eq + 1 == v.size()) {
        throw UsageError("--insert takes DRIVE:=DISK, not " + v);
      }
      c.bay.emplace_back(driveOf(v.substr(0, eq)), upperCase(v.substr(eq + 1)));
    } else if (arg == "--eject") {
      c.bay.emplace_back(driveOf(value()), "");
    } else if (arg == "--diet") {
      c.diet = value();
      if (c.diet.empty()) throw UsageError("--diet needs a file");
    } else if (!arg.empty() && arg[0] != '-') {
      c.first = upperCase(arg);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (!c.diet.empty()) {
    if (c.first != "START" && c.first != "ANALYSIS") {
      throw UsageError("--diet starts ANALYSIS, not " + c.first);
    }
    c.first = "ANALYSIS";
  }
  return c;
}

}  // namespace tov2
