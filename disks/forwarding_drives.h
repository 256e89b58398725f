// Drives that hand every call to other drives: the base of a wrapper that
// changes a few calls (FaultyDrives) and keeps the others as they are, so
// that a call added to Drives is forwarded in one place.
#pragma once

#include "disks/drives.h"

namespace tov2 {

// Derived classes override the calls they change and reach the wrapped drives through target().
// The wrapping works from outside only: when the wrapped drives call one of their own methods, an
// override here is not run.
class ForwardingDrives : public Drives {
 public:
  // Keeps a reference and owns nothing, so the wrapped drives must outlive this object.
  explicit ForwardingDrives(Drives& target) : target_(target) {}

  std::vector<std::string> disks() const override { return target_.disks(); }
  std::optional<std::string> diskIn(char drive) const override { return target_.diskIn(drive); }
  void insert(char drive, const std::string& disk) override { target_.insert(drive, disk); }
  void eject(char drive) override { target_.eject(drive); }
  std::string newBlankDisk() override { return target_.newBlankDisk(); }
  void setDiskChanger(bool on) override { target_.setDiskChanger(on); }
  bool diskChanger() const override { return target_.diskChanger(); }
  std::string readOnDisk(const std::string& disk, const std::string& name) const override {
    return target_.readOnDisk(disk, name);
  }
  std::uintmax_t used(const std::string& disk) const override { return target_.used(disk); }

  bool exists(const std::string& file) const override { return target_.exists(file); }
  std::string read(const std::string& file) const override { return target_.read(file); }
  // Each kind of write is forwarded by its own call, so a wrapper that overrides rewrite alone
  // does not see appends or record writes.
  void rewrite(const std::string& file, const std::string& bytes) override {
    target_.rewrite(file, bytes);
  }
  void append(const std::string& file, const std::string& bytes) override {
    target_.append(file, bytes);
  }
  std::string readRecord(const std::string& file, int length, long n) const override {
    return target_.readRecord(file, length, n);
  }
  void writeRecord(const std::string& file, int length, long n, const std::string& bytes) override {
    target_.writeRecord(file, length, n, bytes);
  }
  void remove(const std::string& file) override { target_.remove(file); }
  void rename(const std::string& from, const std::string& to) override { target_.rename(from, to); }
  // The hold comes from the wrapped drives and is handed on as it is; nothing about it is kept
  // here.
  DiskLock lockDisk(const std::string& prefix, const InUseHandler& whileInUse) const override {
    return target_.lockDisk(prefix, whileInUse);
  }
  std::string readFoodDetailsFile() const override { return target_.readFoodDetailsFile(); }
  void writeFoodDetailsFile(const std::string& text) override {
    target_.writeFoodDetailsFile(text);
  }

 protected:
  // Const, yet gives non-const drives, so const helpers and changing overrides can both use it. An
  // override must forward through this: calling its own name again would recurse without end.
  Drives& target() const { return target_; }

 private:
  Drives& target_;
};

}  // namespace tov2
