#include "disks/host_disk_lock.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disks/disk_error.h"
#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

std::atomic<long> holdsMade{0};

// How long a wait goes on before the user is told, and how often the lock is
// tried meanwhile; a wait nobody is told of tries every tenth of a second.
constexpr auto kQuietWait = std::chrono::seconds(1);
constexpr auto kQuietStep = std::chrono::milliseconds(10);
constexpr auto kUnseenStep = std::chrono::milliseconds(100);

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The lock file's text, or nullopt when no lock file stands there (any more).
// Anything but a regular file at its name is a damaged disk's, never read.
std::optional<std::string> lockFileText(const fs::path& lockFile, const std::string& prefix) {
  try {
    return readHostFile(lockFile, 4096);
  } catch (const HostFileError& e) {
    if (e.error() == ENOENT) return std::nullopt;
    throw DiskError(DiskErrorKind::kDeviceError, prefix, e.reason());
  }
}

// Who holds the disk, with the age of the hold; a file not yet written (the
// holder is between its create and its write) counts from its change time.
DiskHolder holderOf(const fs::path& lockFile, const std::string& text) {
  DiskHolder holder = parseDiskLockText(text);
  if (holder.since == 0) {
    struct stat st {};
    holder.since = ::lstat(lockFile.c_str(), &st) == 0 ? st.st_mtime : now();
  }
  holder.ageSeconds = now() - holder.since;
  return holder;
}

// Removes the lock file whose text was `seen`, and only that one: it is moved
// aside first and read again, so a new hold that another seat made meanwhile
// is put back, never removed.
void takeOver(const fs::path& lockFile, const std::string& seen) {
  const fs::path aside =
      lockFile.parent_path() / (lockFile.filename().string() + "~" + std::to_string(::getpid()) +
                                "." + std::to_string(++holdsMade));
  if (::rename(lockFile.c_str(), aside.c_str()) != 0) return;  // gone already
  std::string moved;
  try {
    moved = readHostFile(aside, 4096);
  } catch (const HostFileError&) {
  }
  if (moved != seen) (void)::link(aside.c_str(), lockFile.c_str());
  (void)::unlink(aside.c_str());
}

// Makes the lock file in one exclusive create; false when one stands there.
bool createLockFile(const fs::path& lockFile, const std::string& prefix, const std::string& text) {
  int fd = ::open(lockFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    const int err = errno;
    throw DiskError(diskErrorKindOf(err), prefix, std::strerror(err));
  }
  // No sync: the text only tells who holds the disk, and a share sends it
  // to its server at the close; after a crash the hold is stale anyway.
  const int err = writeFully(fd, text);
  ::close(fd);
  if (err != 0) {
    (void)::unlink(lockFile.c_str());
    throw DiskError(diskErrorKindOf(err), prefix, std::strerror(err));
  }
  return true;
}

// The lock file goes when it is still this hold's own (a seat that took over
// a hold it judged stale owns the file now).
void removeOwnLockFile(const fs::path& lockFile, const std::string& token) {
  try {
    std::string own;
    parseDiskLockText(readHostFile(lockFile, 4096), &own);
    if (own == token) (void)::unlink(lockFile.c_str());
  } catch (const HostFileError&) {
  }
}

// The flock on the folder, for copies of the system on this host that share
// the folder without a lock file (and as the hold of old copies).
int flockFolder(const fs::path& folder, const std::string& prefix) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    DiskErrorKind kind = diskErrorKindOf(errno);
    throw DiskError(kind == DiskErrorKind::kFileNotFound ? DiskErrorKind::kDiskNotReady : kind,
                    prefix);
  }
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      throw DiskError(DiskErrorKind::kDeviceError, prefix);
    }
  }
  return fd;
}

}  // namespace

std::string thisHostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  return name;
}

DiskLock holdHostDisk(const fs::path& folder, const std::string& prefix,
                      const InUseHandler& whileInUse) {
  const fs::path lockFile = folder / kDiskLockFile;
  const std::string host = thisHostName();
  const long process = static_cast<long>(::getpid());
  const std::string token = host + "-" + std::to_string(process) + "-" + std::to_string(now()) +
                            "-" + std::to_string(++holdsMade);
  const auto quietUntil = std::chrono::steady_clock::now() + kQuietWait;
  while (!createLockFile(lockFile, prefix, diskLockText(host, process, now(), token))) {
    const std::optional<std::string> text = lockFileText(lockFile, prefix);
    if (!text) continue;  // released between the create and the read
    DiskHolder holder = holderOf(lockFile, *text);
    if (holder.host == host && holder.process > 0 && !processRuns(holder.process)) {
      takeOver(lockFile, *text);
      continue;
    }
    holder.mayTakeOver = holder.host != host && holder.ageSeconds > kForeignHoldMaySeemStale;
    // A store holds a disk for milliseconds: a short wait goes by unseen.
    WhileInUse what = WhileInUse::kWait;
    if (whileInUse && (holder.mayTakeOver || std::chrono::steady_clock::now() >= quietUntil)) {
      what = whileInUse(holder);
    } else {
      std::this_thread::sleep_for(whileInUse ? kQuietStep : kUnseenStep);
    }
    if (what == WhileInUse::kStop) return DiskLock();
    if (what == WhileInUse::kTakeOver && holder.mayTakeOver) takeOver(lockFile, *text);
  }
  int fd = -1;
  try {
    fd = flockFolder(folder, prefix);
  } catch (...) {
    removeOwnLockFile(lockFile, token);
    throw;
  }
  return DiskLock([lockFile, token, fd] {
    removeOwnLockFile(lockFile, token);
    ::close(fd);
  });
}

}  // namespace tov2
