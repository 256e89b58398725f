/*
 * Checks disk and file names, finds the drive a file name gives and computes record offsets, all
 * without touching a disk.
 */
#include "disks/drives.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace tov2 {
namespace {

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '$';
}

}  // namespace

// A DOS file name as the programs write it: 1-8 name characters, optionally a
// dot and 1-3 more. Anything else (paths, "..", blanks) is refused.
bool isDosName(const std::string& name) {
  // Only the first dot splits the name, so "A.B.C" gives the extension "B.C", refused for its dot;
  // ".." fails on its empty base.
  auto dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string::npos && (ext.empty() || ext.size() > 3)) return false;
  for (char c : base + ext) {
    if (!isNameChar(c)) return false;
  }
  return true;
}

bool isDiskName(const std::string& name) {
  if (name.empty() || name.size() > 16) return false;
  for (char c : name) {
    if (!isNameChar(c)) return false;
  }
  return true;
}

// The letter is upper-cased but not checked: "c:X" gives 'C', and it is left to the caller to find
// no such drive.
char namedDrive(const std::string& file) {
  if (file.size() >= 2 && file[1] == ':') {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(file[0])));
  }
  return Drives::kProgramDrive;
}

bool isPlainDosName(const std::string& name) {
  if (name.empty() || name.size() > 8) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

// Record 3 of 10 bytes starts at 2 * 10 = 20. Testing n first keeps n - 1 from overflowing, and
// the last test makes sure start + length still fits in 64 bits.
std::int64_t recordStart(const std::string& file, int length, long n) {
  std::int64_t start = 0;
  if (length <= 0 || n < 1 ||
      __builtin_mul_overflow(static_cast<std::int64_t>(n) - 1, length, &start) ||
      start > std::numeric_limits<std::int64_t>::max() - length) {
    throw DiskError(DiskErrorKind::kDeviceError, file, std::strerror(EFBIG));
  }
  return start;
}

}  // namespace tov2
