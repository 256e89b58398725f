// The workspace: the disks of the system (folders under disks/), the drive
// state and the user's settings. Made from the project's seed data on first use.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tov2 {

// TOV2_WORKSPACE when set, else ./workspace.
std::filesystem::path defaultWorkspace();

// A file the user names or keeps elsewhere through a link (a settings file,
// the diet record of --diet) with its links followed, once, here; the file
// is then read as every file is, following none. The path as it is when it
// cannot be resolved.
std::filesystem::path linksFollowed(const std::filesystem::path& file);

// Creates the workspace when it has no disks folder yet: each disk the seed's
// data_disks list names is made a fresh data disk, every folder of the seed's
// disks/ becomes a disk (its files copied over generated ones), plus an empty
// BLANK and USER disk; DISK1 goes
// into drive A:, DISK2 into B:, and a settings file with the defaults is
// written. An existing workspace is left as it is. Throws
// std::runtime_error with a message for the user when it cannot be made; a
// failed attempt removes only what it made.
// kFull adds the data of a user's workspace: the five standards on the program
// disk and the USDA foods on data disks 2 and 3, filed into the categories;
// kStandards the standards only (a workspace made for an import); kSeedOnly
// is the seed as it stands, the tests' workspace.
enum class WorkspaceData { kFull, kStandards, kSeedOnly };
void ensureWorkspace(const std::filesystem::path& dir, WorkspaceData data = WorkspaceData::kFull);

// Removes what writes stopped half way left beside the disks (the food
// details', the drive state's and the settings' temporaries) and in the
// workspace's folders of diet records, exports and printouts, as the disks'
// are cleared when first used. Run at the start, while the workspace is held.
void clearWorkspaceTemporaries(const std::filesystem::path& dir);

class WorkspaceInUse : public std::runtime_error {
 public:
  explicit WorkspaceInUse(const std::string& what) : std::runtime_error(what) {}
};

// One TOV2 at a time on a workspace: held while it lives (a lock on
// <workspace>/lock, given back by the host however the process ends). A
// second TOV2 is refused with WorkspaceInUse rather than sharing the disks.
class WorkspaceLock {
 public:
  explicit WorkspaceLock(const std::filesystem::path& dir);
  ~WorkspaceLock();
  WorkspaceLock(const WorkspaceLock&) = delete;
  WorkspaceLock& operator=(const WorkspaceLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace tov2
