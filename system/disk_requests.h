// The disk and file-name dialogs of the programs that swap floppies: reading
// which disk is in a drive (with the disk error screen), asking for the data
// disk of a food file, for the program disk, for disk 1 back after a user
// disk, the file-exists test, the names of the user's own files and the
// printer test line. Everything is drawn with the calling program's
// ScreenRoutines (its title bar and RETURN wait).
//
// Every loop here that asks for a numbered TOV2 disk first offers the disk
// changer its turn (see changeDisk in disk_probe.h): when it can put the disk
// in, the user sees which disk went into which drive instead of the prompt.
// No routine leaves a file open.
#pragma once

#include <cstdint>
#include <string>

#include "disks/disk_error.h"
#include "disks/drives.h"
#include "printing/print_job.h"
#include "system/disk_probe.h"
#include "terminal/screen_routines.h"

namespace tov2 {

inline const std::string kDiskErrorText = "** DISK ERROR **";
inline const std::string kProgramDiskPrompt =
    " *** Insert TOV2 DISK 1 in the PROGRAM DRIVE and press RETURN ***";
inline const std::string kReplaceDisk1Prompt =
    "NOW REPLACE TOV2 DISK 1 IN PROGRAM DRIVE AND PRESS RETURN.";
inline const std::string kGiveUpLine = "Or press Q to give up.";
inline const std::string kNotATovDisk = "** NOT AN TOV DISK **";
inline const std::string kIllegalFileName = "** ILLEGAL FILE NAME **";
inline const std::string kProgramDiskIsNoUserDisk =
    "** TOV2 DISK 1 IS NO USER DISK - PLACE A USER DISK IN THE PROGRAM DRIVE **";

// The answer of the file-exists test and the failure the test met, so that a
// caller can tell an empty drive from a missing file.
struct FileTest {
  bool exists = false;
  // kFileAlreadyExists when the file exists; otherwise why it was not found
  // (kFileNotFound, kDiskNotReady, kBadFileName, ...).
  DiskErrorKind failure = DiskErrorKind::kFileNotFound;
};

// A name from the file name for reading, and what the file-exists test said.
struct NamedFile {
  std::string name;
  FileTest test;
};

class DiskRequests {
 public:
  DiskRequests(ScreenRoutines& routines, Drives& drives);

  // The current prefix: the drive (and path) in front of CONFILE and of the
  // names tested ("A:", "B:", "" for the current drive).
  void setPrefix(std::string prefix) { prefix_ = std::move(prefix); }
  const std::string& prefix() const { return prefix_; }

  // The first number of record 1 of CONFILE on the current prefix. While the
  // file cannot be opened or read, the disk error screen and, after RETURN,
  // another try; it returns only with a number.
  float diskNumber();

  // Returns once the data disk holding data base file `file` (diskOfFile) is
  // in the drive of `dataPrefix`, which becomes the current prefix.
  // `dataDiskNumber` is the disk the programs believe is in the data drive
  // (the analysis block keeps it): while it names the right disk nothing is
  // read. Otherwise the changer, then the insert prompt, until CONFILE there
  // names that disk; then it is set to the disk and "< CONTINUING >" shown.
  void diskCheck(int file, const std::string& dataPrefix, int16_t& dataDiskNumber);

  // Returns once TOV2 disk 1 (disk number 0) is in the drive of
  // `programPrefix`, which becomes the current prefix. `prompt` is the text
  // of the insert screen's row 5 (the proceed options have their own).
  // With `giveUp` (the line that says what Q does), Q or ESC at the insert
  // prompt or the disk error screen gives up: DiskError for CONFILE there.
  void programDiskCheck(const std::string& programPrefix,
                        const std::string& prompt = kProgramDiskPrompt,
                        const std::string& giveUp = "");

  // At a program's start, before it reads the program disk's files: true
  // once TOV2 disk 1 is in the drive of `programPrefix` (the changer's turn
  // first, then the insert prompt, saying what the drive holds instead);
  // false when the user gives up with Q or ESC.
  bool programDiskAtStart(const std::string& programPrefix);

  // After a user disk was used in the drive of the current prefix: asks on
  // row 5 until disk 1 is back there ("** NOT AN TOV DISK **" on row 14 for a
  // disk without CONFILE).
  void replaceDisk1();

  // Whether `name` exists on the current prefix. Never throws.
  FileTest fileExists(const std::string& name) const;

  // Asks for a file name on rows 5 and 6 until a legal one is typed (a plain
  // name of 1 to 8 letters and digits not beginning with "FILE" and naming no
  // file of the system, system_files.h; otherwise "** ILLEGAL FILE NAME **"), asks for the disk
  // holding it in the drive of `programPrefix` (the current prefix from then on) and tests that it
  // exists there.
  NamedFile fileNameForReading(const std::string& programPrefix);

  // Asks on row 9 for the name of a file to store, as for reading; "Q" or "q"
  // gives "Q" (the caller abandons the storing), an empty line asks again.
  // For any other name, asks for a user disk in the drive of `programPrefix`
  // (row 12), again while TOV2 disk 1 is there (row 13), and shows
  // "** Writing NAME **" on row 15. Q or ESC there gives "Q" too, with disk 1
  // asked back first when another disk was put in.
  std::string fileNameForStoring(const std::string& programPrefix);

  // The changer's turn in an insert loop: true when the drive of `prefix`
  // now holds TOV2 disk `number` without the user's help, either because it
  // was there or because the changer put it in, showing which disk went into
  // which drive on `row` for a short pause. False when the changer is off or
  // finds no single disk of that number: the loop shows its prompt.
  bool offerDiskChanger(const std::string& prefix, int number, int row);

 private:
  void diskErrorScreen(const DriveContents& found);
  void plainReturnWait();
  // RETURN: true; Q or ESC while giving up is allowed: throws `failure`.
  void returnOrGiveUp(DiskErrorKind failure);
  std::string readName(int row, const std::string& prompt);

  ScreenRoutines& routines_;
  Drives& drives_;
  std::string prefix_;
  KnownDisks knownDisks_;  // what the changer found, for the program's run
  std::string giveUp_;     // while a caller lets the user give up: what Q does
};

// The printer test line before each print job: one blank and a line end,
// through the job's error screen and retry.
void printerTestLine(PrintJob& job);

}  // namespace tov2
