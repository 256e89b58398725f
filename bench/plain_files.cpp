/*
 * Holds a folder in memory as a map from relative path to bytes, cuts such a map down to what
 * differs from another, and writes one back to disk file by file. The result of filesUnder goes to
 * writePlainly directly or through changedFiles. A failed open, write, sync or rename throws with
 * errno's text, and files renamed before it stay in place.
 */
#include "bench/plain_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tov2::bench {
namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& path) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void syncPath(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) fail("cannot open", path);
  if (::fsync(fd) != 0) fail("cannot sync", path);
  ::close(fd);
}

}  // namespace

FileTree filesUnder(const fs::path& root) {
  FileTree files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), root).string()] = bytes.str();
  }
  return files;
}

FileTree changedFiles(const FileTree& after, const FileTree& before) {
  FileTree changed;
  for (const auto& [name, bytes] : after) {
    auto it = before.find(name);
    // A file that only `before` holds is not reported, so a deletion leaves no trace.
    if (it == before.end() || it->second != bytes) changed[name] = bytes;
  }
  return changed;
}

void writePlainly(const fs::path& root, const FileTree& files) {
  for (const auto& [name, bytes] : files) {
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    const fs::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) fail("cannot create", tmp);
    size_t done = 0;
    // A write may take only part of the bytes, so the loop goes on from `done`; an empty file
    // skips it.
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail("cannot write", tmp);
      done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) fail("cannot sync", tmp);
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) fail("cannot rename", tmp);
    // Syncing the folder makes the rename itself last through a crash.
    syncPath(path.parent_path(), O_RDONLY | O_DIRECTORY);
  }
}

}  // namespace tov2::bench
