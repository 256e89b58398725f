// Drives that fail as real disks do, for tests and the fuzzer: wraps other
// drives and refuses a write that would pass a disk's size (disk full) or
// that meets a set write-protect tab, before the disk is touched. Everything
// else goes to the wrapped drives unchanged.
#pragma once

#include <map>

#include "disks/drives.h"

namespace tov2 {

class FaultyDrives : public Drives {
 public:
  explicit FaultyDrives(Drives& drives) : d_(drives) {}

  // Size of a disk in bytes; 0 means unlimited. Writes beyond it fail with
  // disk full and leave the disk unchanged.
  void setCapacity(const std::string& disk, std::uintmax_t bytes) { capacity_[disk] = bytes; }
  void setWriteProtected(const std::string& disk, bool on) { protected_[disk] = on; }

  std::vector<std::string> disks() const override { return d_.disks(); }
  std::optional<std::string> diskIn(char drive) const override { return d_.diskIn(drive); }
  void insert(char drive, const std::string& disk) override { d_.insert(drive, disk); }
  void eject(char drive) override { d_.eject(drive); }
  std::string newBlankDisk() override { return d_.newBlankDisk(); }
  void setDiskChanger(bool on) override { d_.setDiskChanger(on); }
  bool diskChanger() const override { return d_.diskChanger(); }
  std::string readOnDisk(const std::string& disk, const std::string& name) const override {
    return d_.readOnDisk(disk, name);
  }
  std::uintmax_t used(const std::string& disk) const override { return d_.used(disk); }

  bool exists(const std::string& file) const override { return d_.exists(file); }
  std::string read(const std::string& file) const override { return d_.read(file); }
  void rewrite(const std::string& file, const std::string& bytes) override;
  void append(const std::string& file, const std::string& bytes) override;
  std::string readRecord(const std::string& file, int length, long n) const override {
    return d_.readRecord(file, length, n);
  }
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override;
  void remove(const std::string& file) override;
  void rename(const std::string& from, const std::string& to) override;
  DiskLock lockDisk(const std::string& prefix, const InUseHandler& whileInUse) const override {
    return d_.lockDisk(prefix, whileInUse);
  }
  std::string readFoodDetailsFile() const override { return d_.readFoodDetailsFile(); }
  void writeFoodDetailsFile(const std::string& text) override { d_.writeFoodDetailsFile(text); }

 private:
  // The disk a write to `file` would change, when it has a fault set and the
  // wrapped drives would get as far as writing (a good name, a disk there).
  std::optional<std::string> faultyDisk(const std::string& file) const;
  std::uintmax_t sizeOf(const std::string& file) const;
  void checkWritable(const std::string& file, std::uintmax_t oldSize, std::uintmax_t newSize) const;

  Drives& d_;
  std::map<std::string, std::uintmax_t> capacity_;
  std::map<std::string, bool> protected_;
};

}  // namespace tov2
