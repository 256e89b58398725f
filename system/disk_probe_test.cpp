#include "system/disk_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// Makes a new disk whose CONFILE record 1 holds `record` (none when empty)
// and puts it into drive B:.
std::string diskWithControlFile(TestMachine& t, const std::string& record) {
  std::string disk = t.drives.newBlankDisk();
  t.drives.insert('B', disk);
  if (!record.empty()) t.drives.writeRecord("B:CONFILE", kControlRecordLength, 1, record);
  return disk;
}

TEST(DiskProbe, WhatADriveHolds) {
  struct Case {
    const char* what;
    const char* confile;  // nullptr: the drive is left empty
    DriveContents::State state;
    int disk;
  };
  const Case cases[] = {
      {"empty drive", nullptr, DriveContents::kEmpty, 0},
      {"blank disk", "", DriveContents::kNoControlFile, 0},
      {"no numbers", "X\r\n", DriveContents::kDamaged, 0},
      {"numbers not whole", " 1.5 , 0 \r\n", DriveContents::kDamaged, 0},
      {"program disk", " 0 , 0 \r\n", DriveContents::kIdentified, 1},
      {"first file of disk 2", " 1 , 0 \r\n", DriveContents::kIdentified, 2},
      {"last file of disk 2", " 40 , 0 \r\n", DriveContents::kIdentified, 2},
      {"first file of disk 3", " 41 , 40 \r\n", DriveContents::kIdentified, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    std::string disk;
    if (c.confile) {
      disk = diskWithControlFile(t, c.confile);
    } else {
      t.drives.eject('B');
    }
    DriveContents found = probeDrive(t.drives, "B:");
    EXPECT_EQ(found.state, c.state);
    EXPECT_EQ(found.diskNumber(), c.disk);
    EXPECT_EQ(found.disk, disk);
    if (c.confile) {
      // The same disk looked at from outside the drives says the same.
      t.drives.eject('B');
      EXPECT_EQ(probeDisk(t.drives, disk).state, c.state);
      EXPECT_EQ(probeDisk(t.drives, disk).diskNumber(), c.disk);
    }
  }
  TestMachine t;
  EXPECT_TRUE(probeDrive(t.drives, "").holds(1));
  EXPECT_TRUE(probeDrive(t.drives, "b:").holds(2));
}

TEST(DiskProbe, DiskOfAFile) {
  const int cases[][2] = {{0, 1}, {1, 2}, {12, 2}, {40, 2}, {41, 3}, {52, 3}, {80, 3}};
  for (auto [file, disk] : cases) EXPECT_EQ(diskOfFile(file), disk) << "file " << file;
}

TEST(DiskChanger, InsertsTheOneMatchingDisk) {
  TestMachine t;
  std::string disk3 = diskWithControlFile(t, " 41 , 40 \r\n");
  t.drives.insert('B', "DISK2");

  EXPECT_EQ(changeDisk(t.drives, "B:", 3).outcome, DiskChange::kOff);
  EXPECT_EQ(t.drives.diskIn('B'), "DISK2");

  t.drives.setDiskChanger(true);
  DiskChange change = changeDisk(t.drives, "B:", 3);
  EXPECT_EQ(change.outcome, DiskChange::kInserted);
  EXPECT_EQ(change.disk, disk3);
  EXPECT_EQ(t.drives.diskIn('B'), disk3);
  EXPECT_EQ(diskChangeNotice(change.disk, "B:"), "< " + disk3 + " PUT INTO DRIVE B: >");

  change = changeDisk(t.drives, "B:", 3);
  EXPECT_EQ(change.outcome, DiskChange::kAlreadyIn);
  EXPECT_EQ(change.disk, disk3);

  // The program disk goes back into A: from wherever it is.
  t.drives.insert('B', "DISK1");
  EXPECT_EQ(changeDisk(t.drives, "A:", 1).outcome, DiskChange::kInserted);
  EXPECT_EQ(t.drives.diskIn('A'), "DISK1");
  EXPECT_EQ(t.drives.diskIn('B'), std::nullopt);
}

TEST(DiskChanger, LeavesTheDriveAloneWhenNoneOrSeveralMatch) {
  TestMachine t;
  t.drives.setDiskChanger(true);
  EXPECT_EQ(changeDisk(t.drives, "B:", 3).outcome, DiskChange::kNoneFound);
  EXPECT_EQ(t.drives.diskIn('B'), "DISK2");

  diskWithControlFile(t, " 41 , 40 \r\n");
  diskWithControlFile(t, " 45 , 40 \r\n");
  t.drives.insert('B', "DISK2");
  EXPECT_EQ(changeDisk(t.drives, "B:", 3).outcome, DiskChange::kSeveralFound);
  EXPECT_EQ(t.drives.diskIn('B'), "DISK2");
}

// Kept for a program's run, what the changer found stands: a disk's CONFILE
// is read once (here made unreadable afterwards, and still the disk is
// found), and only a disk it has not met is looked at (a second disk 3 made
// meanwhile makes two).
TEST(DiskChanger, KnownDisksAreNotReadAgainButNewOnesAre) {
  TestMachine t;
  t.drives.setDiskChanger(true);
  const std::string disk3 = diskWithControlFile(t, " 41 , 40 \r\n");
  t.drives.insert('B', "DISK2");
  KnownDisks known;
  EXPECT_EQ(changeDisk(t.drives, "B:", 3, &known).outcome, DiskChange::kInserted);
  EXPECT_EQ(known.at(disk3), 3);
  EXPECT_EQ(known.at("DISK2"), 2);

  t.drives.insert('B', "DISK2");
  std::filesystem::remove(t.diskFile(disk3, "CONFILE"));
  EXPECT_EQ(changeDisk(t.drives, "B:", 3).outcome, DiskChange::kNoneFound);
  EXPECT_EQ(changeDisk(t.drives, "B:", 3, &known).outcome, DiskChange::kInserted);
  EXPECT_EQ(t.drives.diskIn('B'), disk3);

  diskWithControlFile(t, " 45 , 40 \r\n");
  t.drives.insert('B', "DISK2");
  EXPECT_EQ(changeDisk(t.drives, "B:", 3, &known).outcome, DiskChange::kSeveralFound);
}

// The end of each disk of the set comes from its CONFILE, in a drive or not;
// of two disks of one number the one that goes further counts.
TEST(DiskProbe, HighestStoredCodeOfEachDiskOfTheSet) {
  TestMachine t;
  EXPECT_EQ(highestStoredCode(t.drives, 2), 0.0f);  // a fresh data disk 2
  EXPECT_EQ(highestStoredCode(t.drives, 3), 0.0f);  // no disk 3 at all
  DiskIdentity disk2{12, 0};
  writeDiskIdentity(t.drives, "B:", disk2);
  writeFoodsInFile(t.drives, "B:", disk2, 57);
  for (float foods : {20.0f, 7.0f}) {
    diskWithControlFile(t, " 41 , 40 \r\n");
    writeFoodsInFile(t.drives, "B:", DiskIdentity{41, 40}, foods);
  }
  diskWithControlFile(t, "X\r\n");  // damaged: no end to tell
  t.drives.eject('B');
  EXPECT_EQ(highestStoredCode(t.drives, 2), 1157.0f);
  EXPECT_EQ(highestStoredCode(t.drives, 3), 4020.0f);
}

// The changer reads the CONFILE of every disk: a pipe there is no CONFILE and
// is never waited on, and a link there is not followed (here to the CONFILE
// of disk 3, which would make two disks 3).
TEST(DiskChanger, APipeOrALinkNamedConfileIsNoControlFileAndNothingWaits) {
  TestMachine t;
  t.drives.setDiskChanger(true);
  std::string disk3 = diskWithControlFile(t, " 41 , 40 \r\n");
  std::string piped = t.drives.newBlankDisk();
  std::string linked = t.drives.newBlankDisk();
  ASSERT_EQ(::mkfifo((t.diskFile(piped, "CONFILE")).c_str(), 0644), 0);
  std::filesystem::create_symlink(t.diskFile(disk3, "CONFILE"), t.diskFile(linked, "CONFILE"));
  t.drives.insert('B', "DISK2");

  auto change = std::async(std::launch::async, [&] { return changeDisk(t.drives, "B:", 3); });
  if (change.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "the changer waited on the pipe";
    ::close(::open(t.diskFile(piped, "CONFILE").c_str(), O_WRONLY | O_NONBLOCK));
  }
  DiskChange done = change.get();
  EXPECT_EQ(done.outcome, DiskChange::kInserted);
  EXPECT_EQ(done.disk, disk3);
  EXPECT_EQ(probeDisk(t.drives, piped).state, probeDisk(t.drives, "BLANK").state);
  EXPECT_EQ(probeDisk(t.drives, linked).state, probeDisk(t.drives, "BLANK").state);
}

}  // namespace
}  // namespace tov2
