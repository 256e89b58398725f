// Drives that fail as real disks do, for tests and the fuzzer: wraps other
// drives and refuses a write that would pass a disk's size (disk full) or
// that meets a set write-protect tab, before the disk is touched. Everything
// else goes to the wrapped drives unchanged.
#pragma once

#include <map>

#include "disks/forwarding_drives.h"

namespace tov2 {

class FaultyDrives : public ForwardingDrives {
 public:
  explicit FaultyDrives(Drives& drives) : ForwardingDrives(drives) {}

  // Size of a disk in bytes; 0 means unlimited. Writes beyond it fail with
  // disk full and leave the disk unchanged.
  void setCapacity(const std::string& disk, std::uintmax_t bytes) { capacity_[disk] = bytes; }
  void setWriteProtected(const std::string& disk, bool on) { protected_[disk] = on; }

  void rewrite(const std::string& file, const std::string& bytes) override;
  void append(const std::string& file, const std::string& bytes) override;
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override;
  void remove(const std::string& file) override;
  void rename(const std::string& from, const std::string& to) override;

 private:
  // The disk a write to `file` would change, when it has a fault set and the
  // wrapped drives would get as far as writing (a good name, a disk there).
  std::optional<std::string> faultyDisk(const std::string& file) const;
  std::uintmax_t sizeOf(const std::string& file) const;
  void checkWritable(const std::string& file, std::uintmax_t oldSize, std::uintmax_t newSize) const;

  std::map<std::string, std::uintmax_t> capacity_;
  std::map<std::string, bool> protected_;
};

}  // namespace tov2
