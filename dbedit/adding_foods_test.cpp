/*
 * Drives the adding of foods through the editor's screens with scripted keys, then reads the data
 * files, the control file and the pending-name list to see what was kept. Steps queued with then()
 * look at the screen at that point of the dialogue, or change the disks under the running editor.
 * A test sets up the disk, queues the whole dialogue and then runs the editor, so the keys must
 * answer the prompts in the order they come. Expected codes follow from the control file: food n
 * of file f has code (f - 1) * 100 + n.
 */
#include <unistd.h>

#include <ctime>
#include <memory>
#include <set>

#include "dbedit/editor_test_support.h"
#include "disks/host_drives.h"
#include "disks/host_file.h"
#include "formats/food_details.h"
#include "formats/numbers.h"
#include "handover/analysis_food_file.h"

namespace tov2::dbedit {
namespace {

class AddingFoods : public EditorTest {
 protected:
  // Types a food on the editing screen (name, serving size, then Q) and
  // stores it.
  void typeAndStore(const std::string& name, const std::string& size) {
    // The "q" leaves the editing screen and RETURN answers the store prompt. After a successful
    // store the editor stands at the "add another" prompt, so the caller must queue that answer
    // next: RETURN for another food, Q to finish.
    t.keys.line(name).line(size).line("q").key(key::kEnter);
  }
  // i counts from 1; column 1 of the list holds the name and column 2 the serving size.
  void expectPending(int i, const std::string& name, const std::string& size, int16_t code) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.shared.names.pendingNames(i, 1), name);
    EXPECT_EQ(t.shared.names.pendingNames(i, 2), size);
    EXPECT_EQ(t.shared.names.pendingCodes(i), code);
  }
};

// File 12 holds 57 foods, so the soup becomes 1158 and the stew 1159. The entry already kept for
// 1158 belongs to no stored food and must give way, description included, or the soup would
// inherit its 30 grams.
TEST_F(AddingFoods, ANewFoodTakesTheServingWeightItsServingSizeGives) {
  setControlFile("DISK2", 12, 0, 57);
  writeFoodDetails(t.drives, {{1158, {30.0f, "Left by a food of the code before"}}});
  t.keys.key("1").key(key::kEnter);
  typeAndStore("HOUSE SOUP", "1 BOWL 300 G");
  t.keys.key(key::kEnter);
  typeAndStore("HOUSE STEW", "1 BOWL");
  t.keys.key("q");
  run();
  FoodDetails details = readFoodDetails(t.drives);
  EXPECT_FLOAT_EQ(details[1158].grams, 300.0f);
  EXPECT_EQ(details[1158].description, "");
  // "1 BOWL" names no weight, so no entry may appear for the stew.
  EXPECT_FALSE(details.count(1159));
}

// A details file that cannot be read is left as it is: rewritten from what
// could be read, every other food would lose its details.
TEST_F(AddingFoods, AnUnreadableDetailsFileIsNotRewritten) {
  setControlFile("DISK2", 12, 0, 57);
  // The first line is a readable entry of 10 bytes, which puts the whole text 10 bytes over
  // kMaxFoodDetailsBytes.
  const std::string huge = "1|100|Big\n" + std::string(kMaxFoodDetailsBytes, '#');
  t.drives.writeFoodDetailsFile(huge);
  t.keys.key("1").key(key::kEnter);
  // The 300 G gives the store a weight to write down, the case in which the details file would be
  // rewritten.
  typeAndStore("HOUSE SOUP", "1 BOWL 300 G");
  t.keys.key("q");
  run();
  EXPECT_EQ(readHostFile(t.workspace / kFoodDetailsFile), huge);
}

