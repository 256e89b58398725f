/*
 * Keeps each disk as a map from file name to bytes, and each drive as the name of the disk in it.
 * Calls that take a file go through locate, which turns a drive and name into a disk and an
 * upper-case name, or throws DiskError; files then gives that disk's map. Insert accepts only
 * disks already held and nothing here drops a disk, so a located disk is there to be looked up.
 */
#include "disks/memory_drives.h"

#include <algorithm>
#include <cctype>

#include "terminal/text.h"

namespace tov2 {
namespace {

char upperDrive(char drive) {
  // toupper is undefined for a negative char, hence the cast first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
}

}  // namespace

// Drives hold only the disk's name, so replacing a disk that is in a drive changes what that drive
// reads at once.
void MemoryDrives::addDisk(const std::string& name, Disk files) { disks_[name] = std::move(files); }

std::vector<std::string> MemoryDrives::disks() const {
  std::vector<std::string> out;
  for (const auto& [name, files] : disks_) out.push_back(name);
  return out;
}

std::optional<std::string> MemoryDrives::diskIn(char drive) const {
  auto it = inDrive_.find(upperDrive(drive));
  if (it == inDrive_.end()) return std::nullopt;
  return it->second;
}

void MemoryDrives::insert(char drive, const std::string& disk) {
  drive = upperDrive(drive);
  if ((drive != 'A' && drive != 'B') || !disks_.count(disk)) {
    throw DiskError(DiskErrorKind::kDiskNotReady, std::string(1, drive) + ":" + disk);
  }
  // A disk sits in one drive at a time: with DISK1 in A, inserting it in B leaves A empty. The
  // checks come first, so a refused insert changes nothing.
  std::erase_if(inDrive_, [&](const auto& in) { return in.second == disk; });
  inDrive_[drive] = disk;
}

void MemoryDrives::eject(char drive) { inDrive_.erase(upperDrive(drive)); }

std::string MemoryDrives::newBlankDisk() {
  std::string name = "BLANK";
  // The names run BLANK, BLANK2, BLANK3; the first free one is taken. The disk goes into no drive.
  for (int n = 2; disks_.count(name); ++n) name = "BLANK" + std::to_string(n);
  disks_[name];
  return name;
}

std::string MemoryDrives::readOnDisk(const std::string& disk, const std::string& name) const {
  const std::string file = disk + ":" + name;
  std::string dosName = upperCase(name);
  if (!isDiskName(disk) || !isDosName(dosName)) throw DiskError(DiskErrorKind::kBadFileName, file);
  auto d = disks_.find(disk);
  // Works for a disk in no drive; an unknown disk and a missing file give the same error.
  if (d == disks_.end() || !d->second.count(dosName)) {
    throw DiskError(DiskErrorKind::kFileNotFound, file);
  }
  return d->second.at(dosName);
}

std::uintmax_t MemoryDrives::used(const std::string& disk) const {
  std::uintmax_t total = 0;
  auto d = disks_.find(disk);
  if (d == disks_.end()) return 0;
  for (const auto& [name, bytes] : d->second) total += bytes.size();
  return total;
}

MemoryDrives::Located MemoryDrives::locate(const std::string& file) const {
  std::string name = upperCase(file.size() >= 2 && file[1] == ':' ? file.substr(2) : file);
  // The name is checked before the drive, so a bad name on an empty drive reports kBadFileName.
  if (!isDosName(name)) throw DiskError(DiskErrorKind::kBadFileName, file);
  std::optional<std::string> disk = diskIn(namedDrive(file));
  if (!disk) throw DiskError(DiskErrorKind::kDiskNotReady, file);
  return {*disk, name};
}

bool MemoryDrives::exists(const std::string& file) const {
  Located at = locate(file);
  return files(at).count(at.name) > 0;
}

std::string MemoryDrives::read(const std::string& file) const {
  Located at = locate(file);
  auto it = files(at).find(at.name);
  if (it == files(at).end()) throw DiskError(DiskErrorKind::kFileNotFound, file);
  return it->second;
}

void MemoryDrives::rewrite(const std::string& file, const std::string& bytes) {
  Located at = locate(file);
  files(at)[at.name] = bytes;
}

void MemoryDrives::append(const std::string& file, const std::string& bytes) {
  Located at = locate(file);
  files(at)[at.name] += bytes;
}

std::string MemoryDrives::readRecord(const std::string& file, int length, long n) const {
  // Called only for its errors, so that they come before any from recordStart.
  locate(file);
  const auto start = static_cast<size_t>(recordStart(file, length, n));
  const std::string bytes = read(file);
  std::string record(static_cast<size_t>(length), ' ');
  // A record past the end reads as blanks, and a short one is padded: 25 bytes stored, start 20
  // and length 10 give 5 bytes and 5 spaces.
  if (start < bytes.size()) {
    std::string there = bytes.substr(start, record.size());
    record.replace(0, there.size(), there);
  }
  return record;
}

void MemoryDrives::writeRecord(const std::string& file, int length, long n,
                               const std::string& bytes) {
  Located at = locate(file);
  const auto start = static_cast<size_t>(recordStart(file, length, n));
  std::string record = bytes.substr(0, static_cast<size_t>(length));
  record.resize(static_cast<size_t>(length), ' ');
  std::string& stored = files(at)[at.name];
  // A gap before the record is filled with spaces: an empty file, start 8 and length 4 give 12
  // bytes, the first 8 blank.
  if (stored.size() < start + record.size()) stored.resize(start + record.size(), ' ');
  stored.replace(start, record.size(), record);
}

void MemoryDrives::remove(const std::string& file) {
  Located at = locate(file);
  if (files(at).erase(at.name) == 0) throw DiskError(DiskErrorKind::kFileNotFound, file);
}

void MemoryDrives::rename(const std::string& from, const std::string& to) {
  Located a = locate(from);
  Located b = locate(to);
  if (!files(a).count(a.name)) throw DiskError(DiskErrorKind::kFileNotFound, from);
  // Renaming a file to its own name, even in another case, ends here too.
  if (files(b).count(b.name)) throw DiskError(DiskErrorKind::kFileAlreadyExists, to);
  if (a.disk != b.disk) throw DiskError(DiskErrorKind::kDeviceError, to);
  std::string bytes = std::move(files(a).at(a.name));
  files(a).erase(a.name);
  files(b)[b.name] = std::move(bytes);
}

DiskLock MemoryDrives::lockDisk(const std::string& prefix, const InUseHandler&) const {
  locate(prefix + "LOCK");  // throws kDiskNotReady for an empty drive
  return DiskLock([] {});
}

}  // namespace tov2
