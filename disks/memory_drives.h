// Drives whose disks are held in memory, for tests that need no workspace on
// the host: the same names, records and failure kinds as the host's disks.
#pragma once

#include <map>

#include "disks/drives.h"

namespace tov2 {

class MemoryDrives : public Drives {
 public:
  // A disk's files by name.
  using Disk = std::map<std::string, std::string>;

  // Adds a disk (replacing one of that name).
  void addDisk(const std::string& name, Disk files = {});

  std::vector<std::string> disks() const override;
  std::optional<std::string> diskIn(char drive) const override;
  void insert(char drive, const std::string& disk) override;
  void eject(char drive) override;
  std::string newBlankDisk() override;
  void setDiskChanger(bool on) override { diskChanger_ = on; }
  bool diskChanger() const override { return diskChanger_; }
  std::string readOnDisk(const std::string& disk, const std::string& name) const override;
  std::uintmax_t used(const std::string& disk) const override;

  bool exists(const std::string& file) const override;
  std::string read(const std::string& file) const override;
  void rewrite(const std::string& file, const std::string& bytes) override;
  void append(const std::string& file, const std::string& bytes) override;
  std::string readRecord(const std::string& file, int length, long n) const override;
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override;
  void remove(const std::string& file) override;
  void rename(const std::string& from, const std::string& to) override;
  // One process holds everything in memory: the hold is always granted.
  DiskLock lockDisk(const std::string& prefix, const InUseHandler& whileInUse) const override;

  std::string readFoodDetailsFile() const override {
    if (foodDetails_.size() > kMaxFoodDetailsBytes) {
      throw DiskError(DiskErrorKind::kDeviceError, kFoodDetailsFile, "File too large");
    }
    return foodDetails_;
  }
  void writeFoodDetailsFile(const std::string& text) override { foodDetails_ = text; }

 private:
  struct Located {
    std::string disk;
    std::string name;
  };
  Located locate(const std::string& file) const;
  Disk& files(const Located& at) { return disks_.at(at.disk); }
  const Disk& files(const Located& at) const { return disks_.at(at.disk); }

  std::map<std::string, Disk> disks_;
  std::map<char, std::string> inDrive_;
  bool diskChanger_ = false;
  std::string foodDetails_;
};

}  // namespace tov2
