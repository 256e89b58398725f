#include "disks/staged_set.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

const std::string kStaged = "staged";
const std::string kJournal = "JOURNAL";
// What the importer of earlier versions left when stopped during its moves:
// the disks it had moved out of the workspace under old/.
const std::string kEarlierStaging = "import.tmp";

bool isThere(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

void syncPath(const fs::path& p, bool folder) {
  int fd = ::open(p.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// Every folder of a staged tree on the host's disk, before the journal makes
// the set count as installed (the files are synced by their writers).
void syncFolders(const fs::path& root) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->symlink_status(ec).type() == fs::file_type::directory) syncPath(it->path(), true);
  }
  syncPath(root, true);
}

// A relative path that stays inside the workspace.
bool isInside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute()) return false;
  for (const auto& part : relative) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

struct JournalEntry {
  bool isFolder = false;
  fs::path relative;
};

std::vector<JournalEntry> readJournal(const fs::path& journal) {
  std::istringstream in(readHostFile(journal));
  std::vector<JournalEntry> entries;
  std::string line;
  while (std::getline(in, line)) {
    auto blank = line.find(' ');
    std::string kind = line.substr(0, blank);
    fs::path relative = blank == std::string::npos ? fs::path() : fs::path(line.substr(blank + 1));
    if ((kind != "folder" && kind != "file") || !isInside(relative)) {
      throw std::runtime_error("the journal " + journal.string() + " is damaged");
    }
    entries.push_back({kind == "folder", relative});
  }
  return entries;
}

// Does the moves of the journal that are not done yet; each is done once
// whatever earlier run stopped where.
void applyJournal(const fs::path& workspace, const std::vector<JournalEntry>& entries) {
  const fs::path staged = workspace / kStaged;
  std::set<fs::path> changedFolders;
  for (const JournalEntry& e : entries) {
    const fs::path target = workspace / e.relative;
    const fs::path fresh = staged / "new" / e.relative;
    if (!isThere(fresh)) continue;  // moved already
    fs::create_directories(target.parent_path());
    if (e.isFolder && isThere(target)) {
      const fs::path old = staged / "old" / e.relative;
      fs::create_directories(old.parent_path());
      fs::rename(target, old);
    }
    fs::rename(fresh, target);
    changedFolders.insert(target.parent_path());
  }
  for (const fs::path& folder : changedFolders) syncPath(folder, true);
  fs::remove(staged / kJournal);
  syncPath(staged, true);
  fs::remove_all(staged);
}

// Puts back each disk an earlier importer moved out and did not replace.
bool undoEarlierStaging(const fs::path& workspace) {
  const fs::path staging = workspace / kEarlierStaging;
  if (!isThere(staging)) return false;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(staging / "old", ec)) {
    const fs::path disk = workspace / "disks" / entry.path().filename();
    if (!isThere(disk)) fs::rename(entry.path(), disk);
  }
  fs::remove_all(staging);
  return true;
}

}  // namespace

StagedSetOutcome finishStagedSet(const fs::path& workspace) {
  bool earlier = undoEarlierStaging(workspace);
  const fs::path staged = workspace / kStaged;
  if (!isThere(staged)) return earlier ? StagedSetOutcome::kUndone : StagedSetOutcome::kNone;
  if (isThere(staged / kJournal)) {
    applyJournal(workspace, readJournal(staged / kJournal));
    return StagedSetOutcome::kFinished;
  }
  fs::remove_all(staged);
  return StagedSetOutcome::kUndone;
}

std::string stagedSetNotice(StagedSetOutcome outcome) {
  switch (outcome) {
    case StagedSetOutcome::kFinished:
      return "tov2: an import or workspace creation stopped half way was finished: its new data is "
             "in "
             "place whole";
    case StagedSetOutcome::kUndone:
      return "tov2: an import or workspace creation stopped before its end was undone: the data is "
             "as "
             "it was before it";
    case StagedSetOutcome::kNone: break;
  }
  return "";
}

StagedSet::StagedSet(fs::path workspace) : workspace_(std::move(workspace)) {
  finishStagedSet(workspace_);
  fs::create_directories(root());
}

StagedSet::~StagedSet() {
  if (installed_) return;
  std::error_code ec;
  fs::remove_all(workspace_ / kStaged, ec);
}

fs::path StagedSet::root() const { return workspace_ / kStaged / "new"; }

fs::path StagedSet::folder(const fs::path& relative) {
  if (!isInside(relative)) throw std::invalid_argument("a staged folder outside the workspace");
  fs::create_directories(root() / relative);
  entries_.push_back({true, relative});
  return root() / relative;
}

fs::path StagedSet::file(const fs::path& relative) {
  if (!isInside(relative)) throw std::invalid_argument("a staged file outside the workspace");
  fs::create_directories(root() / relative.parent_path());
  entries_.push_back({false, relative});
  return root() / relative;
}

void StagedSet::install() {
  syncFolders(root());
  std::string journal;
  std::vector<JournalEntry> entries;
  for (const Entry& e : entries_) {
    // A file the caller did not write, or a folder given up, is no part of it.
    if (!isThere(root() / e.relative)) continue;
    if (!e.isFolder) syncPath(root() / e.relative, false);
    journal += (e.isFolder ? "folder " : "file ") + e.relative.string() + "\n";
    entries.push_back({e.isFolder, e.relative});
  }
  writeHostFile(workspace_ / kStaged / kJournal, journal);
  installed_ = true;
  applyJournal(workspace_, entries);
}

}  // namespace tov2
