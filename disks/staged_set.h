// A staged set: new workspace data (whole disks, single files of a disk, files
// beside the disks) built aside in <workspace>/staged/new and put in place as
// one step, so that a stop at any moment leaves the old data whole or the new.
//
// The step is the journal: once everything is built and synced, the list of
// what goes where is written whole to <workspace>/staged/JOURNAL, its last
// line the count of its entries. Before it exists nothing of the workspace
// has changed and a stop undoes the set (the staged folder is removed); once
// it exists the set counts as installed and the moves that follow are
// finished by whoever comes next: install() itself, or finishStagedSet() at
// the next start.
//
// Each move keeps what it replaces: the old folder or file goes to
// staged/before (one name per entry), and an entry that had nothing in its
// place is marked in staged/added before the new one goes in. So a start that
// finds the set without a readable journal (removed, emptied, damaged) can
// still put the workspace back as it was. When every move is done the staged
// folder is renamed to staged-finished in one step and then removed, so a
// stop while clearing up never leaves a half-removed old copy that looks like
// one to put back.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tov2 {

class StagedSet {
 public:
  // Begins an empty set. A set that an earlier run left behind is finished
  // or undone first (finishStagedSet).
  explicit StagedSet(std::filesystem::path workspace);
  // A set not installed is removed; the workspace stays as it was.
  ~StagedSet();
  StagedSet(const StagedSet&) = delete;
  StagedSet& operator=(const StagedSet&) = delete;

  // The staged copy of a workspace folder ("disks/DISK2", "disks") that the
  // set puts in place whole, replacing the old one: an empty folder to fill.
  std::filesystem::path folder(const std::filesystem::path& relative);
  // The staged copy of a workspace file ("disks/DISK1/BEVERAGE", "drives")
  // that the set renames over the old one; its folder exists, the caller
  // writes the file.
  std::filesystem::path file(const std::filesystem::path& relative);
  // The staged workspace: what a folder or file stands under in the set.
  std::filesystem::path root() const;

  // Puts the set in place (see above). The files under a folder of the set
  // must be on the host's disk already (writeHostFile syncs them); install
  // syncs the folders and the files named by file(). Throws std::runtime_error when the
  // journal cannot be written (the workspace then as it was) or a move fails
  // (the next start finishes it).
  void install();

 private:
  struct Entry {
    bool isFolder = false;
    std::filesystem::path relative;
  };
  std::filesystem::path workspace_;
  std::vector<Entry> entries_;
  bool installed_ = false;
};

// What finishStagedSet found: nothing; a swap it finished; a set it undid
// (stopped before its journal, or with the journal lost); a finished swap
// stopped while clearing up, whose leftovers it removed.
enum class StagedSetOutcome { kNone, kFinished, kUndone, kClearedUp };

// Raised when a set can be neither finished nor undone safely (a set of an
// earlier version without its journal): everything is kept as found, and the
// text says what the user can do.
class StagedSetStuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Finishes a set whose journal was written (every move it lists that is not
// done yet), puts back what a set without a readable journal moved, or
// removes a set stopped before its journal, and says which. Run at the start,
// while the workspace is held, before the disks are used.
StagedSetOutcome finishStagedSet(const std::filesystem::path& workspace);

// Called before every rename and removal of a swap, its undoing and its
// clearing up (tests stop the process there); none by default.
void setStagedSetStepHook(std::function<void()> hook);

// The line for the user about what finishStagedSet did ("" for kNone).
std::string stagedSetNotice(StagedSetOutcome outcome);

}  // namespace tov2
