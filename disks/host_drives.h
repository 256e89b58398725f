// The drives of a workspace on the host: a disk is a folder under
// <workspace>/disks (an empty folder is a blank formatted disk). Which disk
// is in which drive lives in <workspace>/drives and survives between runs.
//
// Every operation opens the file, does one thing and closes it again; a
// whole-file rewrite goes through the host-file helper.
#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "disks/drives.h"

namespace tov2 {

class HostDrives : public Drives {
 public:
  // Reads the drive state of the workspace (creating none of it).
  explicit HostDrives(std::filesystem::path workspace);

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
  // Written under a temporary name and renamed over the old file.
  void rewrite(const std::string& file, const std::string& bytes) override;
  void append(const std::string& file, const std::string& bytes) override;
  std::string readRecord(const std::string& file, int length, long n) const override;
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override;
  void remove(const std::string& file) override;
  void rename(const std::string& from, const std::string& to) override;
  // The lock file and flock of host_disk_lock.h.
  DiskLock lockDisk(const std::string& prefix, const InUseHandler& whileInUse) const override;

  // <workspace>/food-details.
  std::string readFoodDetailsFile() const override;
  void writeFoodDetailsFile(const std::string& text) override;

 private:
  struct Located {
    std::string disk;
    std::filesystem::path path;
  };
  Located locate(const std::string& file) const;
  std::filesystem::path diskFolder(char drive, const std::string& file) const;
  // Removes what rewrites killed half way left on a disk (done once a disk,
  // when it is first used).
  void clearStaleTemporaries(const std::string& disk) const;
  void saveState() const;

  std::filesystem::path workspace_;
  std::map<char, std::string> inDrive_;
  bool diskChanger_ = false;
  mutable std::set<std::string> cleared_;  // disks whose stale temporaries are gone
};

}  // namespace tov2