// Another seat stores onto the same disk: the store waits, saying so; Q stops
// it with the food kept on the screen, and once the other seat is done the
// store goes through.
TEST_F(AddingFoods, AStoreWaitsWhileAnotherSeatHoldsTheDisk) {
  setControlFile("DISK2", 12, 0, 57);
  const auto lockFile = t.workspace / "disks" / "DISK2" / kDiskLockFile;
  // The lock carries the id of this running process and the present time, so it describes a holder
  // that is still there.
  writeHostFile(lockFile, diskLockText("seat-2", static_cast<long>(::getpid()), std::time(nullptr),
                                       "theirs"));
  t.keys.key("1").key(key::kEnter);
  typeAndStore("HOUSE SOUP", "1 BOWL");
  t.keys.then(
      [&] { EXPECT_EQ(t.row(24), "TOV2 DISK 2 IS IN USE ON SEAT-2 - WAITING, Q TO STOP"); });
  // Q ends the wait with the outcome kInUse, which leads to the disk prompt. The lock is removed
  // while that prompt stands, so the RETURN queued next starts a round that finds the disk free.
  t.keys.key("Q").then([&] {
    EXPECT_EQ(t.row(5), "** FOOD NOT STORED - TOV2 DISK 2 IS IN USE ON ANOTHER SEAT **");
    EXPECT_EQ(t.fileBytes("DISK2", "FILE12.DAT").find("HOUSE SOUP"), std::string::npos);
    std::filesystem::remove(lockFile);  // the other seat is done
  });
  // Back on the editing screen with the food as it was: stored this time.
  t.keys.key(key::kEnter).line("q").key(key::kEnter).key("q");
  EXPECT_EQ(run(), "FOODCAT");
  // The code is still 1158: the store given up earlier used none.
  EXPECT_EQ(storedFood("DISK2", 1158).name.substr(0, 10), "HOUSE SOUP");
  EXPECT_FALSE(std::filesystem::exists(lockFile));
}

