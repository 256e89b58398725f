/*
 * Holds the host-folder and in-memory drives to one behaviour, then tries the host drives against
 * real file system trouble. Tests on EveryDrives run once per implementation through the reference
 * d, while the Drives and DriveSafety tests work on a TestMachine's workspace and often look at
 * its folders directly, to see what the drives themselves would not report. Expected failures go
 * through failureOf(), which turns the exception into a kind to compare.
 */
#include "disks/drives.h"

#include <gtest/gtest.h>

#include <climits>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>

#include "disks/faulty_drives.h"
#include "disks/host_drives.h"
#include "disks/host_file.h"
#include "disks/memory_drives.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

using testing::TestMachine;

// The kind returned after ADD_FAILURE only satisfies the signature: the test has failed by then,
// even where kDeviceError was expected. Exceptions other than DiskError pass through.
DiskErrorKind failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DiskError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no disk error";
  return DiskErrorKind::kDeviceError;
}

// The host's disks and the in-memory ones, each behind the fault wrapper, so
// that both are held to the same behaviour.
class EveryDrives : public ::testing::TestWithParam<bool> {
 protected:
  // Sets up the same four disks, in the same drives, as the test machine's workspace, so that one
  // test body fits both.
  EveryDrives() {
    memory.addDisk("DISK1", {{"SANDD", "A:\nB:\n"}});
    memory.addDisk("DISK2", {{"CONFILE", "0"}});
    memory.addDisk("BLANK");
    memory.addDisk("USER");
    memory.insert('A', "DISK1");
    memory.insert('B', "DISK2");
  }
  bool inMemory() const { return GetParam(); }
  TestMachine t;
  MemoryDrives memory;
  FaultyDrives faultyMemory{memory};
  // Members are initialised in declaration order, so d must stay below the two objects it may
  // refer to, as faultyMemory must stay below memory.
  FaultyDrives& d = inMemory() ? faultyMemory : t.drives;
};

INSTANTIATE_TEST_SUITE_P(Drives, EveryDrives, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "memory" : "host";
                         });

TEST_P(EveryDrives, FailureKinds) {
  d.rewrite("B:ONE", "1");
  EXPECT_EQ(failureOf([&] { d.read("NOFILE"); }), DiskErrorKind::kFileNotFound);
  EXPECT_EQ(failureOf([&] { d.remove("NOFILE"); }), DiskErrorKind::kFileNotFound);
  EXPECT_EQ(failureOf([&] { d.readRecord("NOFILE", 16, 1); }), DiskErrorKind::kFileNotFound);
  // A record no file can have is an error, not a record never written.
  EXPECT_EQ(failureOf([&] { d.readRecord("B:ONE", 16, LONG_MAX); }), DiskErrorKind::kDeviceError);
  EXPECT_EQ(failureOf([&] { d.rename("B:ONE", "B:CONFILE"); }), DiskErrorKind::kFileAlreadyExists);
  // A drive letter that does not exist fails like an empty drive, not like a missing file.
  EXPECT_EQ(failureOf([&] { d.read("C:SANDD"); }), DiskErrorKind::kDiskNotReady);
  d.eject('B');
  EXPECT_EQ(failureOf([&] { d.read("B:CONFILE"); }), DiskErrorKind::kDiskNotReady);
  // With no disk in the drive exists() throws; false would claim that a disk had been looked at.
  EXPECT_EQ(failureOf([&] { d.exists("B:CONFILE"); }), DiskErrorKind::kDiskNotReady);
  d.insert('B', "BLANK");
  d.setCapacity("BLANK", 100);
  // SMALL takes 60 of the 100 bytes. Appending 50 would make 110, and record 3 of 16 bytes needs
  // 48 with its gap, making 108, so both are refused.
  d.rewrite("B:SMALL", std::string(60, 'x'));
  EXPECT_EQ(failureOf([&] { d.append("B:SMALL", std::string(50, 'y')); }),
            DiskErrorKind::kDiskFull);
  EXPECT_EQ(failureOf([&] { d.writeRecord("B:REC", 16, 3, "z"); }), DiskErrorKind::kDiskFull);
  EXPECT_EQ(d.read("B:SMALL"), std::string(60, 'x'));
  EXPECT_FALSE(d.exists("B:REC"));
  d.setWriteProtected("BLANK", true);
  EXPECT_EQ(failureOf([&] { d.rewrite("B:NEW", "n"); }), DiskErrorKind::kWriteProtected);
  EXPECT_EQ(failureOf([&] { d.remove("B:SMALL"); }), DiskErrorKind::kWriteProtected);
}

