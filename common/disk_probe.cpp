/*
 * Turns the outcome of reading a disk's identity into a value that the caller can test, and maps
 * data base file numbers to disks.
 */
#include "common/disk_probe.h"

#include "common/format_error.h"

namespace tov2 {

DriveContents probeDrive(const Drives& drives, const std::string& prefix) {
  DriveContents c;
  char drive = prefix.empty() ? Drives::kProgramDrive : prefix[0];
  if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
  auto disk = drives.diskIn(drive);
  if (!disk) return c;
  // Set before the identity is read, so a disk that turns out damaged or without a control file is
  // still named in the result.
  c.disk = *disk;
  try {
    c.identity = readDiskIdentity(drives, prefix);
    c.state = DriveContents::kIdentified;
  } catch (const DiskError& e) {
    if (e.kind() == DiskErrorKind::kDiskNotReady) c.state = DriveContents::kEmpty;
    else if (e.kind() == DiskErrorKind::kFileNotFound) c.state = DriveContents::kNoControlFile;
    else c.state = DriveContents::kDamaged;
  } catch (const FormatError&) {
    c.state = DriveContents::kDamaged;
  }
  return c;
}

int diskOfFile(int file) {
  if (file <= 0) return 1;
  return file <= kFilesPerDisk ? 2 : 3;
}

}  // namespace tov2
