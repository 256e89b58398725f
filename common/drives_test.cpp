/*
 * Checks the file operations of the drives against real folders in a test workspace: the kind of
 * each failure, what a failed write leaves behind, the layout of random records, the names refused
 * and the state kept between runs. The tests change disks, capacity and protection as they go, so
 * the order of steps within a test matters.
 */
#include "common/drives.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// Returns the kind of the DiskError the action throws. An action that throws none fails the test
// here, and the kind returned then is only a filler.
DiskErrorKind failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DiskError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no disk error";
  return DiskErrorKind::kDeviceError;
}

TEST(Drives, FailureKinds) {
  TestMachine t;
  Drives& d = t.drives;
  // The rename below needs a source that exists, so that only the taken target name can stop it.
  d.rewrite("B:ONE", "1");
  EXPECT_EQ(failureOf([&] { d.read("NOFILE"); }), DiskErrorKind::kFileNotFound);
  EXPECT_EQ(failureOf([&] { d.remove("NOFILE"); }), DiskErrorKind::kFileNotFound);
  EXPECT_EQ(failureOf([&] { d.readRecord("NOFILE", 16, 1); }), DiskErrorKind::kFileNotFound);
  EXPECT_EQ(failureOf([&] { d.rename("B:ONE", "B:CONFILE"); }), DiskErrorKind::kFileAlreadyExists);
  EXPECT_EQ(failureOf([&] { d.read("C:SANDD"); }), DiskErrorKind::kDiskNotReady);
  d.eject('B');
  EXPECT_EQ(failureOf([&] { d.read("B:CONFILE"); }), DiskErrorKind::kDiskNotReady);
  // An empty drive is a failure even for exists, not a plain false.
  EXPECT_EQ(failureOf([&] { d.exists("B:CONFILE"); }), DiskErrorKind::kDiskNotReady);
  d.insert('B', "BLANK");
  d.setCapacity("BLANK", 100);
  d.rewrite("B:SMALL", std::string(60, 'x'));
  // 60 bytes stored and 50 more make 110, over the capacity of 100.
  EXPECT_EQ(failureOf([&] { d.append("B:SMALL", std::string(50, 'y')); }), DiskErrorKind::kDiskFull);
  // The blank gap counts too: record 3 of 16 bytes makes a file of 48, and 60 + 48 is over 100,
  // though the record alone would fit.
  EXPECT_EQ(failureOf([&] { d.writeRecord("B:REC", 16, 3, "z"); }), DiskErrorKind::kDiskFull);
  EXPECT_EQ(d.read("B:SMALL"), std::string(60, 'x'));
  EXPECT_FALSE(d.exists("B:REC"));
  d.setWriteProtected("BLANK", true);
  // One more byte would fit on the disk, so the failure can come only from the write protection.
  EXPECT_EQ(failureOf([&] { d.rewrite("B:NEW", "n"); }), DiskErrorKind::kWriteProtected);
  EXPECT_EQ(failureOf([&] { d.remove("B:SMALL"); }), DiskErrorKind::kWriteProtected);
}

TEST(Drives, AtomicRewriteKeepsTheOldFileWhenTheWriteFails) {
  TestMachine t;
  Drives& d = t.drives;
  d.insert('B', "BLANK");
  d.rewrite("B:KEEP", "old contents");
  d.setCapacity("BLANK", 20);
  EXPECT_EQ(failureOf([&] { d.rewrite("B:KEEP", std::string(40, 'n')); }), DiskErrorKind::kDiskFull);
  EXPECT_EQ(d.read("B:KEEP"), "old contents");
  // Nothing but the file itself is left on the disk.
  int files = 0;
  // Counts the folder itself, so a temporary file left by the failed rewrite would show.
  for (auto& e : std::filesystem::directory_iterator(t.workspace / "disks" / "BLANK")) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(Drives, RecordsAreFixedLengthAndBlankWhenNeverWritten) {
  TestMachine t;
  Drives& d = t.drives;
  d.writeRecord("B:R", 10, 3, "abc");
  // Records 1 and 2 are the 20 blanks before it; the text is padded to 10.
  EXPECT_EQ(t.fileBytes("DISK2", "R"), std::string(20, ' ') + "abc       ");
  EXPECT_EQ(d.readRecord("B:R", 10, 1), std::string(10, ' '));
  EXPECT_EQ(d.readRecord("B:R", 10, 3), "abc       ");
  // Record 9 would start at byte 80 of a 30-byte file, and still reads as blanks.
  EXPECT_EQ(d.readRecord("B:R", 10, 9), std::string(10, ' '));
  // Cut to 10 bytes, or the rest would run into record 2.
  d.writeRecord("B:R", 10, 1, "0123456789TOOLONG");
  EXPECT_EQ(d.readRecord("B:R", 10, 1), "0123456789");
}

TEST(Drives, NamesThatCouldLeaveTheDiskAreRefused) {
  TestMachine t;
  for (std::string name : {"../SETTINGS", "A:..", "SUB/FILE", "/etc/passwd", "A:\\X", "", "TOOLONGNAME",
                           "X.ABCD", "WITH SPACE"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureOf([&] { t.drives.rewrite(name, "x"); }), DiskErrorKind::kBadFileName);
  }
  EXPECT_TRUE(isPlainDosName("WEEK12"));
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
  // A second object on the same workspace knows only what the first one saved there.
  Drives again(t.workspace);
  EXPECT_EQ(again.diskIn('A'), "USER");
  EXPECT_FALSE(again.diskIn('B').has_value());
  // A disk goes into one drive only.
  again.insert('B', "USER");
  EXPECT_FALSE(again.diskIn('A').has_value());
  EXPECT_EQ(again.newBlankDisk(), "BLANK2");
  EXPECT_NE(std::find(again.disks().begin(), again.disks().end(), "BLANK2"), again.disks().end());
}

}  // namespace
}  // namespace tov2
