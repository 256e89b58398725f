#include "disks/host_drives.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disks/host_disk_lock.h"
#include "disks/host_file.h"
#include "terminal/text.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// Returns 0 or the errno of the failure. pwrite may take fewer bytes than asked, so the loop goes
// on from where it stopped. The offset is passed in each call, so the descriptor's own position
// plays no part.
int writeAllAt(int fd, const char* data, size_t size, off_t at) {
  while (size > 0) {
    ssize_t n = ::pwrite(fd, data, size, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

// Opens a disk file through the one safe open of host files. Only a regular
// file is a disk file: a link, a pipe or a device fails as ENOENT (file not
// found), a folder as EISDIR. Returns the descriptor or -1 with errno set.
int openDiskFile(const fs::path& p, int flags) {
  int fd = openHostFile(p, flags);
  if (fd < 0 && (errno == ELOOP || errno == ENXIO)) errno = ENOENT;
  return fd;
}

// The kind of a failure to open a disk file for reading.
DiskErrorKind openFailure(int err) {
  if (err == EISDIR) return DiskErrorKind::kNotAFile;
  return diskErrorKindOf(err);
}

// A disk file that the write is about to create, for removing it again when
// the write fails: a failed write leaves no new file behind.
struct Opened {
  int fd = -1;
  bool created = false;
};

// Opens a disk file for writing, creating it when absent. A link, a pipe or
// a folder in its place is refused, never written through.
Opened openForWriting(const fs::path& p, int flags) {
  Opened o;
  o.fd = openDiskFile(p, flags);
  if (o.fd >= 0 || errno != ENOENT) return o;
  std::error_code ec;
  // After openDiskFile, ENOENT can also mean a link or a pipe, so the path is looked at again,
  // without following a link, before anything is created.
  if (fs::exists(fs::symlink_status(p, ec))) {
    errno = EEXIST;  // something that is no file stands in the way
    return o;
  }
  // O_EXCL makes the open fail if something has appeared at the path since the check. So `created`
  // is true only for a file made by this very call, which the caller may then delete.
  o.fd = ::open(p.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  o.created = o.fd >= 0;
  return o;
}

DiskErrorKind writeFailure(int err) {
  if (err == EISDIR) return DiskErrorKind::kNotAFile;
  if (err == EEXIST || err == ENOENT) return DiskErrorKind::kDeviceError;
  return diskErrorKindOf(err);
}

// Puts `bytes` in the file's place in one step (see writeHostFile).
void writeWhole(const fs::path& path, const std::string& file, const std::string& bytes) {
  try {
    writeHostFile(path, bytes);
  } catch (const HostFileError& e) {
    DiskErrorKind kind = diskErrorKindOf(e.error());
    throw DiskError(kind == DiskErrorKind::kFileNotFound ? DiskErrorKind::kDeviceError : kind, file,
                    e.reason());
  }
}

// True when nothing at all stands at the path (not even a link or a folder).
bool isAbsent(const fs::path& path) {
  std::error_code ec;
  return !fs::exists(fs::symlink_status(path, ec));
}

// A file that is absent or cannot be measured counts as 0 bytes.
std::uintmax_t sizeOf(const fs::path& p) {
  std::error_code ec;
  auto s = fs::file_size(p, ec);
  return ec ? 0 : s;
}

}  // namespace

// Reads lines such as "A: BLANK2". A line that does not fit this form is skipped, and when a drive
// is named twice the later line wins.
HostDrives::HostDrives(fs::path workspace) : workspace_(std::move(workspace)) {
  std::string state;
  try {
    state = readHostFile(workspace_ / "drives");
  } catch (const HostFileError&) {
    // No drive state yet: both drives are empty.
  }
  std::istringstream in(state);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string what, disk;
    words >> what >> disk;
    if (what.size() == 2 && what[1] == ':' && isDiskName(disk)) {
      inDrive_[static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])))] = disk;
    }
  }
}

// Writes the lines the constructor reads, one for each drive with a disk in it. The file is
// replaced by a rename but not synced, so a stop of the machine may lose the latest change.
void HostDrives::saveState() const {
  std::ostringstream out;
  for (auto& [drive, disk] : inDrive_) out << drive << ": " << disk << "\n";
  try {
    writeHostFile(workspace_ / "drives", out.str(), Sync::kUnsynced);
  } catch (const HostFileError& e) {
    throw DiskError(DiskErrorKind::kDeviceError, "drive state", e.reason());
  }
}