// With 57 foods in file 12 the next is (12 - 1) * 100 + 58 = 1158, record 58 of FILE12.DAT. A file
// takes 100 foods, so a full file 12 leads to 1201, record 1 of FILE13.DAT. On the third disk,
// whose files start after 40, the count of file 41 stands in record 41 - 40 = 1 of the control
// file.
TEST_F(AddingFoods, NextFreeCodeOfTheDiskRecordAndControlFile) {
  struct Case {
    float x, o, m;
    bool disk3;
    float code;
    const char* file;
    int record;
    int countRecord;
    const char* identity;
  } cases[] = {
      {12, 0, 57, false, 1158, "FILE12.DAT", 58, 12, " 12 \r\n 0 \r\n"},
      {12, 0, 100, false, 1201, "FILE13.DAT", 1, 13, " 13 \r\n 0 \r\n"},
      {41, 40, 0, true, 4001, "FILE41.DAT", 1, 1, " 41 \r\n 40 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh machine for each case keeps the foods and pending names of one case out of the next.
    testing::TestMachine m;
    std::string disk = "DISK2";
    if (c.disk3) {
      disk = testing::makeDataDisk3(m);
      m.drives.insert('B', disk);
    } else {
      DiskIdentity id{c.x, c.o};
      writeDiskIdentity(m.drives, "B:", id);
      writeFoodsInFile(m.drives, "B:", id, c.m);
    }
    m.keys.key("1").key(key::kEnter).then([&] {
      EXPECT_EQ(m.row(2), laidOut({{10, "FOOD CODE NUMBER -" + plainNumber(c.code)}}));
    });
    m.keys.line("KIWI FRUIT").line("1 MED").line("q").then([&] {
      EXPECT_EQ(m.row(24), "Press RETURN to store data, or Q to abort editing.");
    });
    m.keys.key(key::kEnter).then([&] {
      EXPECT_EQ(m.row(5), "Press RETURN to add another food.");
      EXPECT_EQ(m.row(6), "Press Q when you are finished adding foods.");
      EXPECT_EQ(m.row(8), "");  // stored under the code shown
    });
    m.keys.key("q");
    DataBaseEditor editor(m.machine);
    EXPECT_EQ(testing::runUntilHandOver(editor), "FOODCAT");

    std::string data = m.fileBytes(disk, c.file);
    // The new food is the last record, so the file ends right behind it. This must be an ASSERT:
    // substr below throws when the file is too short for its start position.
    ASSERT_EQ(data.size(), static_cast<size_t>(c.record) * kFoodRecordLength);
    // The first 43 bytes of a record are the name, filled with blanks to 30, and the serving size,
    // filled to 13.
    EXPECT_EQ(data.substr((c.record - 1) * kFoodRecordLength, 43),
              "KIWI FRUIT" + std::string(20, ' ') + "1 MED" + std::string(8, ' '));
    std::string control = m.fileBytes(disk, "CONFILE");
    EXPECT_EQ(control.substr(0, std::string(c.identity).size()), c.identity);
    const std::string count = " " + std::to_string(c.record) + " \r\n";
    // Control file records are 16 bytes long and the identity is record 0, so the count of file 12
    // starts at byte 192.
    EXPECT_EQ(control.substr(16u * static_cast<size_t>(c.countRecord), count.size()), count);
    EXPECT_EQ(m.shared.names.pendingCount, 1);
    EXPECT_EQ(m.shared.names.pendingCodes(1), static_cast<int16_t>(c.code));
  }
}

TEST_F(AddingFoods, SeveralFoodsThenQGoOnThePendingListInOrder) {
  t.shared.modeCode = -59;  // back from the food name update with 2 still pending
  t.shared.names.dimension();
  t.shared.names.pendingCount = 2;
  // With 98 foods in file 12, the three new ones cross a file boundary: 1199 and 1200 fill file
  // 12, and 1201 opens file 13, which the identity record must then name.
  setControlFile("DISK2", 12, 0, 98);
  t.keys.key("1").key(key::kEnter);
  typeAndStore("FIG", "2 FIGS");
  t.keys.key(key::kEnter);
  typeAndStore("A NAME LONGER THAN THIRTY CHARACTERS", "SERVING SIZE TEXT");
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.screen().text(1, 50, 17), "< ADD FOOD DATA >"); });
  typeAndStore("DATE", "");
  t.keys.key("q");
  EXPECT_EQ(run(), "FOODCAT");
  ASSERT_EQ(t.shared.names.pendingCount, 5);
  expectPending(3, "FIG", "2 FIGS", 1199);
  // as typed, not cut to the widths of the record
  expectPending(4, "A NAME LONGER THAN THIRTY CHARACTERS", "SERVING SIZE TEXT", 1200);
  expectPending(5, "DATE", "", 1201);
  // The record keeps 30 characters of the name, while the pending list above is filled from the
  // working food and not from the record.
  EXPECT_EQ(storedFood("DISK2", 1200).name, "A NAME LONGER THAN THIRTY CHAR");
  EXPECT_EQ(identityRecord("DISK2"), " 13 \r\n 0 \r\n");
}

TEST_F(AddingFoods, QAtTheStorePromptStoresNothing) {
  setControlFile("DISK2", 12, 0, 57);
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  // The "x" is neither RETURN nor Q, so the store prompt must go on waiting; taken as RETURN, it
  // would store the food.
  t.keys.key("1").key(key::kEnter).line("FIG").line("q").key("x").key("q").then([&] {
    EXPECT_EQ(t.row(5), std::string(26, ' ') + "< Select Editing Option >");
  });
  run();
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control);
  // Storing food 1158 would have stretched the file to 58 records.
  EXPECT_EQ(t.fileBytes("DISK2", "FILE12.DAT").size(), static_cast<size_t>(kFoodRecordLength));
  EXPECT_EQ(t.shared.names.pendingCount, 0);
}

