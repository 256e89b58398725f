/*
 * Judges each changing call against the faults set on its disk, then passes it to the wrapped
 * drives. The overrides work out the file's old and new size, faultyDisk tells whether there is a
 * fault to judge by, and checkWritable throws when one applies. A call that would fail anyway,
 * such as one with a bad name, goes through unjudged, so the wrapped drives raise their own error.
 */
#include "disks/faulty_drives.h"

#include <algorithm>

#include "terminal/text.h"

namespace tov2 {

std::optional<std::string> FaultyDrives::faultyDisk(const std::string& file) const {
  std::string name = upperCase(file.size() >= 2 && file[1] == ':' ? file.substr(2) : file);
  if (!isDosName(name)) return std::nullopt;
  std::optional<std::string> disk = target().diskIn(namedDrive(file));
  if (!disk) return std::nullopt;
  auto p = protected_.find(*disk);
  auto c = capacity_.find(*disk);
  // A tab set to off or a capacity of 0 counts the same as no entry at all.
  bool faulty = (p != protected_.end() && p->second) || (c != capacity_.end() && c->second > 0);
  return faulty ? disk : std::nullopt;
}

std::uintmax_t FaultyDrives::sizeOf(const std::string& file) const {
  // Without a fault the file is not read: checkWritable returns then before it uses a size.
  return faultyDisk(file) && target().exists(file) ? target().read(file).size() : 0;
}

void FaultyDrives::checkWritable(const std::string& file, std::uintmax_t oldSize,
                                 std::uintmax_t newSize) const {
  std::optional<std::string> disk = faultyDisk(file);
  if (!disk) return;
  auto p = protected_.find(*disk);
  if (p != protected_.end() && p->second) throw DiskError(DiskErrorKind::kWriteProtected, file);
  auto c = capacity_.find(*disk);
  // The old bytes are given back before the new ones count: with capacity 1000, 900 used and a
  // file going from 300 to 450, 900 - 300 + 450 = 1050 is refused. A write that does not grow its
  // file passes even on an overfull disk.
  if (c != capacity_.end() && c->second > 0 && newSize > oldSize &&
      target().used(*disk) - oldSize + newSize > c->second) {
    throw DiskError(DiskErrorKind::kDiskFull, file);
  }
}

void FaultyDrives::rewrite(const std::string& file, const std::string& bytes) {
  checkWritable(file, sizeOf(file), bytes.size());
  target().rewrite(file, bytes);
}

void FaultyDrives::append(const std::string& file, const std::string& bytes) {
  std::uintmax_t old = sizeOf(file);
  checkWritable(file, old, old + bytes.size());
  target().append(file, bytes);
}

void FaultyDrives::writeRecord(const std::string& file, int length, long n,
                               const std::string& bytes) {
  if (length > 0 && n >= 1) {
    std::uintmax_t old = sizeOf(file);
    // Record 3 of length 128 ends at 384, so a file of 200 bytes grows to 384 and one of 512 keeps
    // its size.
    std::uintmax_t end = static_cast<std::uintmax_t>(n) * static_cast<std::uintmax_t>(length);
    checkWritable(file, old, std::max(old, end));
  }
  target().writeRecord(file, length, n, bytes);
}

// A file that is not there is not found before the tab is looked at.
void FaultyDrives::remove(const std::string& file) {
  // Sizes 0 and 0 are no growth, so only the tab can refuse this.
  if (faultyDisk(file) && target().exists(file)) checkWritable(file, 0, 0);
  target().remove(file);
}

void FaultyDrives::rename(const std::string& from, const std::string& to) {
  if (faultyDisk(from) && target().exists(from) && !target().exists(to)) checkWritable(from, 0, 0);
  target().rename(from, to);
}

}  // namespace tov2
