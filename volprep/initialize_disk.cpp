#include "formats/foodbase.h"
#include "formats/numbers.h"
#include "terminal/keys.h"
#include "volprep/disk_initialization.h"

namespace tov2::volprep {
namespace {

// The disk made is disk 3 of the set; its screens call it by this number.
constexpr float kShownDiskNumber = 2.0f;
// Its data base files follow the 40 files of disk 2.
constexpr int kFileOffset = 40;
constexpr int kMessageRow = 18;

}  // namespace

void DiskInitialization::initializeDisk() {
  if (!waitForBlankDisk()) return;
  if (!isBlankDisk()) return;
  rowMessage(25, "** INITIALIZING TOV2 DISK" + plainNumber(kShownDiskNumber) + "**");
  m_.console.show();
  createFiles();
}

// The insert prompt: RETURN goes on, upper-case Q alone goes back.
bool DiskInitialization::waitForBlankDisk() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(4, 29);
  s.print("< INITIALIZE DISK" + plainNumber(kShownDiskNumber) + ">");
  s.locate(7, 26);
  s.printLine("INSERT A FORMATTED BLANK DISK");
  s.locate(8, 27);
  s.printLine("IN THE PLACE OF TOV2 DISK 1");
  s.locate(9, 31);
  s.printLine("THEN PRESS RETURN.");
  s.locate(10, 34);
  s.printLine("(Q TO ABORT)");
  for (;;) {
    std::string k = m_.console.readKey();
    if (k == "Q") return false;
    if (k == key::kEnter) return true;
  }
}

// A disk that holds a CONFILE (the program disk or a data disk) is never
// written; that, or an empty drive, is told and gives false.
bool DiskInitialization::isBlankDisk() {
  try {
    if (!m_.drives.exists(kControlFile)) return true;
    rowMessage(1, "\a** ERROR - Disk already initialized for TOV2 **");
    m_.console.pause(800);
  } catch (const DiskError& e) {
    rowMessage(1, "\a" + diskErrorMessage(e.kind(), "DISK NOT INITIALIZED"));
    routines_.returnWait();
  }
  return false;
}

// CONFILE is written last, so a disk that fails half way still reads as
// blank; the data base files made before the failure are removed again.
void DiskInitialization::createFiles() {
  std::vector<std::string> newFiles;
  try {
    for (int k = 1; k <= kFilesPerDisk; ++k) {
      std::string name = foodFileName(kFileOffset + k);
      if (!m_.drives.exists(name)) newFiles.push_back(name);
    }
    initializeDataDisk(m_.drives, "", kFileOffset);
  } catch (const DiskError& e) {
    removeNewFiles(newFiles);
    rowMessage(1, "\a" + diskErrorMessage(e.kind(), "DISK NOT INITIALIZED"));
    routines_.returnWait();
    return;
  }
  rowMessage(25, "** INITIALIZATION COMPLETE **");
  m_.console.pause(300);
}

// Best effort: a disk that refuses the removal keeps the files, which without
// a CONFILE do not make it a data disk.
void DiskInitialization::removeNewFiles(const std::vector<std::string>& newFiles) {
  for (const std::string& name : newFiles) {
    try {
      if (m_.drives.exists(name)) m_.drives.remove(name);
    } catch (const DiskError&) {
    }
  }
}

// The message on the message row, which is blanked first so that no part of
// an earlier message stays beside it.
void DiskInitialization::rowMessage(int col, const std::string& message) {
  routines_.clearLine(kMessageRow);
  routines_.printAt(kMessageRow, col, message);
}

}  // namespace tov2::volprep