TEST_F(AddingFoods, FullDiskOrNoDataDiskLeadToTheDiskPrompt) {
  // 100 foods in file 40 end at code 4000, the last this disk takes; 4001 belongs to the third
  // disk.
  setControlFile("DISK2", 40, 0, 100);
  const std::string disk3 = testing::makeDataDisk3(t);
  const std::string prompt =
      "INSERT YOUR HIGHEST NUMBERED TOV DISK IN THE DATA DRIVE AND PRESS RETURN";
  t.keys.key("1").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** ERROR - DISK FULL **");
    EXPECT_EQ(t.row(10), prompt);
    EXPECT_EQ(t.row(11), "<Enter Q to return to the Editing Options>");
    t.drives.insert('B', "DISK1");
  });
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** ERROR - NOT A DATA DISK **");
    EXPECT_EQ(t.row(10), prompt);
    t.drives.insert('B', disk3);
  });
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 4001"); });
  t.keys.line("q").key("q");  // no store: back to the menu
  // The disk goes out once the editing screen is up, after the data disk check has passed, so it
  // is the store itself that meets the error.
  t.keys.key("1").key(key::kEnter).then([&] { t.drives.eject('B'); });
  t.keys.line("q").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5),
              "** DISK ERROR - DISK NOT READY - FOOD NOT STORED **");  // the disk taken out
    EXPECT_EQ(t.row(10), prompt);
  });
  t.keys.key("q").then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_EQ(t.shared.names.pendingCount, 0);
}

TEST_F(AddingFoods, AFoodTheDiskRefusesIsKeptForTheNextTry) {
  setControlFile("DISK2", 12, 0, 57);
  // The check and the next free code only read the disk, so the write protection shows up first at
  // the store.
  t.drives.setWriteProtected("DISK2", true);
  t.keys.key("1").key(key::kEnter);
  typeAndStore("FIG", "2 FIGS");
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "** DISK ERROR - DISK WRITE PROTECTED - FOOD NOT STORED **");
    t.drives.setWriteProtected("DISK2", false);
  });
  // RETURN at the disk prompt starts another round of addOneFood(), which does not clear the
  // working food; the name is there without being typed again.
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.row(3), "         NAME -  FIG"); });
  t.keys.line("q").key(key::kEnter).key("q");
  EXPECT_EQ(run(), "FOODCAT");
  EXPECT_EQ(storedFood("DISK2", 1158).name.substr(0, 3), "FIG");
  EXPECT_EQ(countRecord("DISK2", 12), " 58 ");
  // One entry for two tries: a failed store returns before it reaches the pending list.
  ASSERT_EQ(t.shared.names.pendingCount, 1);
  expectPending(1, "FIG", "2 FIGS", 1158);
}

// A food stored by a run that stopped before CONFILE was written is kept:
// it is counted and put on the pending list, and the new food goes after it.
TEST_F(AddingFoods, AFoodLeftByAStoppedStoreIsKept) {
  setControlFile("DISK2", 12, 0, 57);
  // Writes record 58 while the control file still counts 57, the state a stop between the two
  // writes leaves.
  storeFood(t, "DISK2", 1158, testing::foodRecord("LEFT OVER", "1 CUP", 1.0f, {}));
  t.keys.key("1").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 1158");
  });
  typeAndStore("FIG", "2 FIGS");
  // The editing screen took its code from the count, 57 + 1, but the store finds that record in
  // use and moves on to 1159. The difference between the two codes brings up this line.
  t.keys.then([&] { EXPECT_EQ(t.row(8), "** THIS FOOD WAS STORED AS FOOD CODE NUMBER 1159 **"); });
  t.keys.key("q");
  EXPECT_EQ(run(), "FOODCAT");
  EXPECT_EQ(storedFood("DISK2", 1158).name.substr(0, 9), "LEFT OVER");
  EXPECT_EQ(storedFood("DISK2", 1159).name.substr(0, 3), "FIG");
  EXPECT_EQ(countRecord("DISK2", 12), " 59 ");
  ASSERT_EQ(t.shared.names.pendingCount, 2);
  // Recovered foods go on the list before the new one, so the codes stay in ascending order.
  expectPending(1, "LEFT OVER", "1 CUP", 1158);
  expectPending(2, "FIG", "2 FIGS", 1159);
}

