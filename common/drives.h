// The two floppy drives and the disks of the workspace. A disk is a folder
// under <workspace>/disks; a drive holds one disk or none. Programs name files
// as DOS does: an optional drive prefix ("A:", "B:") and an upper-case name;
// no prefix means the current drive, A:, the program drive.
//
// Every operation opens the file, does one thing and closes it again. Failures
// are thrown as DiskError with the kind the programs tell apart. Which disk is
// in which drive, disk sizes and write-protect tabs live in <workspace>/drives
// and survive between runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/disk_error.h"

namespace tov2 {

// An exclusive hold on the disk in a drive, for read-then-write steps that
// must not interleave between two copies of the system working on the same
// disk (taking the next free food code and storing the food). Released when
// destroyed; a second hold on the same disk waits until then. It marks
// nothing on the disk, so a copy that stops while holding it leaves no trace.
class DiskLock {
 public:
  DiskLock() = default;
  explicit DiskLock(int fd) : fd_(fd) {}
  DiskLock(DiskLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DiskLock& operator=(DiskLock&& other) noexcept;
  ~DiskLock();
  DiskLock(const DiskLock&) = delete;
  DiskLock& operator=(const DiskLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// True for a name a user may type for a file of their own: 1 to 8 letters and
// digits, nothing else (no drive, path, dot or extension).
bool isPlainDosName(const std::string& name);

class Drives {
 public:
  static constexpr char kProgramDrive = 'A';

  // Reads the drive state of the workspace (creating none of it).
  explicit Drives(std::filesystem::path workspace);

  // --- the drive bay: what the user does with the disks ---
  std::vector<std::string> disks() const;  // every disk of the workspace, sorted
  std::optional<std::string> diskIn(char drive) const;
  // Puts a disk into a drive (taking it out of the other drive first).
  void insert(char drive, const std::string& disk);
  void eject(char drive);
  // Makes a new, empty (blank formatted) disk and returns its name.
  std::string newBlankDisk();
  // Size of a disk in bytes; 0 means unlimited. Writes beyond it fail with
  // disk full and leave the disk unchanged.
  void setCapacity(const std::string& disk, std::uintmax_t bytes);
  void setWriteProtected(const std::string& disk, bool on);
  // Whether the "insert the disk" loops may put a disk of the set in for the
  // user (the disk-changer setting; off unless the caller turns it on).
  void setDiskChanger(bool on) { diskChanger_ = on; }
  bool diskChanger() const { return diskChanger_; }
  // A whole file of a workspace disk, in a drive or not (the changer reads
  // the CONFILE of every disk). Throws kFileNotFound when absent.
  std::string readOnDisk(const std::string& disk, const std::string& name) const;

  // The workspace folder: its settings and diets/ live beside the disks.
  const std::filesystem::path& workspace() const { return workspace_; }
  // The text of the food details file beside the disks (food_details.h),
  // "" when there is none or it cannot be read; replaced whole (HostFileError
  // when it cannot be).
  std::string readFoodDetailsFile() const;
  void writeFoodDetailsFile(const std::string& text);

  // --- files, for the programs ---
  bool exists(const std::string& file) const;
  // Only a regular file is a disk file: a link, a pipe or a device in its
  // place reads as file not found, a folder as kNotAFile; writes refuse them.
  // Whole contents of a file. Throws kFileNotFound when it is absent.
  std::string read(const std::string& file) const;
  // Creates or replaces a whole file. Written under a temporary name and
  // renamed over the old file, so a failure leaves the old file as it was.
  void rewrite(const std::string& file, const std::string& bytes);
  // Appends to a file, creating it when absent.
  void append(const std::string& file, const std::string& bytes);
  // Record n (from 1) of a random file of fixed-length records; a record
  // never written reads as blanks. Throws kFileNotFound when the file is absent.
  std::string readRecord(const std::string& file, int length, long n) const;
  // Writes record n, creating the file when absent; bytes are cut or padded
  // with blanks to the record length, and a gap before it is filled with blanks.
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes);
  void remove(const std::string& file);
  // Throws kFileAlreadyExists when the new name is taken.
  void rename(const std::string& from, const std::string& to);
  // Holds the disk in the drive of `prefix` ("B:", "" = program drive)
  // against every other DiskLock on it, in this process or another; waits
  // while another holds it. Throws kDiskNotReady when the drive is empty.
  DiskLock lockDisk(const std::string& prefix) const;

 private:
  struct Located {
    std::string disk;
    std::filesystem::path path;
  };
  Located locate(const std::string& file) const;
  std::filesystem::path diskFolder(char drive, const std::string& file) const;
  void checkWritable(const Located& at, const std::string& file, std::uintmax_t oldSize,
                     std::uintmax_t newSize) const;
  std::uintmax_t used(const std::string& disk) const;
  // Removes what rewrites killed half way left on a disk (done once a disk,
  // when it is first used).
  void clearStaleTemporaries(const std::string& disk) const;
  void saveState() const;

  std::filesystem::path workspace_;
  std::map<char, std::string> inDrive_;
  std::map<std::string, std::uintmax_t> capacity_;
  std::map<std::string, bool> protected_;
  bool diskChanger_ = false;
  mutable std::set<std::string> cleared_;  // disks whose stale temporaries are gone
};

}  // namespace tov2
