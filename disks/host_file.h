// Whole files of the host's file system, read and written the one safe way:
// the disks, the drive state, the settings, the diet records, the importers
// and the tools all go through these, so none opens a file of its own.
//
// A read never follows a link at the file's name and never waits on a pipe or
// a device; only a regular file is read. A write puts the new bytes under a
// temporary name unique to the process and the write, syncs them, renames
// them over the file and syncs the folder, so the file is the old or the new
// one whole whenever the process or the machine stops.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tov2 {

// A host file operation that failed: the errno it failed with and its text.
class HostFileError : public std::runtime_error {
 public:
  HostFileError(int error, const std::filesystem::path& path);
  int error() const { return error_; }
  // The host's text for the error ("No space left on device").
  std::string reason() const;

 private:
  int error_;
};

// Opens an existing file with `flags` (O_RDONLY, O_RDWR, O_WRONLY | O_APPEND)
// without following a link and without blocking. Returns the descriptor, or
// -1 with errno: ENOENT when nothing is there, ELOOP for a link, EISDIR for a
// folder, ENXIO for anything else that is no regular file (a pipe, a device).
int openHostFile(const std::filesystem::path& path, int flags);

// Writes all of `bytes` to an open descriptor; 0 or the errno of the failure.
int writeFully(int fd, std::string_view bytes);

inline constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// The whole file. Throws HostFileError with openHostFile's errno, or EFBIG
// when the file holds more than `limit` bytes (read no further than that).
std::string readHostFile(const std::filesystem::path& path, std::size_t limit = kAnySize);

// Whether a write waits until the bytes and the rename are on the device.
// kUnsynced is for state that is cheap to lose and changes often (which disk
// is in which drive): it is still whole, old or new, after a stop of the
// process, but a stop of the machine may take the last change away.
enum class Sync { kSynced, kUnsynced };

// Creates or replaces the whole file (a link in its place is replaced, never
// written through). Throws HostFileError; the old file is then as it was and
// no temporary is left behind.
void writeHostFile(const std::filesystem::path& path, std::string_view bytes,
                   Sync sync = Sync::kSynced);

// Creates the whole file as writeHostFile does, but never replaces: false,
// with nothing written, when anything already stands at the path.
bool writeNewHostFile(const std::filesystem::path& path, std::string_view bytes);
// The same under the first free name of `names` (tried in their order), the
// bytes written and synced once whatever the number of names taken; returns
// the index of the name used, or names.size() when all are taken.
size_t writeNewHostFile(const std::filesystem::path& folder, const std::vector<std::string>& names,
                        std::string_view bytes);

// True when a regular file stands at the path (a link to one is no file).
bool hostFileExists(const std::filesystem::path& path);

// True when anything at all stands at the path: a file, a folder, a link.
bool hostNameTaken(const std::filesystem::path& path);

// The last part of the path's name ("printouts" of "/home/a/printouts").
std::string hostFileName(const std::filesystem::path& path);

// The names of everything in the folder, in no set order; none when the
// folder cannot be read.
std::vector<std::string> hostFolderNames(const std::filesystem::path& folder);

// Makes the folder and those above it when absent; throws HostFileError.
void makeHostFolder(const std::filesystem::path& folder);

// Whether a process of this host with that number still runs.
bool processRuns(long process);

// True for the name of a temporary that no running write will finish: one of
// a process that has ended, or of the earlier fixed form "NAME~".
bool isStaleTemporary(const std::string& name);

// Removes the stale temporaries in a folder (what writes killed half way left).
void clearStaleTemporaries(const std::filesystem::path& folder);

}  // namespace tov2
