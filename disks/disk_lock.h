// The hold a store takes on a data disk, so that two seats storing onto the
// same disk never take the same food code. A disk may be one folder that
// several workspaces reach over a file share, and many shares pass no locks
// between their clients: the hold is therefore a lock file created on the
// disk in one exclusive create (which a share passes to its server), holding
// who took it, and an flock on the disk's folder besides. The lock file is no
// file of the system: its name is none a program can name, so no program
// sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tov2 {

// The lock file's name in a disk's folder.
inline constexpr const char* kDiskLockFile = ".tov2-in-use";

// A seat's hold older than this, taken on another host, may be taken over
// after asking: its process cannot be checked from here.
inline constexpr std::int64_t kForeignHoldMaySeemStale = 5 * 60;

// Who holds a disk, as its lock file says.
struct DiskHolder {
  std::string host;        // "" when the file does not say (being written)
  long process = 0;        // the holder's process on its host
  std::int64_t since = 0;  // seconds since 1970 when it was taken
  std::int64_t ageSeconds = 0;
  // Another host's hold older than kForeignHoldMaySeemStale: the user may
  // take it over.
  bool mayTakeOver = false;
};

// The lock file's text: "host=NAME", "process=N", "since=SECONDS" and a token
// unique to the hold, one a line.
std::string diskLockText(const std::string& host, long process, std::int64_t since,
                         const std::string& token);
// The holder a lock file's text names; the token in `token` when asked.
DiskHolder parseDiskLockText(const std::string& text, std::string* token = nullptr);

// What to do while another seat holds the disk: wait on (the lock is tried
// again), stop (no hold is taken), or take the hold over (only offered for a
// hold that may be stale).
enum class WhileInUse { kWait, kStop, kTakeOver };
using InUseHandler = std::function<WhileInUse(const DiskHolder&)>;

// A hold on one disk; released when destroyed. An unheld lock is what a
// stopped wait gives.
class DiskLock {
 public:
  DiskLock() = default;
  explicit DiskLock(std::function<void()> release) : release_(std::move(release)) {}
  DiskLock(DiskLock&& other) noexcept;
  DiskLock& operator=(DiskLock&& other) noexcept;
  ~DiskLock();
  DiskLock(const DiskLock&) = delete;
  DiskLock& operator=(const DiskLock&) = delete;
  bool held() const { return static_cast<bool>(release_); }

 private:
  std::function<void()> release_;
};

}  // namespace tov2
