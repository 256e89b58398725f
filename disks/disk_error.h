// Failures of the drives and disks, with the kinds the programs tell apart.
#pragma once

#include <stdexcept>
#include <string>

namespace tov2 {

enum class DiskErrorKind {
  kDiskNotReady,  // no disk in the drive, or no such drive
  kFileNotFound,
  kFileAlreadyExists,
  kDiskFull,
  kWriteProtected,  // the disk's write-protect tab is set
  kBadFileName,     // not a name a DOS disk can hold
  kNotAFile,        // a folder stands where the file should be
  kDeviceError,     // the host refused the operation for another reason
};

const char* describe(DiskErrorKind kind);

// The kind of a host failure's errno (ENOSPC is disk full, EROFS write
// protected, ENOENT file not found, anything unknown a device error).
DiskErrorKind diskErrorKindOf(int err);

// The message shown when a disk refuses an operation, naming the failure and,
// when given, what was not done or the file:
// "** DISK ERROR - DISK FULL - DISK NOT INITIALIZED **", "** DISK ERROR - DISK NOT READY **".
std::string diskErrorMessage(DiskErrorKind kind, const std::string& what = "");

// `reason` is the host's own text for the failure it came from ("No space
// left on device"), for logs and the details after the screens have closed;
// the screens say only the kind.
class DiskError : public std::runtime_error {
 public:
  DiskError(DiskErrorKind kind, const std::string& file, const std::string& reason = "");
  DiskErrorKind kind() const { return kind_; }
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  DiskErrorKind kind_;
  std::string file_;
  std::string reason_;
};

}  // namespace tov2