std::vector<std::string> HostDrives::disks() const {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code passed in, a missing "disks" folder gives an empty list instead of an
  // exception.
  for (auto& entry : fs::directory_iterator(workspace_ / "disks", ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory() && isDiskName(name)) out.push_back(name);
  }
  // The host lists a folder in no fixed order; sorting keeps the result the same from call to
  // call.
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::string> HostDrives::diskIn(char drive) const {
  auto it = inDrive_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  if (it == inDrive_.end()) return std::nullopt;
  return it->second;
}

void HostDrives::insert(char drive, const std::string& disk) {
  drive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  if ((drive != 'A' && drive != 'B') || !isDiskName(disk) ||
      !fs::is_directory(workspace_ / "disks" / disk)) {
    throw DiskError(DiskErrorKind::kDiskNotReady, std::string(1, drive) + ":" + disk);
  }
  // A disk can be in one drive only: putting BLANK into B while it is in A leaves A empty. erase
  // returns the next entry, so the loop must not step on after it.
  for (auto it = inDrive_.begin(); it != inDrive_.end();) {
    it = it->second == disk ? inDrive_.erase(it) : std::next(it);
  }
  inDrive_[drive] = disk;
  saveState();
}

void HostDrives::eject(char drive) {
  inDrive_.erase(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  saveState();
}

std::string HostDrives::newBlankDisk() {
  std::string name = "BLANK";
  for (int n = 2; fs::exists(workspace_ / "disks" / name); ++n) name = "BLANK" + std::to_string(n);
  std::error_code ec;
  fs::create_directories(workspace_ / "disks" / name, ec);
  if (ec) throw DiskError(diskErrorKindOf(ec.value()), name, ec.message());
  return name;
}

fs::path HostDrives::diskFolder(char drive, const std::string& file) const {
  auto disk = diskIn(drive);
  // The folder may have been removed on the host after its disk was inserted, so it is checked at
  // each use; a drive whose folder is gone is not ready, like an empty one.
  if (!disk || !fs::is_directory(workspace_ / "disks" / *disk)) {
    throw DiskError(DiskErrorKind::kDiskNotReady, file);
  }
  return workspace_ / "disks" / *disk;
}

// The name is checked before the drive, so a bad name is reported even when no disk is in. For
// "b:notes.txt" the name checked and used in the path is NOTES.TXT.
HostDrives::Located HostDrives::locate(const std::string& file) const {
  const char drive = namedDrive(file);
  std::string name = upperCase(file.size() >= 2 && file[1] == ':' ? file.substr(2) : file);
  if (!isDosName(name)) throw DiskError(DiskErrorKind::kBadFileName, file);
  fs::path folder = diskFolder(drive, file);
  const std::string disk = folder.filename().string();
  // insert reports true only the first time this object meets the disk, so later calls skip the
  // scan of the folder.
  if (cleared_.insert(disk).second) clearStaleTemporaries(disk);
  return {disk, folder / name};
}

DiskLock HostDrives::lockDisk(const std::string& prefix, const InUseHandler& whileInUse) const {
  return holdHostDisk(diskFolder(namedDrive(prefix), prefix), prefix, whileInUse);
}

void HostDrives::clearStaleTemporaries(const std::string& disk) const {
  // The tov2:: is needed: without it the name would find this member again and not the function of
  // the host-file helper.
  tov2::clearStaleTemporaries(workspace_ / "disks" / disk);
}

std::uintmax_t HostDrives::used(const std::string& disk) const {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(workspace_ / "disks" / disk, ec)) {
    // A store's lock file is no file of the disk.
    if (entry.is_regular_file() && entry.path().filename() != kDiskLockFile) {
      total += sizeOf(entry.path());
    }
  }
  return total;
}

// Goes by the disk's name and not through a drive, so the disk need not be inserted. As locate is
// not used, both names are checked here, and `file` serves only for the error.
std::string HostDrives::readOnDisk(const std::string& disk, const std::string& name) const {
  const std::string file = disk + ":" + name;
  std::string dosName = upperCase(name);
  if (!isDiskName(disk) || !isDosName(dosName)) throw DiskError(DiskErrorKind::kBadFileName, file);
  try {
    return readHostFile(workspace_ / "disks" / disk / dosName);
  } catch (const HostFileError& e) {
    // Whatever is no regular file there, a folder too, is no disk file.
    bool none =
        e.error() == ENOENT || e.error() == ELOOP || e.error() == ENXIO || e.error() == EISDIR;
    throw DiskError(none ? DiskErrorKind::kFileNotFound : DiskErrorKind::kDeviceError, file,
                    e.reason());
  }
}

// Answers false only for a good name on a disk that is in: with a bad name or no disk, locate
// throws.
bool HostDrives::exists(const std::string& file) const {
  return fs::is_regular_file(fs::symlink_status(locate(file).path));
}

std::string HostDrives::read(const std::string& file) const {
  Located at = locate(file);
  try {
    return readHostFile(at.path);
  } catch (const HostFileError& e) {
    // readHostFile reports a link or a pipe with the host's own codes; they are turned into ENOENT
    // here, as openDiskFile does for the record calls.
    int err = e.error() == ELOOP || e.error() == ENXIO ? ENOENT : e.error();
    throw DiskError(openFailure(err), file, e.reason());
  }
}

void HostDrives::rewrite(const std::string& file, const std::string& bytes) {
  Located at = locate(file);
  writeWhole(at.path, file, bytes);
}

void HostDrives::append(const std::string& file, const std::string& bytes) {
  Located at = locate(file);
  std::uintmax_t old = sizeOf(at.path);
  // A new file appears whole or not at all.
  if (isAbsent(at.path)) return writeWhole(at.path, file, bytes);
  Opened o = openForWriting(at.path, O_WRONLY | O_APPEND);
  if (o.fd < 0) throw DiskError(writeFailure(errno), file, std::strerror(errno));
  int err = writeFully(o.fd, bytes);
  if (err && !o.created && ::ftruncate(o.fd, static_cast<off_t>(old)) != 0) { /* best effort */
  }
  if (::close(o.fd) != 0 && !err) err = errno;
  if (err) {
    if (o.created) ::unlink(at.path.c_str());
    throw DiskError(diskErrorKindOf(err), file, std::strerror(err));
  }
}

std::string HostDrives::readRecord(const std::string& file, int length, long n) const {
  Located at = locate(file);
  const off_t start = static_cast<off_t>(recordStart(file, length, n));
  int fd = openDiskFile(at.path, O_RDONLY);
  if (fd < 0) throw DiskError(openFailure(errno), file, std::strerror(errno));
  // Past the end of the file a record was never written and reads as blanks;
  // a read the host refuses is an error, never taken for such a record.
  std::string record(static_cast<size_t>(length), ' ');
  size_t got = 0;
  while (got < record.size()) {
    ssize_t r =
        ::pread(fd, record.data() + got, record.size() - got, start + static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int err = errno;
      ::close(fd);
      throw DiskError(openFailure(err), file, std::strerror(err));
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  ::close(fd);
  return record;
}

void HostDrives::writeRecord(const std::string& file, int length, long n,
                             const std::string& bytes) {
  Located at = locate(file);
  const off_t start = static_cast<off_t>(recordStart(file, length, n));
  std::uintmax_t old = sizeOf(at.path);
  std::uintmax_t end = static_cast<std::uintmax_t>(start) + static_cast<std::uintmax_t>(length);
  std::string record = bytes.substr(0, static_cast<size_t>(length));
  record.resize(static_cast<size_t>(length), ' ');
  // A new file appears whole or not at all, never as an empty file.
  if (isAbsent(at.path)) {
    return writeWhole(at.path, file, std::string(static_cast<size_t>(start), ' ') + record);
  }
  Opened o = openForWriting(at.path, O_RDWR);
  if (o.fd < 0) throw DiskError(writeFailure(errno), file, std::strerror(errno));
  int err = 0;
  if (static_cast<std::uintmax_t>(start) > old) {
    std::string gap(static_cast<size_t>(start) - old, ' ');
    err = writeAllAt(o.fd, gap.data(), gap.size(), static_cast<off_t>(old));
  }
  if (!err) err = writeAllAt(o.fd, record.data(), record.size(), start);
  if (err && !o.created && end > old && ::ftruncate(o.fd, static_cast<off_t>(old)) != 0) {
    /* best effort */
  }
  if (::close(o.fd) != 0 && !err) err = errno;
  if (err) {
    if (o.created) ::unlink(at.path.c_str());
    throw DiskError(diskErrorKindOf(err), file, std::strerror(err));
  }
}

void HostDrives::remove(const std::string& file) {
  Located at = locate(file);
  if (!fs::is_regular_file(at.path)) throw DiskError(DiskErrorKind::kFileNotFound, file);
  if (::unlink(at.path.c_str()) != 0)
    throw DiskError(diskErrorKindOf(errno), file, std::strerror(errno));
}

void HostDrives::rename(const std::string& from, const std::string& to) {
  Located a = locate(from);
  Located b = locate(to);
  if (!fs::is_regular_file(a.path)) throw DiskError(DiskErrorKind::kFileNotFound, from);
  if (fs::exists(b.path)) throw DiskError(DiskErrorKind::kFileAlreadyExists, to);
  if (a.disk != b.disk) throw DiskError(DiskErrorKind::kDeviceError, to);
  if (std::rename(a.path.c_str(), b.path.c_str()) != 0)
    throw DiskError(diskErrorKindOf(errno), from, std::strerror(errno));
}

std::string HostDrives::readFoodDetailsFile() const {
  try {
    return readHostFile(workspace_ / kFoodDetailsFile, kMaxFoodDetailsBytes);
  } catch (const HostFileError& e) {
    if (e.error() == ENOENT) return "";
    throw DiskError(DiskErrorKind::kDeviceError, kFoodDetailsFile, e.reason());
  }
}

void HostDrives::writeFoodDetailsFile(const std::string& text) {
  writeHostFile(workspace_ / kFoodDetailsFile, text);
}

}  // namespace tov2
