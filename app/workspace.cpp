#include "app/workspace.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "disks/drives.h"
#include "disks/host_drives.h"
#include "disks/host_file.h"
#include "disks/staged_set.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "importers/food_filing.h"
#include "importers/food_set_details.h"
#include "importers/usda_food_file.h"
#include "rda/standard_extras.h"
#include "rda/standards.h"
#include "seed/standard_tables.h"
#include "system/settings.h"

namespace fs = std::filesystem;

namespace tov2 {

fs::path defaultWorkspace() {
  const char* env = std::getenv("TOV2_WORKSPACE");
  if (env && *env) return env;
  return "workspace";
}

fs::path linksFollowed(const fs::path& file) {
  std::error_code ec;
  fs::path target = fs::weakly_canonical(file, ec);
  return ec ? file : target;
}

namespace {

// The seed's list of disks to make as fresh data disks: "<disk> <file offset>"
// a line, "#" starting a comment.
std::vector<std::pair<std::string, int>> seedDataDisks(const fs::path& list) {
  std::vector<std::pair<std::string, int>> disks;
  std::string text;
  try {
    text = readHostFile(list);
  } catch (const HostFileError&) {
    return disks;
  }
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string disk;
    int offset = 0;
    if (words >> disk && disk[0] != '#' && words >> offset) disks.emplace_back(disk, offset);
  }
  return disks;
}

bool isThere(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

void syncFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot sync " + file.string());
  int failed = ::fsync(fd);
  ::close(fd);
  if (failed != 0) throw std::runtime_error("cannot sync " + file.string());
}

// True for a file of the program disk that the food set writes.
bool isFoodSetFile(const std::string& name) {
  if (name == kSpareNamesFile) return true;
  for (const Category& c : categoryTable()) {
    if (c.file == name) return true;
  }
  return false;
}

// The seed's disks into the staged disks folder: each disk of its data_disks
// list a fresh data disk, every file of its disks/ copied over, and an empty
// BLANK and USER disk; with `foods`, the data disks and the files that the
// food set makes are left to it. Each file written whole once.
void makeDisks(const fs::path& disks, const fs::path& seed, bool foods) {
  for (const auto& [disk, offset] : seedDataDisks(seed / "data_disks")) {
    if (foods && (offset == 0 || offset == kFilesPerDisk)) continue;
    fs::create_directories(disks / disk);
    for (const DiskFile& f : dataDiskFiles(offset, {}, kMaxNutrients))
      writeHostFile(disks / disk / f.name, f.bytes);
  }
  for (const auto& disk : fs::directory_iterator(seed / "disks")) {
    fs::create_directories(disks / disk.path().filename());
    for (const auto& file : fs::directory_iterator(disk.path())) {
      if (foods && isFoodSetFile(file.path().filename().string())) continue;
      writeHostFile(disks / disk.path().filename() / file.path().filename(),
                    readHostFile(file.path()));
    }
  }
  for (const char* blank : {"BLANK", "USER"}) fs::create_directories(disks / blank);
}

// The workspace's data made in a staged set: the disks, the drive state
// (DISK1 in A:, DISK2 in B:, the rest of a drives file already there kept)
// and the settings when there are none; put in place in one step.
void makeWorkspace(const fs::path& dir, WorkspaceData data) {
  // Something of the user's at the place of the disks stays as it is.
  if (isThere(dir / "disks")) throw std::runtime_error("the disks folder is no folder");
  StagedSet staged(dir);
  const fs::path disks = staged.folder("disks");
  const fs::path drivesFile = staged.file("drives");
  if (isThere(dir / "drives")) writeHostFile(drivesFile, readHostFile(dir / "drives"));
  const bool foods = data == WorkspaceData::kFull;
  makeDisks(disks, fs::path(TOV2_SEED_DIR), foods);
  HostDrives drives(staged.root());
  if (data != WorkspaceData::kSeedOnly) {
    drives.insert('A', "DISK1");
    writeStandardTables(drives, fs::path(TOV2_DATA_DIR) / "standards");
    // Written record by record: put on the host's disk before the set counts.
    for (int n = 1; n <= 5; ++n) {
      syncFile(disks / "DISK1" / standardFileName(n));
      if (isThere(disks / "DISK1" / extrasFileName(n)))
        syncFile(disks / "DISK1" / extrasFileName(n));
    }
  }
  if (foods) {
    FoodSetFolders where;
    where.disk2 = disks / "DISK2";
    where.disk3 = disks / "DISK3";
    fs::create_directories(where.disk2);
    fs::create_directories(where.disk3);
    where.programFile = [&](const std::string& name) { return disks / "DISK1" / name; };
    const int nutrients = static_cast<int>(readNutrients(drives, "A:" + kNutrientFile).size());
    const FoodSet set = readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile);
    writeFoodSet(set, nutrients, where);
    writeFoodSetDetails(staged.file(kFoodDetailsFile), set);
  }
  if (!isThere(dir / "settings")) writeHostFile(staged.file("settings"), Settings{}.text());
  drives.insert('A', "DISK1");
  drives.insert('B', "DISK2");
  staged.install();
}

}  // namespace

void ensureWorkspace(const fs::path& dir, WorkspaceData data) {
  finishStagedSet(dir);
  if (fs::is_directory(dir / "disks")) return;
  try {
    makeWorkspace(dir, data);
  } catch (const std::exception&) {
    throw std::runtime_error("CANNOT CREATE THE WORKSPACE " + dir.string());
  }
}

}  // namespace tov2

namespace tov2 {

WorkspaceLock::WorkspaceLock(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  fd_ = ::open((dir / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) throw std::runtime_error("CANNOT USE THE WORKSPACE " + dir.string());
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
    throw WorkspaceInUse("THE WORKSPACE " + dir.string() +
                         " IS IN USE BY ANOTHER TOV2 - END THAT ONE FIRST");
  }
}

WorkspaceLock::~WorkspaceLock() {
  if (fd_ >= 0) ::close(fd_);
}

void clearWorkspaceTemporaries(const fs::path& dir) {
  for (const char* folder : {"", "diets", "exports", "printouts"}) {
    clearStaleTemporaries(*folder ? dir / folder : dir);
  }
}

}  // namespace tov2
