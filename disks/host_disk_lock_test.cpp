/*
 * Runs holdHostDisk against real lock files in a temporary folder, with this process as the seat
 * that wants the disk. Other seats are played by lock files written beforehand, and the handler
 * passed in counts or records what it is asked. The cases cover a free disk, a hold left by a dead
 * process, live holds with each answer, and a hold released during the wait.
 */
#include "disks/host_disk_lock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "disks/host_drives.h"
#include "disks/host_file.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// Gives each test its own workspace with one empty disk, removed again afterwards, so no lock file
// carries over.
class HostDiskLock : public ::testing::Test {
 protected:
  HostDiskLock() {
    std::string pattern = (fs::temp_directory_path() / "tov2-lock-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "disks" / "DISK3");
  }
  ~HostDiskLock() override { fs::remove_all(root); }

  fs::path disk() const { return root / "disks" / "DISK3"; }
  fs::path lockFile() const { return disk() / kDiskLockFile; }
  void standingLock(const std::string& host, long process, std::int64_t since) {
    // The token "theirs" differs from any that holdHostDisk builds, so releasing a hold never
    // takes this file for its own.
    writeHostFile(lockFile(), diskLockText(host, process, since, "theirs"));
  }
  std::string lockText() const { return readHostFile(lockFile()); }

  fs::path root;
};

// Gives the number of a process that has ended. The wait matters: an ended child that is not
// waited for keeps its entry in the process table.
long deadProcess() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output copied from the test process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(HostDiskLock, HoldsWithALockFileNamingThisSeatAndRemovesItAfter) {
  {
    DiskLock hold = holdHostDisk(disk(), "B:", {});
    ASSERT_TRUE(hold.held());
    DiskHolder holder = parseDiskLockText(lockText());
    EXPECT_EQ(holder.host, thisHostName());
    EXPECT_EQ(holder.process, static_cast<long>(::getpid()));
    EXPECT_LE(std::abs(holder.since - static_cast<std::int64_t>(std::time(nullptr))), 5);
  }
  EXPECT_FALSE(fs::exists(lockFile()));
  // The lock file is no file of the disk.
  HostDrives drives(root);
  // Goes through HostDrives this time, and the hold lasts to the end of the test, so used() counts
  // while a lock file stands in the folder.
  drives.insert('B', "DISK3");
  DiskLock again = drives.lockDisk("B:", {});
  EXPECT_EQ(drives.used("DISK3"), 0u);
}

TEST_F(HostDiskLock, AHoldOfAProcessOfThisHostThatIsGoneIsTakenOverUnasked) {
  standingLock(thisHostName(), deadProcess(), std::time(nullptr));
  int asked = 0;
  DiskLock hold = holdHostDisk(disk(), "B:", [&](const DiskHolder&) {
    ++asked;
    // Were the handler asked, this answer would end the wait without a hold and fail the test.
    return WhileInUse::kStop;
  });
  EXPECT_TRUE(hold.held());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(parseDiskLockText(lockText()).process, static_cast<long>(::getpid()));
}

// Who is asked what, for a hold another live seat has: the handler's answer
// decides, and a stopped wait leaves the other seat's lock file alone.
TEST_F(HostDiskLock, ALiveHoldIsWaitedForAndAnOldForeignOneMayBeTakenOver) {
  const std::int64_t now = std::time(nullptr);
  struct Case {
    std::string host;
    std::int64_t age;
    WhileInUse answer;
    bool held;
    bool mayTakeOver;
  };
  // The ten-minute foreign holds are put to the handler at once; the other two only after the
  // quiet second, as they may not be taken over.
  const std::vector<Case> cases = {
      {"other-seat", 10 * 60, WhileInUse::kTakeOver, true, true},
      {"other-seat", 10 * 60, WhileInUse::kStop, false, true},
      {"other-seat", 10, WhileInUse::kStop, false, false},
      // A live process of this host is never offered: its hold is real.
      {thisHostName(), 10 * 60, WhileInUse::kStop, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + " " + std::to_string(c.age));
    // This process's number runs on this host, which makes the last case a live hold; for a
    // foreign host name the number is not looked up.
    standingLock(c.host, static_cast<long>(::getpid()), now - c.age);
    std::vector<DiskHolder> asked;
    DiskLock hold = holdHostDisk(disk(), "B:", [&](const DiskHolder& h) {
      asked.push_back(h);
      return c.answer;
    });
    EXPECT_EQ(hold.held(), c.held);
    // One question is enough in each case: kStop returns at once, and after kTakeOver the next
    // create succeeds.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].host, c.host);
    EXPECT_EQ(asked[0].mayTakeOver, c.mayTakeOver);
    // The age is taken later than `now` above, so it can only be equal or greater.
    EXPECT_GE(asked[0].ageSeconds, c.age);
    if (!c.held) {
      EXPECT_EQ(parseDiskLockText(lockText()).host, c.host);
    }
    // Releases the hold before the next case writes its lock file. The remove then clears a
    // foreign file left by a stopped wait, and does nothing when none is there.
    hold = DiskLock();
    fs::remove(lockFile());
  }
}

TEST_F(HostDiskLock, AHoldReleasedWhileWaitingIsTakenThen) {
  standingLock("other-seat", static_cast<long>(::getpid()), std::time(nullptr));
  int asked = 0;
  DiskLock hold = holdHostDisk(disk(), "B:", [&](const DiskHolder&) {
    ++asked;
    fs::remove(lockFile());  // the other seat's store ends
    // After kWait the create is tried again straight away and finds the name free, so the handler
    // is asked just once.
    return WhileInUse::kWait;
  });
  EXPECT_TRUE(hold.held());
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace tov2
