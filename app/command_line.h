// The command line of tov2:
//   tov2 [--workspace DIR] [--insert D:=DISK] [--eject D:] [--diet FILE] [PROGRAM]
//   tov2 [--workspace DIR] [--insert D:=DISK] [--eject D:] --diet FILE --print LIST
//   tov2 [--workspace DIR] --import-usda FOLDER [--max-foods N] [--replace]
//   tov2 [--workspace DIR] --import-ifct [--max-foods N] [--replace]
//   tov2 [--workspace DIR] --list-data
//   tov2 [--workspace DIR] --find WORDS...
//   tov2 --help
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tov2 {

struct CommandLine {
  bool help = false;
  std::filesystem::path workspace;  // empty: the default workspace
  std::string first = "START";      // the program to start at, upper case
  // Drive-bay changes in the order given: (drive, disk); disk "" ejects.
  std::vector<std::pair<char, std::string>> bay;
  // Data tasks that run instead of the system: an import of the USDA tables
  // in `importUsda`, the listing of the workspace's data.
  std::filesystem::path importUsda;
  bool importIfct = false;  // the Indian food composition tables, fetched by npm
  bool replace = false;     // an import may replace the foods of the workspace
  int maxFoods = 7000;      // foods an import stores at most, 1 to 8000
  bool listData = false;
  // The words of --find: the foods that hold them are listed.
  std::vector<std::string> find;
  // A diet record to start the analysis front end with (a file, or a name in
  // the workspace's diets/ folder, ".diet" optional); empty: none.
  std::filesystem::path diet;
  // --print: the analysis of `diet` and these printouts (selection menu
  // numbers 1 to 6) run without a terminal; `printing` with an empty list is
  // the run without printouts (only the CSV file).
  bool printing = false;
  std::vector<int> printouts;
};

// An option tov2 does not know, or one without its value.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

class Drives;

// Makes the drive-bay changes of the command line. Throws UsageError naming
// a disk the workspace does not have, with the disks it has.
void applyDriveBay(Drives& drives, const CommandLine& command);

// For the runs without screens (--list-data, --find, --print, the imports),
// which read the program disk's files in drive A: and have nobody to ask for
// TOV2 DISK 1: the disk changer puts it in when the drive holds another disk
// or none; otherwise UsageError says which disk to insert and how.
void needProgramDisk(Drives& drives);

// The usage text of --help: the command line, the programs that can be
// started by name, then the settings keys; no line is wider than 80 columns.
std::string usageText(const std::vector<std::string>& programs);

}  // namespace tov2
