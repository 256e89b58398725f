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

#include "common/drives.h"
#include "common/foodbase.h"
#include "common/host_drives.h"
#include "common/host_file.h"
#include "common/settings.h"
#include "importers/food_filing.h"
#include "importers/standard_tables.h"
#include "importers/usda_food_file.h"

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

void makeDisks(const fs::path& dir, const fs::path& seed) {
  for (const auto& [disk, offset] : seedDataDisks(seed / "data_disks")) {
    fs::create_directories(dir / "disks" / disk);
    HostDrives drives(dir);
    drives.insert('B', disk);
    initializeDataDisk(drives, "B:", offset);
  }
  fs::copy(seed / "disks", dir / "disks",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const char* blank : {"BLANK", "USER"}) fs::create_directories(dir / "disks" / blank);
}

}  // namespace

void ensureWorkspace(const fs::path& dir, WorkspaceData data) {
  if (fs::is_directory(dir / "disks")) return;
  // A failed attempt takes away only what it made itself.
  std::error_code ec;
  bool madeDisks = false;
  bool hadDrives = fs::exists(fs::symlink_status(dir / "drives", ec));
  try {
    madeDisks = fs::create_directories(dir / "disks");
    makeDisks(dir, fs::path(TOV2_SEED_DIR));
    if (data != WorkspaceData::kSeedOnly) {
      HostDrives drives(dir);
      drives.insert('A', "DISK1");
      writeStandardTables(drives, fs::path(TOV2_DATA_DIR) / "standards");
    }
    if (data == WorkspaceData::kFull) {
      fileFoodSet(dir, readFoodFile(fs::path(TOV2_DATA_DIR) / kUsdaFoodFile), true);
    }
  } catch (const std::exception&) {
    if (madeDisks) fs::remove_all(dir / "disks", ec);
    if (!hadDrives) fs::remove(dir / "drives", ec);
    throw std::runtime_error("CANNOT CREATE THE WORKSPACE " + dir.string());
  }
  if (!fs::exists(dir / "settings")) {
    writeHostFile(dir / "settings", Settings{}.text());
  }
  HostDrives drives(dir);
  drives.insert('A', "DISK1");
  drives.insert('B', "DISK2");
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

}  // namespace tov2