// The food details beside the disks: none at first, then the text stored
// whole, whatever the disks in the drives (a full or protected disk is no
// matter to them).
TEST_P(EveryDrives, TheFoodDetailsFileBesideTheDisks) {
  EXPECT_EQ(d.readFoodDetailsFile(), "");
  d.setWriteProtected("DISK1", true);
  // With A: empty and its disk protected, the writes below succeed only if they go through neither
  // drive nor disk.
  d.eject('A');
  d.writeFoodDetailsFile("1|100|One\n");
  d.writeFoodDetailsFile("2|50|Two\n");
  EXPECT_EQ(d.readFoodDetailsFile(), "2|50|Two\n");
  if (!inMemory()) {
    EXPECT_EQ(readHostFile(t.workspace / "food-details"), "2|50|Two\n");
  }
}

TEST(Drives, AtomicRewriteKeepsTheOldFileWhenTheWriteFails) {
  TestMachine t;
  FaultyDrives& d = t.drives;
  d.insert('B', "BLANK");
  d.rewrite("B:KEEP", "old contents");
  // 20 bytes hold the 12 already stored but not the 40 of the rewrite.
  d.setCapacity("BLANK", 20);
  EXPECT_EQ(failureOf([&] { d.rewrite("B:KEEP", std::string(40, 'n')); }),
            DiskErrorKind::kDiskFull);
  EXPECT_EQ(d.read("B:KEEP"), "old contents");
  // Nothing but the file itself is left on the disk.
  int files = 0;
  // Counts the folder's entries on the host, because a leftover temporary file would not show
  // through the drives. BLANK starts empty, so KEEP must be the only one.
  for (auto& e : std::filesystem::directory_iterator(t.workspace / "disks" / "BLANK")) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_P(EveryDrives, RecordsAreFixedLengthAndBlankWhenNeverWritten) {
  // Records 1 and 2 become a gap of 20 blanks and "abc" is padded to 10, making a file of 30
  // bytes.
  d.writeRecord("B:R", 10, 3, "abc");
  EXPECT_EQ(d.read("B:R"), std::string(20, ' ') + "abc       ");
  EXPECT_EQ(d.readRecord("B:R", 10, 1), std::string(10, ' '));
  EXPECT_EQ(d.readRecord("B:R", 10, 3), "abc       ");
  // Record 9 would start at byte 80, past the end, and still reads as blanks, not as an error.
  EXPECT_EQ(d.readRecord("B:R", 10, 9), std::string(10, ' '));
  d.writeRecord("B:R", 10, 1, "0123456789TOOLONG");
  EXPECT_EQ(d.readRecord("B:R", 10, 1), "0123456789");
  d.rename("B:R", "B:S");
  EXPECT_FALSE(d.exists("B:R"));
  // The "+" lands at byte 30, where record 4 starts, so that record is one byte long on the disk
  // and must be padded when read.
  d.append("B:S", "+");
  EXPECT_EQ(d.readRecord("B:S", 10, 4), "+         ");
  d.remove("B:S");
  EXPECT_EQ(failureOf([&] { d.read("B:S"); }), DiskErrorKind::kFileNotFound);
}

TEST(Drives, NamesThatCouldLeaveTheDiskAreRefused) {
  TestMachine t;
  // Each name breaks a rule of its own, such as a path, a base over 8 characters, an extension
  // over 3 or a blank. "A:.." has a valid drive prefix, so the part after it must be checked too.
  for (std::string name : {"../SETTINGS", "A:..", "SUB/FILE", "/etc/passwd", "A:\\X", "",
                           "TOOLONGNAME", "X.ABCD", "WITH SPACE"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureOf([&] { t.drives.rewrite(name, "x"); }), DiskErrorKind::kBadFileName);
  }
  EXPECT_TRUE(isPlainDosName("WEEK12"));
  // Lower case passes here although isDosName() refuses it.
  EXPECT_TRUE(isPlainDosName("a1"));
  for (std::string name : {"", "NINECHARS", "A.B", "..", "A/B", "A:B", "A B"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isPlainDosName(name));
  }
}

TEST(Drives, DriveStateIsRememberedInTheWorkspace) {
  TestMachine t;
  t.drives.insert('A', "USER");
  t.drives.eject('B');
  // A second HostDrives on the same workspace stands for a later run: it can know only what the
  // first one wrote there.
  HostDrives again(t.workspace);
  EXPECT_EQ(again.diskIn('A'), "USER");
  EXPECT_FALSE(again.diskIn('B').has_value());
  // A disk goes into one drive only.
  again.insert('B', "USER");
  EXPECT_FALSE(again.diskIn('A').has_value());
  // BLANK already exists, so the new disk takes the next free name.
  EXPECT_EQ(again.newBlankDisk(), "BLANK2");
  EXPECT_NE(std::find(again.disks().begin(), again.disks().end(), "BLANK2"), again.disks().end());
}

// --- the host disk failing, and things other than files where files should be ---

// A host file size limit stands in for a real disk that fills up: writes
// past it fail with EFBIG, as they would with ENOSPC.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // SIGXFSZ kills the process by default; ignored, it lets the write return EFBIG instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered, since an ordinary process could not raise the hard limit
    // again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the signal, so that no write can meet the low limit while the
  // signal would be fatal.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

TEST(DriveSafety, AWriteThatFailsOnAFullDiskLeavesNoNewFileAndTheOldBytes) {
  TestMachine t;
  t.drives.insert('B', "BLANK");
  t.drives.rewrite("B:OLD", "OLD BYTES");
  {
    // The limit holds for the whole process, so the block ends it before the checks that follow.
    FileSizeLimit full(1000);
    // Record 8 of 200 bytes ends at byte 1600, past the limit of 1000. The gap before it may be
    // partly written when the failure comes, so the new file has to be taken away again.
    EXPECT_EQ(failureOf([&] { t.drives.writeRecord("B:RDA2", 200, 8, "X"); }),
              DiskErrorKind::kDiskFull);
    EXPECT_EQ(failureOf([&] { t.drives.append("B:CPFILE", std::string(3000, 'x')); }),
              DiskErrorKind::kDiskFull);
    // Here the file existed with 9 bytes; record 20 of 100 bytes would end at 2000, and whatever
    // was written up to the limit must be undone.
    EXPECT_EQ(failureOf([&] { t.drives.writeRecord("B:OLD", 100, 20, "X"); }),
              DiskErrorKind::kDiskFull);
    EXPECT_EQ(failureOf([&] { t.drives.append("B:OLD", std::string(3000, 'x')); }),
              DiskErrorKind::kDiskFull);
    // The host's own words stay with the error, for the details after the screens.
    try {
      t.drives.rewrite("B:OLD", std::string(3000, 'x'));
      ADD_FAILURE() << "no disk error";
    } catch (const DiskError& e) {
      EXPECT_EQ(e.kind(), DiskErrorKind::kDiskFull);
      EXPECT_EQ(e.reason(), std::strerror(EFBIG));
      EXPECT_EQ(std::string(e.what()), "B:OLD: disk full (" + e.reason() + ")");
    }
  }
  EXPECT_FALSE(fs::exists(t.diskFile("BLANK", "RDA2")));
  EXPECT_FALSE(fs::exists(t.diskFile("BLANK", "CPFILE")));
  EXPECT_EQ(t.fileBytes("BLANK", "OLD"), "OLD BYTES");
}

// Runs `action` with a time limit; a pipe it blocks on is opened from the
// other end so that the test ends, and the wait counts as a failure.
void withoutHanging(const fs::path& fifo, const std::function<void()>& action) {
  // Opening a pipe blocks until its other end is opened, so the action runs on another thread and
  // the wait for it is timed.
  auto done = std::async(std::launch::async, action);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "blocked on the pipe";
    // A non-blocking open for writing succeeds only if a reader is there, hence the checks before
    // closing; the open for reading below frees a blocked writer.
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    int rd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    done.wait();
    if (fd >= 0) ::close(fd);
    if (rd >= 0) ::close(rd);
  }
  // Rethrows whatever the action threw, which would otherwise stay in the future.
  done.get();
}

