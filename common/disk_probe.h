// What is in a drive, as a value: the "insert the disk" loops of the programs
// ask this instead of catching the failures of reading CONFILE.
#pragma once

#include <string>

#include "common/drives.h"
#include "common/foodbase.h"

namespace tov2 {

struct DriveContents {
  enum State {
    kEmpty,           // no disk in the drive (or no such drive)
    kNoControlFile,   // a disk without CONFILE: blank, or not of this system
    kDamaged,         // CONFILE there but unreadable
    kIdentified,      // a disk of the set, identity read
  } state = kEmpty;
  DiskIdentity identity;  // when identified
  std::string disk;       // the workspace disk in the drive, "" when empty

  // 1 (program disk), 2 or 3 when identified; 0 otherwise.
  int diskNumber() const { return state == kIdentified ? identity.diskNumber() : 0; }
  bool holds(int number) const { return diskNumber() == number; }
};

// Looks into the drive of `prefix` ("A:", "B:", "" = program drive). Never
// throws for what a drive may hold; a host failure reads as kDamaged.
DriveContents probeDrive(const Drives& drives, const std::string& prefix);

// The disk that holds data base file `file`: 0 is the program disk (1), files
// 1 to 40 are on disk 2, above on disk 3.
int diskOfFile(int file);

}  // namespace tov2
