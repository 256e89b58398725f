/*
 * Runs the data disk utility from start to finish with scripted keys on a test machine and checks
 * what reaches the screen and the disk folders. Each test queues keys, with steps between them
 * that look at the screen or change the disk in drive A, and only then starts the program, so
 * hooks and steps must be in place before runUntilHandOver. That call gives the name of the
 * program handed over to, or "<script ran out>" when the program wants another key and none is
 * left. The screen then still shows where the program stopped, which is how the tests know it is
 * back on its menu.
 */
#include "volprep/disk_initialization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "formats/foodbase.h"
#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2::volprep {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// Binary mode keeps line ends as they are, so results can be compared byte for byte. A fixture
// that can't be opened gives an empty string, not an error.
std::string fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(VOLPREP_FIXTURES) / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every file of a disk folder with its bytes.
std::map<std::string, std::string> diskContents(TestMachine& t, const std::string& disk) {
  // Read from the disk's folder rather than through the drive, so it works even when the disk is
  // write protected or not inserted. The map orders by name, so two snapshots compare equal
  // whatever order the folder lists its files in.
  std::map<std::string, std::string> files;
  for (auto& entry : std::filesystem::directory_iterator(t.workspace / "disks" / disk)) {
    std::string name = entry.path().filename().string();
    files[name] = t.fileBytes(disk, name);
  }
  return files;
}

// Item 1 with `disk` put into the current drive at the insert prompt.
void initializeWith(TestMachine& t, const std::string& disk) {
  // Needs the menu with item 1 highlighted: the first RETURN chooses it, the second answers the
  // insert prompt. The step runs after this function has returned, so it holds its own copy of the
  // disk name.
  t.keys.key("\r").then([&t, disk] { t.drives.insert('A', disk); }).key("\r");
}

bool onMenu(TestMachine& t) { return t.row(5) == "Choose initialization option:"; }

// Row 18 at every pause, after the pause's steps: the messages that stand
// only for a pause.
std::shared_ptr<std::vector<std::string>> messagesAtPauses(TestMachine& t) {
  // Shared with the hook, which goes on filling the list after this function returns. The list is
  // empty until the program runs.
  auto seen = std::make_shared<std::vector<std::string>>();
  t.clock.onPause = [&t, seen](int steps) {
    seen->push_back(std::to_string(steps) + ":" + t.row(18));
  };
  return seen;
}

// The message is printed at column 25, hence 24 leading spaces, and stands for a pause of 300
// steps.
const std::string kComplete = "300:" + std::string(24, ' ') + "** INITIALIZATION COMPLETE **";

TEST(DiskInitialization, DrawsTheMenu) {
  TestMachine t;
  t.shared.colourSet = 7;
  DiskInitialization program(t.machine);
  // With no keys queued the script ends at the first key read, leaving the freshly drawn menu to
  // be checked.
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
  EXPECT_EQ(t.screen().text(1, 2, 16), "TOV2 Version 4.0");
  EXPECT_EQ(t.screen().text(1, 46, 32), "Data Disk Initialization Utility");
  EXPECT_TRUE(onMenu(t));
  EXPECT_EQ(t.row(7), "  1 - Initialize TOV2 DISK 2");
  EXPECT_EQ(t.row(8), "  2 - Return to Utility Options");
  EXPECT_EQ(t.screen().cell(7, 2).bg, 7);
  EXPECT_EQ(t.screen().cell(8, 2).bg, 0);
  EXPECT_EQ(t.row(12), "Press the number of your selection");
  EXPECT_EQ(t.row(13), "then press RETURN.");
  EXPECT_EQ(t.row(14), "< H >");
}

