#include "disks/staged_set.h"

#include <optional>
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
// The staged folder once its work is done (finished or undone): only
// leftovers to remove.
const std::string kFinishedStaged = "staged-finished";
const std::string kUndoneStaged = "staged-undone";
// Where an earlier version of the swap kept the old copies of folders, under
// their workspace paths; without its journal nobody can tell which of them
// are whole.
const std::string kEarlierOld = "old";
// What the importer of earlier versions left when stopped during its moves:
// the disks it had moved out of the workspace under old/.
const std::string kEarlierStaging = "import.tmp";

std::function<void()>& stepHook() {
  static std::function<void()> hook;
  return hook;
}

void step() {
  if (stepHook()) stepHook()();
}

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

void moveStep(const fs::path& from, const fs::path& to) {
  step();
  fs::rename(from, to);
}

// Removes a tree one name at a time (a link is removed, never followed).
void removeTree(const fs::path& p) {
  std::error_code ec;
  if (fs::symlink_status(p, ec).type() == fs::file_type::directory) {
    std::vector<fs::path> inside;
    for (auto& entry : fs::directory_iterator(p, ec)) inside.push_back(entry.path());
    for (const fs::path& q : inside) removeTree(q);
  }
  if (!isThere(p)) return;
  step();
  fs::remove(p);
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

// One name in staged/before or staged/added for an entry's workspace path.
std::string entryName(const fs::path& relative) {
  std::string name;
  for (char c : relative.generic_string()) {
    if (c == '%') {
      name += "%25";
    } else if (c == '/') {
      name += "%2F";
    } else {
      name += c;
    }
  }
  return name;
}

// The workspace path of an entry name; empty when it is none of entryName's.
fs::path entryPath(const std::string& name) {
  std::string path;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '%') {
      path += name[i];
    } else if (name.compare(i, 3, "%25") == 0) {
      path += '%', i += 2;
    } else if (name.compare(i, 3, "%2F") == 0) {
      path += '/', i += 2;
    } else {
      return {};
    }
  }
  return isInside(path) ? fs::path(path) : fs::path();
}

struct JournalEntry {
  bool isFolder = false;
  fs::path relative;
};

std::string journalText(const std::vector<JournalEntry>& entries) {
  std::string text;
  for (const JournalEntry& e : entries) {
    text += (e.isFolder ? "folder " : "file ") + e.relative.string() + "\n";
  }
  return text + "end " + std::to_string(entries.size()) + "\n";
}

// The journal's entries, or nothing when it is missing, empty or damaged.
// A journal of an earlier version has no end line; it is taken only where
// the set is laid out as that version laid it out.
std::optional<std::vector<JournalEntry>> readJournal(const fs::path& staged) {
  std::string text;
  try {
    text = readHostFile(staged / kJournal, 1 << 20);
  } catch (const HostFileError&) {
    return std::nullopt;
  }
  std::istringstream in(text);
  std::vector<JournalEntry> entries;
  std::string line;
  bool ended = false;
  while (std::getline(in, line)) {
    if (ended) return std::nullopt;
    auto blank = line.find(' ');
    std::string kind = line.substr(0, blank);
    std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (kind == "end") {
      if (rest != std::to_string(entries.size())) return std::nullopt;
      ended = true;
      continue;
    }
    if ((kind != "folder" && kind != "file") || !isInside(rest)) return std::nullopt;
    entries.push_back({kind == "folder", fs::path(rest)});
  }
  if (!ended && (entries.empty() || text.back() != '\n' || isThere(staged / "before"))) {
    return std::nullopt;
  }
  return entries;
}

// Renames the staged folder to the name that marks its work done, then
// removes it.
void clearStaged(const fs::path& workspace, const std::string& doneName) {
  const fs::path done = workspace / doneName;
  if (isThere(workspace / kStaged)) {
    moveStep(workspace / kStaged, done);
    syncPath(workspace, true);
  }
  removeTree(done);
}

// Does the moves of the journal that are not done yet; each is done once
// whatever earlier run stopped where. What a move replaces goes to
// staged/before; an entry with nothing to replace is marked in staged/added.
void applyJournal(const fs::path& workspace, const std::vector<JournalEntry>& entries) {
  const fs::path staged = workspace / kStaged;
  fs::create_directories(staged / "before");
  fs::create_directories(staged / "added");
  std::set<fs::path> changedFolders;
  for (const JournalEntry& e : entries) {
    const fs::path target = workspace / e.relative;
    const fs::path fresh = staged / "new" / e.relative;
    if (!isThere(fresh)) continue;  // moved already
    fs::create_directories(target.parent_path());
    const fs::path before = staged / "before" / entryName(e.relative);
    const fs::path added = staged / "added" / entryName(e.relative);
    if (isThere(target)) {
      if (!isThere(before) && !isThere(added)) moveStep(target, before);
    } else if (!isThere(before) && !isThere(added)) {
      writeHostFile(added, "", Sync::kUnsynced);
    }
    if (isThere(target) && e.isFolder) {
      throw std::runtime_error("the folder " + target.string() + " is in the way");
    }
    moveStep(fresh, target);
    changedFolders.insert(target.parent_path());
  }
  for (const fs::path& folder : changedFolders) syncPath(folder, true);
  clearStaged(workspace, kFinishedStaged);
}