// A CONFILE far behind its foods is a damaged disk: nothing is taken over,
// nothing is put on the pending list, and the user is told why.
TEST_F(AddingFoods, AControlFileFarBehindItsFoodsIsReportedAsADamagedDisk) {
  setControlFile("DISK2", 12, 0, 57);
  // One food beyond the count passes for a stopped store, as in the test before; two beyond it,
  // 1158 and 1159, do not.
  for (float code : {1158.0f, 1159.0f}) {
    storeFood(t, "DISK2", code, testing::foodRecord("FILED BEFORE", "1 CUP", 1.0f, {}));
  }
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  t.keys.key("1").key(key::kEnter);
  typeAndStore("FIG", "2 FIGS");
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "** ERROR - DAMAGED DISK - ITS CONFILE IS BEHIND ITS FOODS **");
    EXPECT_EQ(t.row(10).substr(0, 30), "INSERT YOUR HIGHEST NUMBERED T");
  });
  t.keys.key("q").key("6").key(key::kEnter);
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(t.shared.names.pendingCount, 0);
  EXPECT_TRUE(t.fileBytes("DISK2", "CONFILE") == control);
  // 1160 is where the new food would have gone had both foods been taken over.
  EXPECT_EQ(storedFood("DISK2", 1160).name, std::string(30, ' '));
}

// Two copies of the system adding foods to one data disk at the same time,
// each through the editor's screens: every food gets a code of its own, and
// each copy's pending list names the codes its foods were stored under.
TEST_F(AddingFoods, TwoCopiesAddingAtOnceGiveEveryFoodItsOwnCode) {
  // Two times 40 foods fit in file 1, so the codes run from 1 to 80 and one count record covers
  // them. 40 also stays below the 100 pending names at which adding stops for filing.
  constexpr int kEach = 40;
  std::vector<int> statuses = testing::runInProcesses(2, [&](int copy) {
    ScriptedTerminal keys;
    TestClock clock;
    Console console(keys, clock);
    Printer printer{std::make_unique<TestPrinterPort>()};
    HostDrives drives(t.workspace);
    SharedBlock shared;
    Machine machine{console, printer, drives, clock, shared, t.settings, t.diets, t.exports};
    keys.key("1").key(key::kEnter);
    for (int i = 0; i < kEach; ++i) {
      keys.line("COPY " + std::to_string(copy) + " FOOD " + std::to_string(i)).line("q");
      keys.key(key::kEnter).key(i + 1 < kEach ? key::kEnter : "q");
    }
    DataBaseEditor editor(machine);
    // The copies are separate processes, so a result goes back as a status: 1 for a wrong ending
    // or list length, 2 for a code that holds another food.
    if (editor.run() != "FOODCAT" || shared.names.pendingCount != kEach) return 1;
    for (int i = 1; i <= kEach; ++i) {
      FoodRecord stored = readFood(drives, "B:", shared.names.pendingCodes(i));
      // A comparison of the beginning, since the stored name is filled up with blanks and the
      // pending one is not.
      if (stored.name.rfind(shared.names.pendingNames(i, 1), 0) != 0) return 2;
    }
    return 0;
  });
  EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
  std::set<std::string> names;
  for (int code = 1; code <= 2 * kEach; ++code) {
    std::string name = storedFood("DISK2", static_cast<float>(code)).name;
    // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is an empty name.
    names.insert(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  // A set drops duplicates, so 80 names mean that no food was overwritten or stored twice.
  EXPECT_EQ(names.size(), 2u * kEach);
  EXPECT_EQ(names.count("COPY 0 FOOD 39"), 1u);
  EXPECT_EQ(names.count("COPY 1 FOOD 0"), 1u);
  EXPECT_EQ(countRecord("DISK2", 1), " 80 ");
}

TEST_F(AddingFoods, OneDriveForEverythingAsksForTheDataDiskThere) {
  // Puts the program and data drives both on A:, the condition under which addFoodData() asks for
  // the data disk first.
  t.drives.rewrite("SANDD", "A:\r\nA:\r\n");
  t.keys.key("1").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "Insert the highest numbered TOV2 Data Disk in the Program Drive");
    EXPECT_EQ(t.row(24), std::string(24, ' ') + "< Press RETURN to continue >");
    t.drives.insert('A', "DISK2");
  });
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 1"); });
  // The food name update files the name on the program disk: it is asked
  // back before the update starts.
  t.keys.line("q").key(key::kEnter).key("q").then([&] {
    EXPECT_EQ(t.row(5), "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    t.drives.insert('A', "DISK1");
  });
  t.keys.key(key::kEnter);
  EXPECT_EQ(run(), "FOODCAT");
  EXPECT_TRUE(t.keys.finished());
  EXPECT_EQ(countRecord("DISK2", 1), " 1 ");
}

