/*
 * Puts one lower-case wording per failure kind into both texts: diskErrorMessage() upper-cases it
 * for the screens, and DiskError places it in what() between the file and the host's reason.
 * diskErrorKindOf() is the way in from a failed host call's errno.
 */
#include "disks/disk_error.h"

#include <cerrno>

#include "terminal/text.h"

namespace tov2 {

const char* describe(DiskErrorKind kind) {
  switch (kind) {
    case DiskErrorKind::kDiskNotReady: return "disk not ready";
    case DiskErrorKind::kFileNotFound: return "file not found";
    case DiskErrorKind::kFileAlreadyExists: return "file already exists";
    case DiskErrorKind::kDiskFull: return "disk full";
    case DiskErrorKind::kWriteProtected: return "disk write protected";
    case DiskErrorKind::kBadFileName: return "bad file name";
    case DiskErrorKind::kNotAFile: return "folder in place of the file";
    case DiskErrorKind::kDeviceError: return "device error";
  }
  return "disk error";
}

std::string diskErrorMessage(DiskErrorKind kind, const std::string& what) {
  return "** DISK ERROR - " + upperCase(describe(kind)) + (what.empty() ? "" : " - " + what) +
         " **";
}

// Without a reason the parentheses go too: "B:OLD: disk full".
DiskError::DiskError(DiskErrorKind kind, const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + describe(kind) +
                         (reason.empty() ? "" : " (" + reason + ")")),
      kind_(kind),
      file_(file),
      reason_(reason) {}

DiskErrorKind diskErrorKindOf(int err) {
  switch (err) {
    // A quota or file size limit counts as a full disk, since the bytes did not fit there either.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskErrorKind::kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return DiskErrorKind::kWriteProtected;
    case ENOENT: return DiskErrorKind::kFileNotFound;
    default: return DiskErrorKind::kDeviceError;
  }
}

}  // namespace tov2