// Puts back what the moves of a set without a readable journal replaced:
// each new copy that went in goes back under staged/new, each old one to its
// place; then the set is removed. Done once whatever earlier run stopped
// where.
void undoMoves(const fs::path& workspace) {
  const fs::path staged = workspace / kStaged;
  for (const std::string& kind : {std::string("added"), std::string("before")}) {
    for (const std::string& name : hostFolderNames(staged / kind)) {
      const fs::path relative = entryPath(name);
      if (relative.empty()) continue;
      const fs::path target = workspace / relative;
      const fs::path fresh = staged / "new" / relative;
      if (isThere(target) && !isThere(fresh)) {
        fs::create_directories(fresh.parent_path());
        moveStep(target, fresh);
      }
      if (kind == "before") {
        fs::create_directories(target.parent_path());
        moveStep(staged / kind / name, target);
        syncPath(target.parent_path(), true);
      } else {
        step();
        fs::remove(staged / kind / name);
      }
    }
  }
  clearStaged(workspace, kUndoneStaged);
}

bool holdsAny(const fs::path& folder) { return !hostFolderNames(folder).empty(); }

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

void setStagedSetStepHook(std::function<void()> hook) { stepHook() = std::move(hook); }

namespace {

StagedSetOutcome finishOrUndo(const fs::path& workspace) {
  bool earlier = undoEarlierStaging(workspace);
  // A clearing up that was stopped: the work itself was done.
  StagedSetOutcome cleared = StagedSetOutcome::kNone;
  if (isThere(workspace / kFinishedStaged)) {
    removeTree(workspace / kFinishedStaged);
    cleared = StagedSetOutcome::kClearedUp;
  }
  if (isThere(workspace / kUndoneStaged)) {
    removeTree(workspace / kUndoneStaged);
    cleared = StagedSetOutcome::kUndone;
  }
  const fs::path staged = workspace / kStaged;
  if (!isThere(staged)) {
    if (cleared != StagedSetOutcome::kNone) return cleared;
    return earlier ? StagedSetOutcome::kUndone : StagedSetOutcome::kNone;
  }
  const bool journalThere = isThere(staged / kJournal);
  if (std::optional<std::vector<JournalEntry>> entries = readJournal(staged)) {
    applyJournal(workspace, *entries);
    return StagedSetOutcome::kFinished;
  }
  if (holdsAny(staged / kEarlierOld)) {
    throw StagedSetStuck(
        "an import or workspace creation was stopped while putting its data in place, and its "
        "journal " +
        (staged / kJournal).string() + (journalThere ? " is damaged" : " is missing") +
        ". Everything is kept as found. The folders under " + (staged / kEarlierOld).string() +
        " are the disks it had taken out: move each back to its place in the workspace (" +
        (staged / kEarlierOld / "disks" / "DISK2").string() + " to " +
        (workspace / "disks" / "DISK2").string() +
        ", a disk already there aside first), then "
        "remove " +
        staged.string() + " and start TOV2 again");
  }
  if (holdsAny(staged / "before") || holdsAny(staged / "added")) {
    undoMoves(workspace);
  } else {
    clearStaged(workspace, kUndoneStaged);  // nothing of the workspace was touched
  }
  return StagedSetOutcome::kUndone;
}

}  // namespace

StagedSetOutcome finishStagedSet(const fs::path& workspace) {
  try {
    return finishOrUndo(workspace);
  } catch (const fs::filesystem_error& e) {
    throw StagedSetStuck(
        "an import or workspace creation stopped half way could not be finished "
        "or undone: " +
        e.path1().string() + ": " + e.code().message() +
        ". What is done is kept; once the workspace can be written again (space "
        "freed, permissions mended), start TOV2 again to finish it");
  } catch (const HostFileError& e) {
    throw StagedSetStuck(
        "an import or workspace creation stopped half way could not be finished "
        "or undone: " +
        std::string(e.what()) +
        ". What is done is kept; once the workspace can be written again, start "
        "TOV2 again to finish it");
  }
}

std::string stagedSetNotice(StagedSetOutcome outcome) {
  switch (outcome) {
    case StagedSetOutcome::kFinished:
      return "tov2: an import or workspace creation stopped half way was finished: its new data is "
             "in place whole";
    case StagedSetOutcome::kUndone:
      return "tov2: an import or workspace creation stopped before its end was undone: the data is "
             "as it was before it";
    case StagedSetOutcome::kClearedUp:
      return "tov2: an import or workspace creation stopped while clearing up after its end: its "
             "new data is in place whole, and what it left behind was removed";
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
  std::vector<JournalEntry> entries;
  for (const Entry& e : entries_) {
    // A file the caller did not write, or a folder given up, is no part of it.
    if (!isThere(root() / e.relative)) continue;
    if (!e.isFolder) syncPath(root() / e.relative, false);
    entries.push_back({e.isFolder, e.relative});
  }
  const fs::path staged = workspace_ / kStaged;
  fs::create_directories(staged / "before");
  fs::create_directories(staged / "added");
  syncPath(staged, true);
  writeHostFile(staged / kJournal, journalText(entries));
  installed_ = true;
  applyJournal(workspace_, entries);
}

}  // namespace tov2