TEST(DriveSafety, APipeALinkOrAFolderInPlaceOfADiskFileIsNoFile) {
  TestMachine t;
  t.drives.insert('B', "BLANK");
  fs::path disk = t.workspace / "disks" / "BLANK";
  fs::path outside = t.workspace.parent_path() / "outside.txt";
  // The temporary stream closes at the end of the statement, so the text is on the disk before the
  // link is made.
  std::ofstream(outside) << "NOT THE SYSTEM'S";
  fs::create_symlink(outside, disk / "LINK");
  ASSERT_EQ(::mkfifo((disk / "PIPE").c_str(), 0644), 0);
  fs::create_directory(disk / "FOLDER");

  struct Case {
    std::string file;
    DiskErrorKind onRead;
    DiskErrorKind onWrite;
  };
  // A link or pipe reads as absent, yet a write must not create a file there and gives a device
  // error. A folder has its own kind both ways, though exists() is false for it too.
  const std::vector<Case> cases = {
      {"B:LINK", DiskErrorKind::kFileNotFound, DiskErrorKind::kDeviceError},
      {"B:PIPE", DiskErrorKind::kFileNotFound, DiskErrorKind::kDeviceError},
      {"B:FOLDER", DiskErrorKind::kNotAFile, DiskErrorKind::kNotAFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    withoutHanging(disk / "PIPE", [&] {
      EXPECT_FALSE(t.drives.exists(c.file));
      EXPECT_EQ(failureOf([&] { t.drives.read(c.file); }), c.onRead);
      EXPECT_EQ(failureOf([&] { t.drives.readRecord(c.file, 600, 1); }), c.onRead);
      EXPECT_EQ(failureOf([&] { t.drives.writeRecord(c.file, 600, 1, "X"); }), c.onWrite);
      EXPECT_EQ(failureOf([&] { t.drives.append(c.file, "X"); }), c.onWrite);
    });
  }
  // Read directly from the host: a write that followed the link would have changed this file.
  std::ifstream in(outside);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "NOT THE SYSTEM'S");

  // A whole-file rewrite puts a file in the link's place.
  t.drives.rewrite("B:LINK", "NEW");
  EXPECT_FALSE(fs::is_symlink(disk / "LINK"));
  EXPECT_EQ(t.drives.read("B:LINK"), "NEW");
}

