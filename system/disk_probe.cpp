/*
 * Tells which disk of the set a drive or a workspace disk is by reading its control file, and uses
 * that to find stored codes and to change disks. Both probes pass their read through one function
 * that turns exceptions into states, so callers compare disk numbers instead of catching. The
 * changer probes the drive first and searches the workspace only when the wrong disk is in.
 */
#include "system/disk_probe.h"

#include <algorithm>
#include <vector>

#include "formats/format_error.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

// Only the first character counts: "b:" gives B, and an empty prefix the program drive.
char driveOf(const std::string& prefix) {
  char drive = prefix.empty() ? Drives::kProgramDrive : prefix[0];
  if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
  return drive;
}

// Reads an identity, turning the failures of reading CONFILE into states.
template <class Read>
void identify(DriveContents& c, Read&& read) {
  try {
    c.identity = read();
    c.state = DriveContents::kIdentified;
  } catch (const DiskError& e) {
    c.failure = e.kind();
    c.fault = upperCase(describe(e.kind()));
    if (e.kind() == DiskErrorKind::kDiskNotReady)
      c.state = DriveContents::kEmpty;
    else if (e.kind() == DiskErrorKind::kFileNotFound)
      c.state = DriveContents::kNoControlFile;
    else
      c.state = DriveContents::kDamaged;
  } catch (const FormatError& e) {
    // The record was read but could not be understood, which has no disk error kind of its own, so
    // the details go into the fault text.
    c.state = DriveContents::kDamaged;
    c.failure = DiskErrorKind::kDeviceError;
    c.fault = "BAD DATA - " + e.problem();
  }
}

}  // namespace

DriveContents probeDrive(const Drives& drives, const std::string& prefix) {
  DriveContents c;
  auto disk = drives.diskIn(driveOf(prefix));
  if (!disk) {
    // State and failure keep their defaults, kEmpty and kDiskNotReady.
    c.fault = "NO DISK IN THE DRIVE";
    return c;
  }
  c.disk = *disk;
  identify(c, [&] { return readDiskIdentity(drives, prefix); });
  return c;
}

DriveContents probeDisk(const Drives& drives, const std::string& disk) {
  DriveContents c;
  c.disk = disk;
  identify(c, [&] {
    return diskIdentityFromRecord(drives.readOnDisk(disk, kControlFile), disk + ":" + kControlFile);
  });
  return c;
}

float highestStoredCode(const Drives& drives, int number) {
  float highest = 0.0f;
  for (const std::string& disk : drives.disks()) {
    const std::string file = disk + ":" + kControlFile;
    // Caught inside the loop, so one unreadable disk is passed over and the rest still count.
    try {
      const std::string bytes = drives.readOnDisk(disk, kControlFile);
      const DiskIdentity id = diskIdentityFromRecord(bytes.substr(0, kControlRecordLength), file);
      if (!id.isDataDisk() || id.diskNumber() != number) continue;
      // With file 41, 20 foods give 4020; another disk 3 with 7 foods leaves that standing.
      highest = std::max(highest, id.highestStoredCode(foodsInFileOf(bytes, id, file)));
    } catch (const DiskError&) {
    } catch (const FormatError&) {
    }
  }
  return highest;
}

int diskOfFile(int file) {
  if (file <= 0) return 1;
  return file <= kFilesPerDisk ? 2 : 3;
}

DiskChange changeDisk(Drives& drives, const std::string& prefix, int number, KnownDisks* known) {
  if (!drives.diskChanger()) return {};
  DriveContents now = probeDrive(drives, prefix);
  if (now.holds(number)) return {DiskChange::kAlreadyIn, now.disk};
  std::vector<std::string> matching;
  for (const std::string& disk : drives.disks()) {
    // Without a cache the iterator is a mere placeholder, never compared because known is tested
    // first.
    auto it = known ? known->find(disk) : KnownDisks::iterator{};
    int found = 0;
    if (known && it != known->end()) {
      found = it->second;
    } else {
      found = probeDisk(drives, disk).diskNumber();
      // A 0 is kept too, so a blank or damaged disk is not probed again.
      if (known) (*known)[disk] = found;
    }
    // The search goes on after a match, since a second one must prevent the insertion.
    if (found == number) matching.push_back(disk);
  }
  if (matching.empty()) return {DiskChange::kNoneFound, ""};
  if (matching.size() > 1) return {DiskChange::kSeveralFound, ""};
  try {
    drives.insert(driveOf(prefix), matching.front());
  } catch (const DiskError&) {
    return {};  // no drive the changer can load (a prefix other than A: or B:)
  }
  return {DiskChange::kInserted, matching.front()};
}

std::string diskChangeNotice(const std::string& disk, const std::string& prefix) {
  return "< " + disk + " PUT INTO DRIVE " + std::string(1, driveOf(prefix)) + ": >";
}

}  // namespace tov2
