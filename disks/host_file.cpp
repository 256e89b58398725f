#include "disks/host_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// Temporary names: "NAME~<pid>.<n>", unique per write and process, so two
// processes never share one.
fs::path temporaryFor(const fs::path& path) {
  static unsigned long counter = 0;
  fs::path tmp = path;
  tmp += "~" + std::to_string(::getpid()) + "." + std::to_string(++counter);
  return tmp;
}

// Syncs a folder, so that a rename in it outlasts a stop of the machine. The
// rename is done either way, so a folder that cannot be synced (some file
// systems refuse) fails nothing.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

int writeFully(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t size = bytes.size();
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

HostFileError::HostFileError(int error, const fs::path& path)
    : std::runtime_error(path.string() + ": " + std::strerror(error)), error_(error) {}

std::string HostFileError::reason() const { return std::strerror(error_); }

int openHostFile(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;  // a link gives ELOOP, a pipe with no reader for a write ENXIO
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    errno = err;
    return -1;
  }
  // O_NONBLOCK, there for pipes and devices, changes nothing for a regular
  // file: its reads and writes are whole as ever.
  return fd;
}

std::string readHostFile(const fs::path& path, std::size_t limit) {
  int fd = openHostFile(path, O_RDONLY);
  if (fd < 0) throw HostFileError(errno, path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      throw HostFileError(err, path);
    }
    if (n == 0) break;
    if (static_cast<size_t>(n) > limit - bytes.size()) {
      ::close(fd);
      throw HostFileError(EFBIG, path);
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

namespace {

// The bytes under a new temporary name beside the path, synced when asked;
// the temporary's name, or HostFileError (no temporary left then).
fs::path writeTemporary(const fs::path& path, std::string_view bytes, Sync sync) {
  fs::path tmp = temporaryFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw HostFileError(errno, path);
  int err = writeFully(fd, bytes);
  if (!err && sync == Sync::kSynced && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    throw HostFileError(err, path);
  }
  return tmp;
}

}  // namespace

void writeHostFile(const fs::path& path, std::string_view bytes, Sync sync) {
  const fs::path tmp = writeTemporary(path, bytes, sync);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw HostFileError(err, path);
  }
  if (sync == Sync::kSynced) syncFolder(path.parent_path());
}

bool writeNewHostFile(const fs::path& path, std::string_view bytes) {
  return writeNewHostFile(path.parent_path(), {path.filename().string()}, bytes) == 0;
}

size_t writeNewHostFile(const fs::path& folder, const std::vector<std::string>& names,
                        std::string_view bytes) {
  if (names.empty()) return 0;
  const fs::path tmp = writeTemporary(folder / names.front(), bytes, Sync::kSynced);
  for (size_t i = 0; i < names.size(); ++i) {
    const fs::path path = folder / names[i];
    // A hard link puts the file in place only where no name stands, in one
    // step; a file system without links gets the same by a check and a
    // rename (which takes the temporary, so it is the last try).
    int err = ::link(tmp.c_str(), path.c_str()) == 0 ? 0 : errno;
    if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP) {
      if (hostNameTaken(path)) continue;
      err = ::rename(tmp.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
    if (err == EEXIST) continue;
    ::unlink(tmp.c_str());
    if (err) throw HostFileError(err, path);
    syncFolder(folder);
    return i;
  }
  ::unlink(tmp.c_str());
  return names.size();
}

bool hostFileExists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

bool hostNameTaken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string hostFileName(const fs::path& path) { return path.filename().string(); }

std::vector<std::string> hostFolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

void makeHostFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw HostFileError(ec.value(), folder);
}

bool isStaleTemporary(const std::string& name) {
  auto tilde = name.find('~');
  if (tilde == std::string::npos || tilde == 0) return false;
  std::string rest = name.substr(tilde + 1);
  if (rest.empty()) return true;
  auto dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size() ||
      rest.find_first_not_of("0123456789.") != std::string::npos) {
    return false;
  }
  long pid = std::atol(rest.substr(0, dot).c_str());
  if (pid <= 0 || pid > 0x3fffffff) return true;
  return !processRuns(pid);
}

bool processRuns(long process) {
  return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

void clearStaleTemporaries(const fs::path& folder) {
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // A link or anything else at a temporary's name goes too: no write made it.
    if (entry.symlink_status(ec).type() != fs::file_type::directory && isStaleTemporary(name)) {
      fs::remove(entry.path(), ec);
    }
  }
}

}  // namespace tov2
