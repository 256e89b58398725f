#include "disks/drive_bay.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "disks/host_drives.h"
#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// Keys from the script; keeps the screen of the last show for the checks.
class RecordingTerminal : public Terminal {
 public:
  explicit RecordingTerminal(ScriptedTerminal& keys) : keys_(keys) {}
  void show(const Screen& screen) override { shown = screen; }
  std::string readKey() override { return keys_.readKey(); }
  std::string readKeyWithin(std::chrono::milliseconds limit) override {
    return keys_.readKeyWithin(limit);
  }
  std::optional<Screen> shown;

 private:
  ScriptedTerminal& keys_;
};

const std::string kEsc(1, key::kEscape);

// The text of row r of a screen, trailing blanks cut.
std::string rowOf(const Screen& s, int r) {
  std::string text = s.rowText(r);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

class DriveBayTest : public ::testing::Test {
 protected:
  // Runs the bay over the machine's screen with the keys scripted so far.
  void runBay() {
    DriveBay bay(t.drives, terminal);
    bay.run(t.screen());
    EXPECT_TRUE(t.keys.finished());
  }
  // Shown row r, once the script reaches this point.
  void expectRowContains(int r, const std::string& text) {
    t.keys.then([this, r, text] {
      ASSERT_TRUE(terminal.shown);
      EXPECT_NE(rowOf(*terminal.shown, r).find(text), std::string::npos)
          << "row " << r << ": " << rowOf(*terminal.shown, r);
    });
  }
  // The drive state as a later run of the system reads it from the workspace.
  std::optional<std::string> remembered(char drive) {
    return HostDrives(t.workspace).diskIn(drive);
  }

  testing::TestMachine t;
  RecordingTerminal terminal{t.keys};
};

TEST_F(DriveBayTest, ShowsTheDrivesAndTheDisks) {
  expectRowContains(5, "DRIVE BAY");
  expectRowContains(7, "DRIVE A:   DISK1");
  expectRowContains(8, "DRIVE B:   DISK2");
  expectRowContains(11, " BLANK");
  expectRowContains(12, " DISK1              IN DRIVE A:");
  expectRowContains(13, " DISK2              IN DRIVE B:");
  expectRowContains(14, " USER");
  t.keys.then([this] {
    // The chosen disk, the first, is highlighted.
    EXPECT_EQ(terminal.shown->cell(11, 14).bg, 7);
    EXPECT_EQ(terminal.shown->cell(12, 14).bg, 0);
  });
  t.keys.key(kEsc);
  runBay();
}

TEST_F(DriveBayTest, InsertsTheChosenDiskIntoEitherDrive) {
  // BLANK, DISK1, DISK2, USER: USER into A:, then DISK2 from B: into A:.
  t.keys.key(key::kDown).key(key::kDown).key(key::kDown).key("a");
  expectRowContains(7, "DRIVE A:   USER");
  expectRowContains(18, "** USER IS NOW IN DRIVE A: **");
  t.keys.key(key::kUp).key("A");
  expectRowContains(8, "DRIVE B:   (EMPTY)");
  t.keys.key(key::kUp).key(key::kUp).key(key::kUp).key("b").key(kEsc);
  runBay();
  EXPECT_EQ(t.drives.diskIn('A'), "DISK2");
  EXPECT_EQ(t.drives.diskIn('B'), "BLANK");
  EXPECT_EQ(remembered('A'), "DISK2");
  EXPECT_EQ(remembered('B'), "BLANK");
}

TEST_F(DriveBayTest, EjectsTheDriveNamedAfterE) {
  struct Case {
    std::string second;
    std::optional<std::string> a, b;
  };
  const Case cases[] = {
      {"b", "DISK1", std::nullopt},
      {"A", std::nullopt, "DISK2"},
      {"x", "DISK1", "DISK2"},  // any other key cancels
      {key::kDown, "DISK1", "DISK2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    t.drives.insert('A', "DISK1");
    t.drives.insert('B', "DISK2");
    t.keys.key("e");
    expectRowContains(18, "< EJECT WHICH DRIVE?  PRESS A OR B >");
    t.keys.key(c.second).key(kEsc);
    runBay();
    EXPECT_EQ(t.drives.diskIn('A'), c.a);
    EXPECT_EQ(t.drives.diskIn('B'), c.b);
    EXPECT_EQ(remembered('A'), c.a);
    EXPECT_EQ(remembered('B'), c.b);
  }
}

TEST_F(DriveBayTest, NewBlankDiskIsChosenAndCanBeInserted) {
  t.keys.key("n");
  expectRowContains(18, "** NEW BLANK DISK BLANK2 **");
  expectRowContains(12, " BLANK2");
  t.keys.then([this] { EXPECT_EQ(terminal.shown->cell(12, 14).bg, 7); });
  t.keys.key("b").key(kEsc);
  runBay();
  EXPECT_EQ(remembered('B'), "BLANK2");
  auto folder = t.workspace / "disks" / "BLANK2";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Makes a folder refuse new entries while it lives: read-only for a user,
// immutable for root (whom permissions do not stop).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& dir) : dir_(dir) {
    if (::geteuid() != 0) {
      std::filesystem::permissions(
          dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      made_ = true;
      return;
    }
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      made_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~ReadOnlyFolder() {
    if (!made_) return;
    if (::geteuid() != 0) {
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
      return;
    }
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }
  bool made() const { return made_; }

 private:
  std::filesystem::path dir_;
  bool made_ = false;
};

TEST_F(DriveBayTest, NoNewDiskOnAReadOnlyWorkspaceSaysWhy) {
  ReadOnlyFolder readOnly(t.workspace / "disks");
  if (!readOnly.made()) GTEST_SKIP() << "this host cannot make a folder read-only";
  t.keys.key("n");
  expectRowContains(18, "** NO NEW DISK - THE WORKSPACE IS READ-ONLY **");
  t.keys.key(kEsc);
  runBay();
  EXPECT_EQ(t.drives.disks(), (std::vector<std::string>{"BLANK", "DISK1", "DISK2", "USER"}));
}

TEST_F(DriveBayTest, LongListScrollsAndStopsAtBothEnds) {
  for (int i = 0; i < 10; ++i) {
    std::filesystem::create_directory(t.workspace / "disks" / ("X" + std::to_string(i)));
  }
  // 14 disks: BLANK DISK1 DISK2 USER X0..X9. Up at the top stays on BLANK.
  t.keys.key(key::kUp);
  expectRowContains(11, " BLANK");
  t.keys.then([this] {
    EXPECT_EQ(terminal.shown->cell(11, 68).ch, ' ');
    EXPECT_EQ(terminal.shown->cell(16, 68).ch, 0x19);
  });
  for (int i = 0; i < 20; ++i) t.keys.key(key::kDown);
  // The last disk is on the last of the six list rows, with an arrow above.
  expectRowContains(16, " X9");
  expectRowContains(11, " X4");
  t.keys.then([this] {
    EXPECT_EQ(terminal.shown->cell(16, 14).bg, 7);
    EXPECT_EQ(terminal.shown->cell(11, 68).ch, 0x18);
    EXPECT_EQ(terminal.shown->cell(16, 68).ch, ' ');
  });
  t.keys.key("a").key(kEsc);
  runBay();
  EXPECT_EQ(remembered('A'), "X9");
}

TEST_F(DriveBayTest, ADiskThatVanishedIsReportedNotInserted) {
  t.keys.then([this] { std::filesystem::remove(t.workspace / "disks" / "BLANK"); });
  t.keys.key("a");
  expectRowContains(18, "** DISK ERROR - DISK NOT READY - BLANK **");
  t.keys.key(kEsc);
  unsigned bells = t.screen().bells();
  runBay();
  EXPECT_EQ(t.drives.diskIn('A'), "DISK1");
  EXPECT_GT(terminal.shown->bells(), bells);
}

TEST_F(DriveBayTest, LeavesTheProgramScreenUnchangedAndDrawsOverIt) {
  Screen& s = t.screen();
  s.colour(14, 1);
  for (int r = 1; r <= kRows; ++r) {
    s.locate(r, 1);
    s.print(std::string(kCols, static_cast<char>('a' + r)));
  }
  s.locate(3, 7);
  const Screen before = s;
  t.keys.idle(2).key(key::kDown).key("e").key("b").key("n").key(key::extended(key::kScanF10));
  runBay();
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      ASSERT_EQ(s.cell(r, c), before.cell(r, c)) << r << "," << c;
      // Outside the box the bay shows the program's screen as it was.
      bool inBox = r >= 5 && r <= 21 && c >= 11 && c <= 70;
      if (!inBox) {
        ASSERT_EQ(terminal.shown->cell(r, c), before.cell(r, c)) << r << "," << c;
      }
    }
  }
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 7);
  EXPECT_EQ(s.bells(), before.bells());
}

}  // namespace
}  // namespace tov2