// The highlight shows which item is selected. The ignored keys are tried with item 2 selected, so
// a key that put the selection back to 1 would be noticed.
TEST(DiskInitialization, MenuKeys) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int highlighted;
  } cases[] = {
      {"digit 2", {"2"}, 2},
      {"digit 2 then 1", {"2", "1"}, 1},
      {"SPACE, Q, other digits, letters and arrows are ignored",
       {"2", " ", "Q", "q", "0", "3", "x", key::kUp, key::kDown},
       2},
      {"help screen resets the selection", {"2", "h", "\r"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    // Colour set 11 highlights with background 4, while set 7 in the test above highlights with 7,
    // so the background is not simply the set's number.
    t.shared.colourSet = 11;
    for (auto& k : c.keys) t.keys.key(k);
    DiskInitialization program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
    EXPECT_TRUE(onMenu(t));
    EXPECT_EQ(t.screen().cell(7, 2).bg, c.highlighted == 1 ? 4 : 0);
    EXPECT_EQ(t.screen().cell(8, 2).bg, c.highlighted == 2 ? 4 : 0);
  }
}

TEST(DiskInitialization, HelpScreen) {
  TestMachine t;
  t.keys.key("H").then([&] {
    EXPECT_EQ(t.screen().text(1, 46, 32), "Data Disk Initialization Utility");
    EXPECT_EQ(t.row(5),
              "This utility initializes an additional TOV2 Data Disk (TOV2 DISK 3).  This disk");
    EXPECT_EQ(t.row(7), "to 8000 food items.");
    EXPECT_EQ(t.row(8), "");
    EXPECT_EQ(t.row(10), "supplier for assistance.");
    EXPECT_EQ(t.row(15),
              "The newly initialized TOV2 Data Disk will contain 40 additional data base");
    EXPECT_EQ(t.row(16), "files named FILE41 through FILE80.");
    EXPECT_EQ(t.row(20), "a few seconds.");
    EXPECT_EQ(t.row(24), "< Press RETURN to continue >");
  });
  // If "x" closed the help screen, the RETURN after it would choose item 1 and the insert prompt
  // would stand here instead of the menu.
  t.keys.key("x").key("\r").then([&] { EXPECT_TRUE(onMenu(t)); });
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
}

TEST(DiskInitialization, MakesABlankDiskIntoDataDisk3) {
  TestMachine t;
  t.keys.key("\r").then([&] {
    EXPECT_EQ(t.row(4), std::string(28, ' ') + "< INITIALIZE DISK 2 >");
    EXPECT_EQ(t.row(7), std::string(25, ' ') + "INSERT A FORMATTED BLANK DISK");
    EXPECT_EQ(t.row(8), std::string(26, ' ') + "IN THE PLACE OF TOV2 DISK 1");
    EXPECT_EQ(t.row(9), std::string(30, ' ') + "THEN PRESS RETURN.");
    EXPECT_EQ(t.row(10), std::string(33, ' ') + "(Q TO ABORT)");
    t.drives.insert('A', "BLANK");
  });
  auto paused = messagesAtPauses(t);
  t.keys.key("\r");
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
  EXPECT_EQ(*paused, std::vector<std::string>{kComplete});
  EXPECT_TRUE(onMenu(t));

  EXPECT_EQ(t.fileBytes("BLANK", "CONFILE"), fixture("CONFILE"));
  const std::string placeholder = fixture("FILE57.DAT");
  // Stops the test when the fixture is missing or has changed, since files that came out empty
  // would otherwise match an empty fixture.
  ASSERT_EQ(placeholder.size(), 175u);
  auto files = diskContents(t, "BLANK");
  // The 40 data base files and CONFILE. Counted before the loop, because looking up a missing name
  // adds an empty entry to the map.
  EXPECT_EQ(files.size(), 41u);
  for (int n = 41; n <= 80; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(files["FILE" + std::to_string(n) + ".DAT"], placeholder);
  }

  DiskIdentity id = readDiskIdentity(t.drives, "");
  EXPECT_EQ(id, (DiskIdentity{41, 40}));
  // At 100 foods a file, the 40 files before this disk take the codes up to 4000. With no food
  // stored yet, 4000 is therefore the highest code and 4001 the next free one.
  float count = readFoodsInFile(t.drives, "", id);
  EXPECT_EQ(count, 0.0f);
  EXPECT_EQ(id.nextFreeCode(count), 4001.0f);
  EXPECT_EQ(id.highestStoredCode(count), 4000.0f);
  // The screens call this disk 2, but its CONFILE identifies it as disk 3.
  EXPECT_EQ(id.diskNumber(), 3);
  // The first food added to the new disk takes code 4001.
  FoodRecord food;
  food.name = "FIRST FOOD OF DISK 3";
  AddedFood added = addFood(t.drives, "", food, 24);
  EXPECT_EQ(added.outcome, AddedFood::kAdded);
  EXPECT_EQ(added.code, 4001.0f);
}

TEST(DiskInitialization, AnInitializedDiskIsNeverWritten) {
  struct Case {
    const char* disk;
    bool initializeFirst;
  } cases[] = {{"BLANK", true}, {"DISK1", false}, {"DISK2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disk);
    TestMachine t;
    // BLANK goes through twice: the first pass makes it a data disk, the second must refuse it.
    if (c.initializeFirst) initializeWith(t, c.disk);
    std::map<std::string, std::string> before;
    // Taken when the script gets here, after any first pass has finished, so the snapshot holds
    // the files that pass made.
    t.keys.then([&] { before = diskContents(t, c.disk); });
    initializeWith(t, c.disk);
    auto paused = messagesAtPauses(t);
    DiskInitialization program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
    std::vector<std::string> want;
    if (c.initializeFirst) want.push_back(kComplete);
    want.push_back("800:** ERROR - Disk already initialized for TOV2 **");
    EXPECT_EQ(*paused, want);
    // Only the refusal rings the bell; a completed initialization is silent.
    EXPECT_EQ(t.screen().bells(), 1u);
    EXPECT_TRUE(onMenu(t));
    EXPECT_EQ(diskContents(t, c.disk), before);
  }
}

TEST(DiskInitialization, OnlyUpperCaseQAbortsTheInsertPrompt) {
  TestMachine t;
  // The blank disk is in from the start, so a key wrongly taken for RETURN would leave files on
  // it.
  t.drives.insert('A', "BLANK");
  t.keys.key("\r").key("q").key(key::kUp).key(" ").then(
      [&] { EXPECT_EQ(t.row(10), std::string(33, ' ') + "(Q TO ABORT)"); });
  t.keys.key("Q").then([&] { EXPECT_TRUE(onMenu(t)); });
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
  EXPECT_TRUE(diskContents(t, "BLANK").empty());
}

TEST(DiskInitialization, ADiskThatFailsIsLeftBlank) {
  // Each placeholder takes 175 bytes. A capacity of 3000 holds 17 of them (2975) and fails on the
  // 18th; 7200 holds all 40 (7000), but the 200 bytes left are too few for CONFILE, which is
  // written last.
  struct Case {
    const char* name;
    std::function<void(TestMachine&)> setUp;
    const char* message;
  } cases[] = {
      {"no disk in the drive", [](TestMachine& t) { t.drives.eject('A'); },
       "** DISK ERROR - DISK NOT READY - DISK NOT INITIALIZED **"},
      {"write protected", [](TestMachine& t) { t.drives.setWriteProtected("BLANK", true); },
       "** DISK ERROR - DISK WRITE PROTECTED - DISK NOT INITIALIZED **"},
      {"full after 17 data base files", [](TestMachine& t) { t.drives.setCapacity("BLANK", 3000); },
       "** DISK ERROR - DISK FULL - DISK NOT INITIALIZED **"},
      {"full before CONFILE", [](TestMachine& t) { t.drives.setCapacity("BLANK", 7200); },
       "** DISK ERROR - DISK FULL - DISK NOT INITIALIZED **"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    t.keys.key("\r").then([&] {
      // Inserted before setUp, so that the empty drive case can take the disk out again.
      t.drives.insert('A', "BLANK");
      c.setUp(t);
    });
    // A disk error waits for RETURN instead of pausing, so it is checked here and leaves no entry
    // in the list of pauses.
    t.keys.key("\r").then([&] {
      EXPECT_EQ(t.row(18), c.message);
      EXPECT_EQ(t.row(24), "< Press RETURN to continue >");
      EXPECT_EQ(t.screen().bells(), 1u);
    });
    t.keys.key("\r").then([&] {
      EXPECT_TRUE(onMenu(t));
      // Covers the removal too: the 17 or 40 files written before the disk filled up must be gone.
      EXPECT_TRUE(diskContents(t, "BLANK").empty());
      // Once the disk is sound, the same disk takes the initialization.
      t.drives.insert('A', "BLANK");
      t.drives.setWriteProtected("BLANK", false);
      // Capacity 0 lifts the limit.
      t.drives.setCapacity("BLANK", 0);
    });
    t.keys.key("\r").key("\r");
    auto paused = messagesAtPauses(t);
    DiskInitialization program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
    EXPECT_EQ(*paused, std::vector<std::string>{kComplete});
    EXPECT_EQ(t.fileBytes("BLANK", "CONFILE"), fixture("CONFILE"));
  }
}

// The prompt rings once each time it is drawn, so the bell count tells how often the disk in the
// drive was turned down.
TEST(DiskInitialization, ReturnsOnlyWithTheProgramDiskBack) {
  TestMachine t;
  initializeWith(t, "BLANK");
  t.keys.key("2").key("\r").then([&] {
    EXPECT_EQ(t.row(10), std::string(27, ' ') + "** INSERT TOV2 DISK 1 **");
    EXPECT_EQ(t.row(11), std::string(27, ' ') + "**  IN PROGRAM DRIVE  **");
    EXPECT_EQ(t.row(12), std::string(27, ' ') + "**  AND PRESS RETURN  **");
    EXPECT_EQ(t.screen().bells(), 1u);
  });
  // Still the new data disk: asked again.
  t.keys.key("x").key("\r").then([&] {
    // Two and not three: "x" is ignored, and only RETURN looks at the drive again.
    EXPECT_EQ(t.screen().bells(), 2u);
    t.drives.insert('A', "USER");  // a disk without CONFILE
  });
  t.keys.key("\r").then([&] {
    EXPECT_EQ(t.screen().bells(), 3u);
    t.drives.eject('A');
  });
  t.keys.key("\r").then([&] {
    EXPECT_EQ(t.row(10), std::string(27, ' ') + "** INSERT TOV2 DISK 1 **");
    t.drives.insert('A', "DISK2");  // a data disk
  });
  t.keys.key("\r").then([&] {
    // The empty drive gave the fourth bell and DISK2 the fifth.
    EXPECT_EQ(t.screen().bells(), 5u);
    t.drives.insert('A', "DISK1");
  });
  t.keys.key("\r");
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(t.row(1), "< EXITING >");
  EXPECT_EQ(t.shared.modeCode, 2.0f);
}

TEST(DiskInitialization, TheDiskChangerPutsTheProgramDiskBack) {
  TestMachine t;
  t.drives.setDiskChanger(true);
  initializeWith(t, "BLANK");
  std::vector<std::string> atPauses;
  // The changer's message is on row 10, not the message row, so this test sets its own hook. The
  // initialization pauses as well, which is why the message is searched for among the entries.
  t.clock.onPause = [&](int) { atPauses.push_back(t.row(10)); };
  t.keys.key("2").key("\r");
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_NE(std::find(atPauses.begin(), atPauses.end(), "< DISK1 PUT INTO DRIVE A: >"),
            atPauses.end());
  EXPECT_EQ(t.drives.diskIn('A'), "DISK1");
  EXPECT_EQ(t.row(1), "< EXITING >");
  // The changer acts before the insert prompt is drawn, so nothing rings.
  EXPECT_EQ(t.screen().bells(), 0u);
}

TEST(DiskInitialization, ReturnsAtOnceWhenTheProgramDiskIsIn) {
  TestMachine t;
  t.shared.modeCode = -7;
  t.keys.key(" ").key("2").key("\r");
  DiskInitialization program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(t.row(1), "< EXITING >");
  EXPECT_EQ(t.screen().bells(), 0u);
}

// A program disk whose CONFILE is missing or damaged can never come back: the
// prompt says what the drive holds, and Q leads back to the menu.
TEST(DiskInitialization, TheProgramDiskPromptSaysWhatIsWrongAndQLeadsOut) {
  struct Case {
    const char* name;
    // Runs before the program starts, with DISK1 in the drive. The damaged case puts a word where
    // CONFILE should hold a number.
    std::function<void(TestMachine&)> setUp;
    std::string row14;
  } cases[] = {
      {"no CONFILE",
       [](TestMachine& t) { std::filesystem::remove(t.diskFile("DISK1", "CONFILE")); },
       "** DISK DISK1 HAS NO CONFILE **"},
      {"damaged CONFILE",
       [](TestMachine& t) { t.drives.writeRecord("CONFILE", 16, 1, "SEVEN\r\n"); },
       "** THE CONFILE OF DISK DISK1 IS DAMAGED **"},
      {"empty drive", [](TestMachine& t) { t.drives.eject('A'); },
       "** THE PROGRAM DRIVE IS EMPTY **"},
      {"a data disk", [](TestMachine& t) { t.drives.insert('A', "DISK2"); },
       "** DISK DISK2 IS TOV2 DISK 2 **"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    c.setUp(t);
    t.keys.key("2").key("\r").then([&] {
      // The message is centred, so its indent depends on its length: the 32 characters for the
      // empty drive start at column 41 - 16 = 25. The spaces are cut off before comparing.
      std::string row = t.row(14);
      EXPECT_EQ(row.substr(row.find_first_not_of(' ')), c.row14);
      EXPECT_EQ(t.row(16), std::string(33, ' ') + "(Q TO ABORT)");
    });
    // Lower-case q is ignored, RETURN finds the same fault and asks again, and upper-case Q goes
    // back to the menu without handing over.
    t.keys.key("q").key("\r").key("Q").then([&] { EXPECT_TRUE(onMenu(t)); });
    DiskInitialization program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
  }
}

}  // namespace
}  // namespace tov2::volprep
