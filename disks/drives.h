// The disks layer: the drives seam, its host-folder, in-memory and
// fault-injecting implementations, the drive bay, disk errors and the
// host-file helper. It includes only the terminal layer.
//
// The two floppy drives and their disks, the seam through which programs
// reach every file of the system. A drive holds one disk or none. Programs
// name files as DOS does: an optional drive prefix ("A:", "B:") and an
// upper-case name; no prefix means the current drive, A:, the program drive.
//
// Every operation does one thing to one file. Failures are thrown as
// DiskError with the kind the programs tell apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "disks/disk_error.h"
#include "disks/disk_lock.h"

namespace tov2 {

// The food details file beside the disks (food_details.h).
inline const std::string kFoodDetailsFile = "food-details";
// A food details file past this is refused: 8000 foods with long
// descriptions take about a tenth of it.
inline constexpr std::size_t kMaxFoodDetailsBytes = 4 * 1024 * 1024;

// True for a name a user may type for a file of their own: 1 to 8 letters and
// digits, nothing else (no drive, path, dot or extension).
bool isPlainDosName(const std::string& name);

// What a disk file name is, shared by every kind of drives: the DOS name of
// the file ("CONFILE", "FILE12.DAT"; no path, no blanks) and the drive it
// names ("B:NAME", "B:"), the program drive when it names none.
bool isDosName(const std::string& name);
bool isDiskName(const std::string& name);
char namedDrive(const std::string& file);

// Where record n (from 1) of `length` bytes begins in a random file. Throws
// kDeviceError for a length or number no file can hold (below 1, or a place
// past the largest offset a host file has).
std::int64_t recordStart(const std::string& file, int length, long n);

// The drives as the programs see them. HostDrives keeps the disks as folders
// of the workspace, MemoryDrives in memory for tests, and FaultyDrives wraps
// either with the faults tests and the fuzzer inject (a full disk, a
// write-protect tab).
class Drives {
 public:
  static constexpr char kProgramDrive = 'A';

  virtual ~Drives() = default;

  // --- the drive bay: what the user does with the disks ---
  virtual std::vector<std::string> disks() const = 0;  // every disk, sorted
  virtual std::optional<std::string> diskIn(char drive) const = 0;
  // Puts a disk into a drive (taking it out of the other drive first).
  virtual void insert(char drive, const std::string& disk) = 0;
  virtual void eject(char drive) = 0;
  // Makes a new, empty (blank formatted) disk and returns its name.
  virtual std::string newBlankDisk() = 0;
  // Whether the "insert the disk" loops may put a disk of the set in for the
  // user (the disk-changer setting; off unless the caller turns it on).
  virtual void setDiskChanger(bool on) = 0;
  virtual bool diskChanger() const = 0;
  // A whole file of a disk, in a drive or not (the changer reads the CONFILE
  // of every disk). Throws kFileNotFound when absent.
  virtual std::string readOnDisk(const std::string& disk, const std::string& name) const = 0;
  // Bytes the files of a disk take.
  virtual std::uintmax_t used(const std::string& disk) const = 0;

  // --- files, for the programs ---
  virtual bool exists(const std::string& file) const = 0;
  // Only a regular file is a disk file: a link, a pipe or a device in its
  // place reads as file not found, a folder as kNotAFile; writes refuse them.
  // Whole contents of a file. Throws kFileNotFound when it is absent.
  virtual std::string read(const std::string& file) const = 0;
  // Creates or replaces a whole file in one step, so a failure leaves the old
  // file as it was.
  virtual void rewrite(const std::string& file, const std::string& bytes) = 0;
  // Appends to a file, creating it when absent.
  virtual void append(const std::string& file, const std::string& bytes) = 0;
  // Record n (from 1) of a random file of fixed-length records; a record
  // never written reads as blanks. Throws kFileNotFound when the file is absent.
  virtual std::string readRecord(const std::string& file, int length, long n) const = 0;
  // Writes record n, creating the file when absent; bytes are cut or padded
  // with blanks to the record length, and a gap before it is filled with blanks.
  virtual void writeRecord(const std::string& file, int length, long n,
                           const std::string& bytes) = 0;
  virtual void remove(const std::string& file) = 0;
  // Throws kFileAlreadyExists when the new name is taken.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // Holds the disk in the drive of `prefix` ("B:", "" = program drive)
  // against every other DiskLock on it, in this process, another, or another
  // seat reaching the same disk over a share (disk_lock.h), for read-then-write
  // steps that must not interleave (taking the next free food code and
  // storing the food). While another holds it, `whileInUse` is asked what to
  // do (without one, the wait goes on); a stopped wait gives an unheld lock.
  // A hold left by a process of this host that no longer runs is taken over.
  // Throws kDiskNotReady when the drive is empty.
  virtual DiskLock lockDisk(const std::string& prefix,
                            const InUseHandler& whileInUse = {}) const = 0;

  // --- beside the disks ---
  // The text of the food details file (food_details.h), "" when there is
  // none; a file that cannot be read or is larger than kMaxFoodDetailsBytes
  // throws kDeviceError with the reason. Replaced whole in one step (throws
  // when it cannot be, the old text then as it was).
  virtual std::string readFoodDetailsFile() const = 0;
  virtual void writeFoodDetailsFile(const std::string& text) = 0;
};

}  // namespace tov2