// Two processes rewriting the same file at once each use a temporary name of
// their own, so every rewrite of both succeeds.
TEST(DriveSafety, TwoProcessesRewritingOneFileDoNotCollide) {
  TestMachine t;
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // A gtest failure recorded in a child never reaches the parent, so the child counts its
    // failures and reports them by exit status. It leaves by _exit, which skips the destructor of
    // t, whose workspace the parent still uses.
    if (pid == 0) {
      HostDrives drives(t.workspace);
      int failures = 0;
      for (int i = 0; i < 60; ++i) {
        try {
          drives.rewrite("B:SHARED", std::string(2000, static_cast<char>('a' + child)));
        } catch (const DiskError&) {
          ++failures;
        }
      }
      ::_exit(failures > 0 ? 1 : 0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a rewrite failed";
  }
  std::string bytes = t.drives.read("B:SHARED");
  // Either child may finish last, but the file must be wholly from one of them; a mixture would
  // mean that a rewrite was not a single step.
  EXPECT_TRUE(bytes == std::string(2000, 'a') || bytes == std::string(2000, 'b'));
}

TEST(DriveSafety, TemporariesOfRewritesThatNeverEndedAreClearedWhenADiskIsFirstUsed) {
  TestMachine t;
  fs::path disk = t.workspace / "disks" / "DISK1";
  // This name carries the test's own process number, which is running, so the file must survive.
  // 99999999 is above the highest process number Linux gives out, so its owner cannot be alive.
  std::string own = "NUTRIENT~" + std::to_string(::getpid()) + ".7";
  for (const std::string name : {"MSGFIL~", "RDA1~99999999.3", own.c_str(), "NOTES~X"}) {
    std::ofstream(disk / name) << std::string(500, 'x');
  }
  // Clearing happens at a disk's first use, so a new HostDrives is needed, and the exists() call
  // below is that use; the checks on the leftovers must come after it.
  HostDrives fresh(t.workspace);
  EXPECT_TRUE(fresh.exists("SANDD"));
  EXPECT_FALSE(fs::exists(disk / "MSGFIL~"));
  EXPECT_FALSE(fs::exists(disk / "RDA1~99999999.3"));
  EXPECT_TRUE(fs::exists(disk / own)) << "a running process's rewrite was taken away";
  EXPECT_TRUE(fs::exists(disk / "NOTES~X"));
}

}  // namespace
}  // namespace tov2
