/*
 * Plays whole editor sessions of the printout option on a test machine and compares screen rows
 * and printer output. Keys are queued before the session starts, with checks placed between them
 * by then(), so a check sees the screen as it stands once the keys before it are used up. Stored
 * foods and the control file's food count are set up separately. The count decides how far a
 * printout goes, so a test has to set both to match.
 */
#include "dbedit/editor_test_support.h"

namespace tov2::dbedit {
namespace {

std::vector<int> codes(int from, int to) {
  std::vector<int> out;
  for (int c = from; c <= to; ++c) out.push_back(c);
  return out;
}

class FoodPrintout : public EditorTest {
 protected:
  // Queued by the constructor, so the option is chosen before any key a test adds.
  FoodPrintout() { t.keys.key("3").key(key::kEnter); }
  // Types the range and waits for the end of the printout.
  void printRange(const std::string& from, const std::string& to) { t.keys.line(from).line(to); }
  // Call it after the range and any disk change are queued and before run(). The Return ends the
  // wait that follows the message.
  void expectComplete() {
    t.keys.then([&] { EXPECT_EQ(t.row(5), "** PRINTOUT COMPLETE **"); }).key(key::kEnter);
  }
  const std::string& printed() { return t.port->output(); }
  // The food codes of the printed blocks, in order.
  std::vector<int> printedCodes() {
    std::vector<int> codes;
    const std::string tag = "FOOD CODE: ";
    for (size_t at = printed().find(tag); at != std::string::npos;
         at = printed().find(tag, at + 1)) {
      // Six characters hold a four-digit code with its blanks, " 1158 "; stoi skips the leading
      // blank and stops at the next one.
      codes.push_back(std::stoi(printed().substr(at + tag.size(), 6)));
    }
    return codes;
  }
  // Leaves the food count alone: without a matching setControlFile these foods can lie past the
  // last printable code.
  void storeFoods(const std::string& disk, int from, int to) {
    for (int c = from; c <= to; ++c) {
      storeFood(t, disk, static_cast<float>(c), testing::foodRecord("FOOD", "", 1, {}));
    }
  }
};

TEST_F(FoodPrintout, BlockOfOneFood) {
  writeTwentyNutrients();
  // Count 58 in file 12 makes 1158 the last printable code: 11 full files of 100, plus 58.
  setControlFile("DISK2", 12, 0, 58);
  std::vector<float> values(20, 0.0f);
  values[0] = -1.0f;   // no value
  values[8] = 250.0f;  // 100 or more: the whole-number mask
  values[16] = 12.5f;
  values[4] = 99.9996f;  // rounds to 100 in three decimals: whole, in nine positions
  storeFood(t, "DISK2", 1158, testing::foodRecord("KIWI FRUIT", "1 MED", 0.35f, values), 20);
  t.keys.then([&] {
    EXPECT_EQ(t.row(18).substr(0, 13), "NOTE - You MU");
    EXPECT_EQ(t.row(22), "       number.");
    EXPECT_EQ(t.row(24), std::string(28, ' ') + "* PRINTER MUST BE ON *");
    EXPECT_EQ(t.row(3), "Enter starting food code");
  });
  printRange("1158", "1158");
  expectComplete();
  run();
  const std::string zero = "  0.000  ";
  const std::string expected =
      "FOOD CODE:  1158   FILE: FILE12" + std::string(8, ' ') + "DISK:  2 \r\n" +
      "FOOD NAME: KIWI FRUIT" + std::string(20, ' ') + "\r\n" +  // the name's 30 characters
      std::string(39, ' ') + "SERVING SIZE: 1 MED" + std::string(8, ' ') + "COST:  .35 \r\n" +
      "NUTR01... -1.000  NUTR09...    250  NUTR17... 12.500  \r\n"
      "NUTR02..." +
      zero + "NUTR10..." + zero + "NUTR18..." + zero +
      "\r\n"
      "NUTR03..." +
      zero + "NUTR11..." + zero + "NUTR19..." + zero +
      "\r\n"
      "NUTR04..." +
      zero + "NUTR12..." + zero + "NUTR20..." + zero +
      "\r\n"
      "NUTR05...    100  NUTR13..." +
      zero +
      "\r\n"
      "NUTR06..." +
      zero + "NUTR14..." + zero +
      "\r\n"
      "NUTR07..." +
      zero + "NUTR15..." + zero +
      "\r\n"
      "NUTR08..." +
      zero + "NUTR16..." + zero +
      "\r\n"
      "\r\n";
  EXPECT_EQ(printed(), expected);
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

TEST_F(FoodPrintout, RangeAcrossAFullDisk2AndDisk3AsksForDisk3Once) {
  setControlFile("DISK2", 40, 0, 100);
  storeFoods("DISK2", 3995, 4000);
  const std::string disk3 = testing::makeDataDisk3(t);
  setControlFile(disk3, 41, 40, 20);
  storeFoods(disk3, 4001, 4020);
  printRange("3995", "4010");
  // Runs while the request for disk 3 waits for a key: the foods of disk 2 are already printed,
  // and the disk must be in before the Return that probes the drive again.
  t.keys.then([&] {
    EXPECT_EQ(t.row(10), std::string(20, ' ') + "** INSERT TOV2 DISK 3 IN DATA DRIVE **");
    EXPECT_EQ(printedCodes(), codes(3995, 4000));
    t.drives.insert('B', disk3);
  });
  t.keys.key(key::kEnter);
  expectComplete();
  run();
  EXPECT_EQ(printedCodes(), codes(3995, 4010));
  // The title changes with the file because printBlock gets it by reference and reads it after the
  // food has been fetched.
  EXPECT_NE(printed().find("FILE40        DISK:  2 "), std::string::npos);
  EXPECT_NE(printed().find("FILE41        DISK:  3 "), std::string::npos);
}

// Q at the request for the next disk ends the printout there, and the user
// is told it stopped and where, not that it is complete.
TEST_F(FoodPrintout, GivenUpAtTheNextDiskItSaysWhereItStopped) {
  setControlFile("DISK2", 40, 0, 100);
  storeFoods("DISK2", 3998, 4000);
  printRange("3998", "4010");
  t.keys.then([&] { EXPECT_TRUE(shows("** INSERT TOV2 DISK 3 IN DATA DRIVE **")); });
  t.keys.key("q").then(
      [&] { EXPECT_EQ(t.row(5), "** PRINTOUT STOPPED - FOOD CODES FROM 4001 NOT PRINTED **"); });
  t.keys.key(key::kEnter).then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_TRUE(t.keys.finished());
  EXPECT_EQ(printedCodes(), codes(3998, 4000));
  // Giving up leaves the loop by break, so the job is still ended normally.
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

TEST_F(FoodPrintout, TheDataDiskOfTheStartingCodeIsAskedFor) {
  const std::string disk3 = testing::makeDataDisk3(t);
  setControlFile(disk3, 41, 40, 20);
  storeFoods(disk3, 4001, 4020);
  printRange("4005", "4006");
  t.keys.then([&] { EXPECT_TRUE(shows("** INSERT TOV2 DISK 3 IN DATA DRIVE **")); });
  // This Return comes with the drive unchanged, so the request is repeated.
  t.keys.key(key::kEnter).then([&] {
    EXPECT_TRUE(shows("** INSERT TOV2 DISK 3 IN DATA DRIVE **"));  // until it is in
    t.drives.insert('B', disk3);
  });
  t.keys.key(key::kEnter);
  expectComplete();
  run();
  EXPECT_EQ(printedCodes(), codes(4005, 4006));
}

// Each case on a machine of its own, so without the fixture's keys.
TEST(FoodPrintoutEnd, PastTheLastStoredFoodThePrintoutEnds) {
  struct Case {
    const char *from, *to;
    std::vector<int> printed;
  } cases[] = {{"1150", "1200", codes(1150, 1157)}, {"1160", "1170", {}}};
  // With 1157 as the last code, the first range prints eight foods and at 1158 lowers its end to
  // 1157. The second starts past the end, prints nothing and still reports completion.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    testing::TestMachine m;
    DiskIdentity id{12, 0};
    writeDiskIdentity(m.drives, "B:", id);
    writeFoodsInFile(m.drives, "B:", id, 57);  // codes up to 1157
    for (int code = 1150; code <= 1157; ++code) {
      storeFood(m, "DISK2", static_cast<float>(code), testing::foodRecord("FOOD", "", 1, {}));
    }
    // Shows that the pause was reached; without it the checks inside onPause could be skipped
    // unnoticed.
    bool noticeShown = false;
    m.clock.onPause = [&](int steps) {
      EXPECT_EQ(steps, 1000);
      EXPECT_EQ(m.row(7), "** LAST VALID FOOD CODE ENCOUNTERED **");
      noticeShown = true;
    };
    m.keys.key("3").key(key::kEnter).line(c.from).line(c.to).then([&] {
      EXPECT_EQ(m.row(5), "** PRINTOUT COMPLETE **");
    });
    m.keys.key(key::kEnter);
    DataBaseEditor editor(m.machine);
    testing::runUntilHandOver(editor);
    EXPECT_TRUE(noticeShown);
    std::vector<int> got;
    const std::string& out = m.port->output();
    for (size_t at = out.find("FOOD CODE: "); at != std::string::npos;
         at = out.find("FOOD CODE: ", at + 1)) {
      got.push_back(std::stoi(out.substr(at + 11, 6)));
    }
    EXPECT_EQ(got, c.printed);
  }
}

TEST_F(FoodPrintout, AnEndingCodeBelowTheStartIsAskedAgain) {
  setControlFile("DISK2", 1, 0, 10);
  storeFoods("DISK2", 1, 10);
  t.keys.line("5").then([&] { EXPECT_EQ(t.row(10), "Starting food code -  5"); });
  t.keys.line("3").then([&] {
    EXPECT_EQ(t.row(7), "** ERROR - INVALID ENDING FOOD CODE **");
    // The prompt is written with two trailing blanks to cover the longer starting prompt; without
    // them the row would end in "codede".
    EXPECT_EQ(t.row(3), "Enter ending food code");
    EXPECT_EQ(t.row(5), "Enter food code number (Q to quit) ->");
  });
  // Equal to the start, the lowest ending code accepted.
  t.keys.line("5");
  expectComplete();
  run();
  EXPECT_EQ(printedCodes(), codes(5, 5));
}

TEST_F(FoodPrintout, GivingUpAtAPrinterFaultEndsThePrintout) {
  setControlFile("DISK2", 1, 0, 10);
  storeFoods("DISK2", 1, 10);
  t.port->failAfter(3, PrinterErrorKind::kOutOfPaper);
  printRange("1", "10");
  t.keys.then([&] { EXPECT_TRUE(shows("** ERROR DURING PRINT **")); });
  // An abandoned job returns straight to the menu, with no closing message and no Return to wait
  // for, so expectComplete() is not used here.
  t.keys.key("q").then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

}  // namespace
}  // namespace tov2::dbedit
