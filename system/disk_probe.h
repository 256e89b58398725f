// What is in a drive, as a value: the "insert the disk" loops of the programs
// ask this instead of catching the failures of reading CONFILE.
#pragma once

#include <map>
#include <string>

#include "disks/drives.h"
#include "formats/foodbase.h"

namespace tov2 {

struct DriveContents {
  enum State {
    kEmpty,          // no disk in the drive (or no such drive)
    kNoControlFile,  // a disk without CONFILE: blank, or not of this system
    kDamaged,        // CONFILE there but unreadable
    kIdentified,     // a disk of the set, identity read
  } state = kEmpty;
  DiskIdentity identity;  // when identified
  std::string disk;       // the workspace disk in the drive, "" when empty
  // Why it is not identified, for the disk error screen ("FILE NOT FOUND",
  // "BAD DATA - ..."); "" when identified.
  std::string fault;
  DiskErrorKind failure = DiskErrorKind::kDiskNotReady;

  // 1 (program disk), 2 or 3 when identified; 0 otherwise.
  int diskNumber() const { return state == kIdentified ? identity.diskNumber() : 0; }
  bool holds(int number) const { return diskNumber() == number; }
};

// Looks into the drive of `prefix` ("A:", "B:", "" = program drive). Never
// throws for what a drive may hold; a host failure reads as kDamaged.
DriveContents probeDrive(const Drives& drives, const std::string& prefix);

// What a disk of the workspace is, whether or not it is in a drive.
DriveContents probeDisk(const Drives& drives, const std::string& disk);

// The highest food code stored on TOV2 disk `number` (2 or 3), in a drive or
// not, by the CONFILE of the workspace's disks of that number (the highest of
// them when there are several); 0 when no disk of the workspace is that disk
// with a readable CONFILE.
float highestStoredCode(const Drives& drives, int number);

// The disk that holds data base file `file`: 0 is the program disk (1), files
// 1 to 40 are on disk 2, above on disk 3. The same rule turns the first
// number of a CONFILE into the disk it names.
int diskOfFile(int file);

// The disk changer, for users with every disk of the set in the workspace:
// when a loop needs TOV2 disk `number` in the drive of `prefix` and the
// drive does not hold it, the changer looks at every disk of the workspace
// and, when exactly one is disk `number`, puts it into that drive (out of
// the other drive if it is there). With the changer off (Drives::diskChanger),
// or for a drive it cannot load, it does nothing (kOff).
struct DiskChange {
  enum Outcome {
    kOff,           // the setting is off: nothing looked at
    kAlreadyIn,     // the drive holds the disk already
    kInserted,      // the one matching disk was put in
    kNoneFound,     // no disk of that number in the workspace
    kSeveralFound,  // two or more: the user chooses, at the prompt
  } outcome = kOff;
  std::string disk;  // the disk put in, or found in the drive
};
// The disk numbers of the workspace's disks as the changer found them (0 for
// a disk that is no TOV2 disk), kept by a caller for the run of a program so
// that each CONFILE is read once: a disk's number changes only when it is
// initialized, which no program that asks for disks does meanwhile. A disk
// made meanwhile (the drive bay's new blank disk) is looked at when first met.
using KnownDisks = std::map<std::string, int>;
DiskChange changeDisk(Drives& drives, const std::string& prefix, int number,
                      KnownDisks* known = nullptr);

// The notice of a change: "< DISK3 PUT INTO DRIVE B: >".
std::string diskChangeNotice(const std::string& disk, const std::string& prefix);

}  // namespace tov2