TEST_F(AddingFoods, AFullPendingListIsFiledFirst) {
  t.shared.modeCode = -59;
  t.shared.names.dimension();
  t.shared.names.pendingCount = 100;
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  t.keys.key("1").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** 100 NEW FOODS AWAIT FILING - THEIR NAMES ARE FILED FIRST **");
  });
  t.keys.key(key::kEnter);
  EXPECT_EQ(run(), "FOODCAT");
  // The editor leaves the full list as it is; emptying it is the work of the food name update.
  EXPECT_EQ(t.shared.names.pendingCount, 100);
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control);
}

TEST_F(AddingFoods, FromAnalysisDataTakesTheFoodOfRfile) {
  std::vector<float> values(24, -1.0f);
  values[0] = 512.0f;
  values[1] = 2.25f;
  writeAnalysisFood(t.drives, "A:", testing::foodRecord("CHILI RECIPE", "1 BOWL", 1.25f, values));
  const std::string disk3 = testing::makeDataDisk3(t);
  // waitForProgramDisk() accepts a disk whose current file is 0. The third data disk is identified
  // but has another number there, so it is refused until DISK1 is back, however often a key is
  // pressed.
  t.keys.key("4").then([&] { t.drives.insert('A', disk3); });  // no program disk in A:
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.screen().text(1, 50, 26), "< ADD FROM ANALYSIS DATA >");
    EXPECT_EQ(t.row(5), "INSERT TOV DISK 1 IN PROGRAM DRIVE AND PRESS RETURN");
  });
  t.keys.key("x").then([&] {
    EXPECT_EQ(t.row(5), "INSERT TOV DISK 1 IN PROGRAM DRIVE AND PRESS RETURN");
    t.drives.insert('A', "DISK1");
  });
  t.keys.key("x").then([&] {
    EXPECT_EQ(t.row(3), "         NAME -  CHILI RECIPE");
    EXPECT_EQ(t.row(7).substr(0, 25), laidOut({{10, "CALORIES."}, {22, " 512"}}));
  });
  // The empty line keeps the name taken from RFILE, while the serving size is typed over.
  t.keys.line("").line("2 BOWLS").line("q").key(key::kEnter);
  // another food after option 4 starts empty, under the same title
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.screen().text(1, 50, 26), "< ADD FROM ANALYSIS DATA >");
    EXPECT_EQ(t.row(3), "         NAME -");
  });
  t.keys.line("q").key("q").key("q");  // no store; back at the menu
  run();
  FoodRecord stored = storedFood("DISK2", 1);
  EXPECT_EQ(stored.name, "CHILI RECIPE" + std::string(18, ' '));
  EXPECT_EQ(stored.servingSize, "2 BOWLS      ");
  EXPECT_EQ(stored.cost, 1.25f);
  EXPECT_EQ(stored.values[0], 512.0f);
  EXPECT_EQ(stored.values[1], 2.25f);
  ASSERT_EQ(t.shared.names.pendingCount, 1);
  expectPending(1, "CHILI RECIPE", "2 BOWLS", 1);
}

TEST_F(AddingFoods, FromAnalysisDataWithoutRfileGoesBackToTheMenu) {
  // The missing RFILE is reported as a file not found, which gets a message of its own in place of
  // the general disk error. No editing screen follows, so the next RETURN already leads to the
  // menu.
  t.keys.key("4").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** NO ANALYSIS DATA - STORE AN ANALYSIS AS A FOOD FIRST **");
  });
  t.keys.key(key::kEnter).then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_EQ(t.shared.names.pendingCount, 0);
}

}  // namespace
}  // namespace tov2::dbedit
