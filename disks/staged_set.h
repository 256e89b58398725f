// A staged set: new workspace data (whole disks, single files of a disk, files
// beside the disks) built aside in <workspace>/staged/new and put in place as
// one step, so that a stop at any moment leaves the old data whole or the new.
//
// The step is the journal: once everything is built and synced, the list of
// what goes where is written whole to <workspace>/staged/JOURNAL. Before it
// exists nothing of the workspace has changed and a stop undoes the set
// (the staged folder is removed); once it exists the set counts as installed
// and the moves that follow (a folder's old copy to staged/old, the new one
// into its place; a file renamed over the old one) are finished by whoever
// comes next: install() itself, or finishStagedSet() at the next start.
#pragma once

#include <filesystem>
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

// What finishStagedSet found.
enum class StagedSetOutcome { kNone, kFinished, kUndone };

// Finishes a set whose journal was written (every move it lists that is not
// done yet) or removes a set stopped before its journal, and says which. Run
// at the start, while the workspace is held, before the disks are used.
StagedSetOutcome finishStagedSet(const std::filesystem::path& workspace);

// The line for the user about what finishStagedSet did ("" for kNone).
std::string stagedSetNotice(StagedSetOutcome outcome);

}  // namespace tov2
