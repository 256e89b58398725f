/*
 * Drives the whole output stage against a simulated machine and checks its screens, printer
 * output, disk files and hand-over to the next program. A test first queues its script, keys mixed
 * with checks, and then calls run(), which plays it. A check therefore sees the screen as it
 * stands between the keys queued before and after it, so the order of these calls is part of each
 * test. What is asserted after run() is the final state of the block, the disks and the printer
 * port.
 */
#include "reports/report_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "handover/client_printout_file.h"
#include "reports/printout_menu.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"

namespace tov2::reports {
namespace {

using testing::addFood;
using testing::fillAnalysis;
using testing::foodWith;
using testing::storeFood;
using testing::TestMachine;

const std::string kEnter = key::kEnter;
const std::string kProceedTitle = std::string(28, ' ') + "<< PROCEED OPTIONS >>";
const std::string kInsertDisk3 =
    std::string(17, ' ') + "  *** Insert TOV2 DISK 3 in the DATA DRIVE ***";
const std::string kInsertDisk2 =
    std::string(17, ' ') + "  *** Insert TOV2 DISK 2 in the DATA DRIVE ***";

// Counts CR LF pairs, stepping past both bytes of each one found. Text after the last pair is not
// counted, so "A\r\nB" gives 1.
int lineCount(const std::string& bytes) {
  int n = 0;
  for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++n;
  return n;
}

// The machine and its filled analysis block, made anew for each test. `t` has to stay declared
// before `a`: members are initialized in declaration order, and `a` is bound to the block that
// fillAnalysis returns for `t`.
class ReportsTest : public ::testing::Test {
 protected:
  ReportsTest() : a(fillAnalysis(t)) { t.shared.colourSet = 7; }

  // Each call makes a new ReportWriter and with it a new ReportContext, so selection flags and the
  // print job start empty. The machine and the block live on in the fixture, which lets a test
  // call run() several times.
  std::string run() {
    ReportWriter writer(t.machine);
    return testing::runUntilHandOver(writer);
  }
  // Only queues the check. The row and its text are captured by value because the lambda runs
  // later, inside run(), when the caller's arguments may be gone.
  void expectRow(int r, const std::string& text) {
    t.keys.then([this, r, text] { EXPECT_EQ(t.row(r), text) << "row " << r; });
  }
  // The selection flags shown: true where menu text p is highlighted.
  void expectHighlighted(std::vector<int> on) {
    // Printout p stands on row p + 4, so printout 3 is looked up on row 7. All six are checked,
    // the unlit ones too; an empty list thus demands that nothing is highlighted.
    t.keys.then([this, on] {
      for (int p = 1; p <= 6; ++p) {
        bool want = std::find(on.begin(), on.end(), p) != on.end();
        EXPECT_EQ(t.screen().cell(p + 4, 3).bg, want ? 7 : 0) << "printout " << p;
      }
    });
  }
  // Leaves the proceed options for the master menu.
  void exitToMaster() { t.keys.key("8").key(kEnter); }
  // Two foods of disk 2: files 12 and 35.
  void twoFoods() {
    // With the amounts 2 and 1 added below, nutrient 1 totals 2 x 80 + 1 x 110 = 270, the figure
    // several tests expect after the food loop.
    storeFood(t, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}, {2, 0.3f}, {8, 21}, {14, 1}}));
    storeFood(t, "DISK2", 3450,
              foodWith("CHEESE", -1, {{1, 110}, {2, 7}, {3, 9}, {7, 30}, {14, 180}}));
    addFood(a, 1150, 2, "B");
    addFood(a, 3450, 1, "L");
  }
  std::string printed() const { return t.port->output(); }
  std::string clientFile() const { return t.fileBytes("DISK1", "CPFILE"); }

  TestMachine t;
  AnalysisBlock& a;
};

// The notice on row 7 must go with the first selection and return when the last one is taken back.
// The script never presses RETURN on the menu itself, so the run ends there for want of keys and
// nothing may have been printed.
TEST_F(ReportsTest, SelectionMenuTogglesAndIgnoresOtherKeys) {
  expectRow(3, "Select printouts for this analysis:");
  expectRow(7, "   3 - Graphic printout" + std::string(26, ' ') + "< No printouts selected >");
  t.keys.key("3");
  expectHighlighted({3});
  expectRow(7, "   3 - Graphic printout");
  t.keys.key("3");
  expectHighlighted({});
  expectRow(7, "   3 - Graphic printout" + std::string(26, ' ') + "< No printouts selected >");
  t.keys.key("1").key("6");
  for (const char* k : {"0", "7", "8", "9", "x"}) t.keys.key(k);
  t.keys.key(key::kUp);
  expectHighlighted({1, 6});
  // The help takes over the screen; RETURN has to bring back the menu with both selections still
  // lit.
  t.keys.key("h");
  expectRow(3, "You may choose any combination of the TOV2 printouts from the menu by pressing");
  t.keys.key(kEnter);
  expectHighlighted({1, 6});
  expectRow(15, "\xBA Press RETURN when you are done selecting.     < H >       \xBA");
  EXPECT_EQ(run(), "<script ran out>");
  EXPECT_EQ(printed(), "");
}

// The menu alone, over a context of its own: it leaves the selection flags
// and the block's mark for the run; with nothing selected, C leaves it.
TEST(PrintoutMenu, LeavesTheFlagsAndTheMarkForTheRun) {
  TestMachine t;
  AnalysisBlock& a = fillAnalysis(t);
  {
    ReportContext c(t.machine);
    // The second 2 takes back the first, which leaves printout 5 alone. The flags are indexed by
    // printout number, so element 0 stays unused.
    t.keys.key("2").key("5").key("2").key(kEnter);
    EXPECT_TRUE(PrintoutMenu(c).run());
    EXPECT_EQ(c.selection, (std::array<int16_t, 7>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(a.printoutsSelected, 1);
  }
  // A second context over the same block: its flags start at zero, but the block still holds the
  // mark 1 from the first. The 0 expected at the end shows that the menu resets the mark and does
  // not merely leave it alone.
  ReportContext c(t.machine);
  t.keys.key(kEnter).key("x").key(kEnter).key(kEnter).key("c");
  EXPECT_FALSE(PrintoutMenu(c).run());
  EXPECT_EQ(c.selection, (std::array<int16_t, 7>{}));
  EXPECT_EQ(a.printoutsSelected, 0);
}

TEST_F(ReportsTest, WithoutPrintoutsTheRunStillWritesTheClientFile) {
  twoFoods();
  t.keys.key(kEnter);
  expectRow(5, "<< NO PRINTOUTS HAVE BEEN SELECTED FOR PRINTING.>>");
  t.keys.key("x").key(kEnter);  // back to the menu
  expectRow(3, "Select printouts for this analysis:");
  t.keys.key(kEnter).key("c");
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(t.port->jobsEnded(), 0);
  EXPECT_EQ(a.printoutsSelected, 0);
  EXPECT_EQ(a.nutrientTotals(1), 270.0f);
  EXPECT_EQ(a.standardValues(1), -1.0f);
  // 2 x 31 + 22 = 84 lines. Tests without any food expect the same count, so the length of the
  // file does not depend on the foods.
  EXPECT_EQ(lineCount(clientFile()), 2 * 31 + 22);
  ClientPrintoutFile file = readClientPrintoutFile(t.drives, "A:", 31);
  // The block's arrays count nutrients from 1, the vectors read back from the file from 0:
  // totals.at(0) is nutrientTotals(1).
  EXPECT_EQ(file.totals.at(0), 270.0f);
  EXPECT_EQ(file.standardValues.at(0), -1.0f);
  EXPECT_EQ(file.summary.sodium.food.substr(0, 6), "CHEESE");
  EXPECT_EQ(file.summary.recommendedCalories, 2000.0f);
}

// Mode -69 goes past both the selection menu and the printout run. No CPFILE may appear, since it
// is the run that writes it.
TEST_F(ReportsTest, BackFromTheClientPrintoutTheProceedOptionsComeFirst) {
  t.shared.modeCode = -69;
  expectRow(5, kProceedTitle);
  expectRow(7, "                    1 - Store totals for multiple day averaging.");
  exitToMaster();
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(printed(), "");
  EXPECT_FALSE(t.drives.exists("A:CPFILE"));
}

// Stands outside the fixture, which would fill the block: here the food array must stay without
// dimensions. The failure screen is the last one drawn, so its row can still be read after the
// run.
TEST(Reports, StartedWithoutAnAnalysisItGoesBackToTheMasterMenu) {
  TestMachine t;
  t.keys.key("1").key(kEnter);
  ReportWriter writer(t.machine);
  EXPECT_EQ(testing::runUntilHandOver(writer), "START");
  EXPECT_EQ(t.row(5), "** NO ANALYSIS TO REPORT **");
}

TEST_F(ReportsTest, AFoodFileTheDiskCannotGiveIsReportedAndItsDiskAskedFor) {
  twoFoods();
  const std::string file12 = t.drives.read("B:FILE12.DAT");
  t.drives.remove("B:FILE12.DAT");
  t.keys.key(kEnter).key("c");
  expectRow(5, "** DISK ERROR - FILE NOT FOUND - FILE12.DAT NOT READ **");
  t.keys.key(kEnter);
  expectRow(5, kInsertDisk2);
  // The file is put back while the disk prompt waits, before the RETURN that tries the read again.
  // Capturing by reference works because run() plays the script while `file12` is still in scope.
  // The total of 270 then shows that the food was counted once.
  t.keys.then([&] { t.drives.rewrite("B:FILE12.DAT", file12); });
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(a.nutrientTotals(1), 270.0f);
}

TEST_F(ReportsTest, AClientFileTheProgramDiskRefusesIsReportedAndWrittenOnceItTakesIt) {
  t.drives.setWriteProtected("DISK1", true);
  t.keys.key(kEnter).key("c");
  expectRow(5, "** DISK ERROR - DISK WRITE PROTECTED - CLIENT DATA NOT STORED **");
  // The protection is lifted while the failure screen stands, so that the RETURN queued next finds
  // a disk that accepts the file.
  t.keys.then([this] { t.drives.setWriteProtected("DISK1", false); });
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(lineCount(clientFile()), 2 * 31 + 22);
}

// A program disk whose CONFILE cannot be read is no trap either: the disk
// error screen names the file and the fault, and Q gives up the client data.
TEST_F(ReportsTest, AProgramDiskCONFILEThatCannotBeReadIsNamedAndQGivesUp) {
  // How CONFILE is spoilt, and the fault the screen has to name for it. A fifo is expected to
  // count as a missing file; a plain blocking open for reading would wait for a writer and hang
  // the run.
  struct Case {
    const char* how;
    const char* fault;
  } cases[] = {{"removed", "FILE NOT FOUND"},
               {"emptied", "BAD DATA"},
               {"damaged", "BAD DATA"},
               {"folder", "FOLDER IN PLACE OF THE FILE"},
               {"fifo", "FILE NOT FOUND"}};
  const std::filesystem::path confile = t.diskFile("DISK1", "CONFILE");
  const std::string kept = t.drives.read("A:CONFILE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Every case starts from a missing file: "removed" needs nothing more, and mkfifo would fail
    // on a path that exists.
    std::filesystem::remove(confile);
    const std::string how = c.how;
    if (how == "emptied") t.drives.rewrite("A:CONFILE", "");
    if (how == "damaged") t.drives.rewrite("A:CONFILE", "ZZ\r\n");
    if (how == "folder") std::filesystem::create_directory(confile);
    if (how == "fifo") {
      ASSERT_EQ(::mkfifo(confile.c_str(), 0644), 0);
    }
    t.keys.key(kEnter).key("c");
    expectRow(5, "** DISK ERROR **");
    t.keys.then([&] {
      // rfind with position 0 matches only at the start of the row, so whatever follows the fault
      // is left open.
      EXPECT_EQ(t.row(9).rfind(std::string("A:CONFILE - ") + c.fault, 0), 0u) << t.row(9);
      EXPECT_EQ(t.row(11), "Or press Q to give up.");
    });
    t.keys.key(kEnter);  // not corrected: asked again
    expectRow(5, "** DISK ERROR **");
    t.keys.key("q");
    // Only the beginning and the end of the message are compared, because the fault between them
    // differs from case to case.
    t.keys.then([&] {
      EXPECT_EQ(t.row(5).rfind("** DISK ERROR - ", 0), 0u) << t.row(5);
      EXPECT_NE(t.row(5).find("- CLIENT DATA NOT STORED **"), std::string::npos) << t.row(5);
    });
    t.keys.key(kEnter);
    expectRow(5, kProceedTitle);
    // CONFILE is restored before the exit, which wants disk 1 in the program drive, and so that
    // the next case starts from a good disk. The remove also clears away the empty folder or the
    // fifo.
    t.keys.then([&] {
      std::filesystem::remove(confile);
      t.drives.rewrite("A:CONFILE", kept);
    });
    exitToMaster();
    EXPECT_EQ(run(), "START");
  }
}

// A program disk that never takes CPFILE is no trap: Q goes on without it,
// and the client printout, which would print from an older CPFILE, is
// refused.
TEST_F(ReportsTest, QAtAClientFileTheDiskRefusesGoesOnWithoutTheClientPrintout) {
  twoFoods();
  t.drives.rewrite("A:CPFILE", "AN OLDER ANALYSIS\r\n");
  t.drives.setWriteProtected("DISK1", true);
  t.keys.key("6").key(kEnter);
  expectRow(5, "** DISK ERROR - DISK WRITE PROTECTED - CLIENT DATA NOT STORED **");
  expectRow(7, "Press RETURN to try again, or Q to return to the Proceed Options.");
  t.keys.key(kEnter);  // tried again: refused again
  expectRow(5, "** DISK ERROR - DISK WRITE PROTECTED - CLIENT DATA NOT STORED **");
  t.keys.key("q");
  expectRow(5, "** CLIENT PRINTOUT NOT PRINTED - ITS DATA COULD NOT BE STORED **");
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  // The older file must survive both refused attempts byte for byte.
  EXPECT_EQ(clientFile(), "AN OLDER ANALYSIS\r\n");
  EXPECT_EQ(printed().find("CLIENT PRINTOUT"), std::string::npos);
  // The job is ended here, since no client printout program follows to end it; compare the 0 in
  // the next test, where one does.
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

TEST_F(ReportsTest, OnlyTheClientPrintoutPrintsHeaderThreeLinesAndItsTitle) {
  twoFoods();
  // Two keys are enough: the run hands over to ADVICE directly, without showing the proceed
  // options first.
  t.keys.key("6").key(kEnter);
  EXPECT_EQ(run(), "ADVICE");
  EXPECT_EQ(t.shared.modeCode, -79.0f);
  EXPECT_EQ(a.printoutsSelected, 1);
  const std::string header =
      "\r\n" + std::string(19, ' ') + "NUTRITION CLINIC\r\n\r\n     NAME   - MARY SMITH" +
      std::string(41, ' ') + "12/24/2026 THUR\r\n\r\n     DATA FOR:  DAY\r\n\r\n";
  EXPECT_EQ(printed(), " \r\n" + header + "\r\n\r\n\r\n\f\r\n==< CLIENT PRINTOUT >" +
                           std::string(58, '=') + "\r\n\r\n");
  // With no analysis printout the header is no job of its own: the client
  // printout's job, which the client printout program ends, holds it.
  EXPECT_EQ(t.port->jobsEnded(), 0);
  EXPECT_EQ(t.port->jobName(), "MARY SMITH CLIENT");
  EXPECT_EQ(lineCount(clientFile()), 2 * 31 + 22);
}

TEST_F(ReportsTest, PrintoutsThatGoToFilesNeedNoPrinterOnLineAndEachJobTellsWhereItWent) {
  twoFoods();
  const std::string note =
      std::string(11, ' ') + "NOTE - Printer must be on line.  Check for adequate paper.";
  expectRow(18, note);
  // Queued after the first check of row 18, so that the menu is seen with both notes. The new one
  // appears when key 3 has the menu drawn again.
  t.keys.then([&] { t.port->tellJobsAs("SAVED AS X.pdf", "PDF FILES IN THE printouts FOLDER"); });
  t.keys.key("3");
  expectRow(18, std::string(11, ' ') + "NOTE - Printouts go to PDF FILES IN THE printouts FOLDER.");
  std::vector<std::string> told;
  // The message about the finished job is gone from the screen by the end of the run. Row 23 is
  // therefore collected at every pause, and the message is searched for among all that was
  // collected.
  t.clock.onPause = [&](int) { told.push_back(t.row(23)); };
  t.keys.key(kEnter);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  EXPECT_NE(std::find(told.begin(), told.end(), "** SAVED AS X.pdf **"), told.end());
  EXPECT_EQ(t.port->jobName(), "MARY SMITH ANALYSIS");
}

TEST_F(ReportsTest, TheFoodLoopAsksForEachDataDiskOnlyWhenAnotherIsInTheDrive) {
  const std::string disk3 = testing::makeDataDisk3(t);
  storeFood(t, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}}));
  storeFood(t, "DISK2", 3450, foodWith("CHEESE", 1, {{1, 110}}));
  storeFood(t, disk3, 5150, foodWith("PEAR", 1, {{1, 100}}));
  storeFood(t, "DISK2", 250, foodWith("RICE", 1, {{1, 200}}));
  // The order makes the drive change twice: two foods from disk 2, one from disk 3, then one from
  // disk 2 again.
  for (float code : {1150.0f, 3450.0f, 5150.0f, 250.0f}) addFood(a, code);
  // Files 12 and 35 are read without a look at CONFILE: the disk is believed.
  const std::string confile = t.drives.read("B:CONFILE");
  t.drives.remove("B:CONFILE");
  t.keys.key(kEnter).key("c");
  expectRow(5, kInsertDisk3);
  // When disk 3 is asked for, the second food is already in the block: foods are read in order,
  // and the prompt comes only when the third needs it.
  t.keys.then([&] {
    EXPECT_EQ(a.foodTexts(2, 1).substr(0, 6), "CHEESE");
    t.drives.insert('B', disk3);
  });
  t.keys.key(kEnter);
  expectRow(5, kInsertDisk2);
  t.keys.key(kEnter);  // disk 3 still in: asked again
  expectRow(5, kInsertDisk2);
  // The disk goes in before CONFILE is written, because "B:" means whatever disk is in the drive
  // at that moment. The other way round, disk 3 would get the file.
  t.keys.then([&] {
    t.drives.insert('B', "DISK2");
    t.drives.rewrite("B:CONFILE", confile);
  });
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  // 80 + 110 + 100 + 200 = 490: each food counted once, in spite of the repeated prompt.
  EXPECT_EQ(a.nutrientTotals(1), 490.0f);
  EXPECT_EQ(a.dataDiskNumber, 2);
  EXPECT_EQ(a.foodTexts(3, 1).substr(0, 4), "PEAR");
}

TEST_F(ReportsTest, APrinterOutOfPaperAtTheStartIsReportedAndTheJobStartsWithTheTestLine) {
  twoFoods();
  t.port->fail(PrinterErrorKind::kOutOfPaper);
  t.keys.key("1").key(kEnter);
  expectRow(5, "** ERROR DURING PRINT **");
  expectRow(6, "   Printer out of paper");
  t.keys.key(kEnter);  // still out of paper: the screen again
  expectRow(6, "   Printer out of paper");
  t.keys.then([this] { t.port->clearFault(); });
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  // The test line and the empty line that opens the header come first, so the failed attempts left
  // nothing in the output and the retry lost nothing.
  EXPECT_EQ(printed().substr(0, 5), " \r\n\r\n");
  EXPECT_NE(printed().find("==< SPREADSHEET PRINTOUT >"), std::string::npos);
}

// Q on the print error screen gives the job up: the screen names the
// printouts not printed, the run goes on to its files and the proceed
// options, and nothing more is printed.
TEST_F(ReportsTest, QOnThePrintErrorScreenGivesTheJobUpAndNamesWhatIsNotPrinted) {
  twoFoods();
  t.port->failAfter(40, PrinterErrorKind::kFault);
  t.keys.key("1").key("3").key("6").key(kEnter);
  expectRow(5, "** ERROR DURING PRINT **");
  t.keys.key("q");
  t.keys.then([this] {
    EXPECT_EQ(t.row(5), "** PRINTING GIVEN UP **");
    // The spreadsheet is named because it was under way when the job was given up, the other two
    // because they were still to come.
    EXPECT_EQ(t.row(7), "NOT PRINTED: SPREADSHEET, GRAPHIC PRINTOUT, CLIENT PRINTOUT");
  });
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  // With the fault gone, anything printed from here on would reach the output. The headings
  // missing below therefore show that the job was dropped, not that the printer was still failing.
  t.keys.then([this] { t.port->clearFault(); });
  exitToMaster();
  // START and not ADVICE: although 6 was selected, the client printout program is not started once
  // the job is given up.
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(printed().find("==< GRAPHIC PRINTOUT >"), std::string::npos);
  EXPECT_EQ(printed().find("==< CLIENT PRINTOUT >"), std::string::npos);
  EXPECT_EQ(a.nutrientTotals(1), 270.0f) << "the food loop was cut short";
  EXPECT_GT(lineCount(clientFile()), 0);
}

// Runs the same analysis on two machines, one without a fault, and compares the printer output
// byte for byte. The clean run goes first because the checks inside the second script measure
// against its output.
TEST_F(ReportsTest, AFaultInTheMiddleOfAJobLosesAndRepeatsNothing) {
  auto prepare = [](TestMachine& m) {
    AnalysisBlock& b = fillAnalysis(m);
    m.shared.colourSet = 7;
    storeFood(m, "DISK2", 1150, foodWith("APPLE", 0.3f, {{1, 80}, {2, 0.3f}, {8, 21}, {14, 1}}));
    storeFood(m, "DISK2", 3450,
              foodWith("CHEESE", -1, {{1, 110}, {2, 7}, {3, 9}, {7, 30}, {14, 180}}));
    addFood(b, 1150, 2, "B");
    addFood(b, 3450, 1, "L");
    m.keys.key("1").key("3").key(kEnter);
  };
  TestMachine clean;
  prepare(clean);
  clean.keys.key("8").key(kEnter);
  ReportWriter cleanRun(clean.machine);
  ASSERT_EQ(testing::runUntilHandOver(cleanRun), "START");

  prepare(t);
  t.port->failAfter(60, PrinterErrorKind::kFault);
  expectRow(5, "** ERROR DURING PRINT **");
  expectRow(6, "   Printer fault");
  // Makes sure the fault really falls in the middle: more than 200 bytes are out, but less than
  // half of the full output. Without this, a fault at either end would let the comparison pass and
  // prove little.
  t.keys.then([this, &clean] {
    EXPECT_GT(printed().size(), 200u);
    EXPECT_LT(printed().size(), clean.port->output().size() / 2);
    t.port->clearFault();
  });
  t.keys.key(kEnter);
  t.keys.key("8").key(kEnter);
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(printed(), clean.port->output());
  // The run's order: test line, header, spreadsheet heading, each food as it
  // is read, totals, graphic printout, three empty lines.
  const std::string out = printed();
  // Each search starts behind the mark found before it, so the marks must appear in this order.
  // The last one must also close the output, which the comparison of `at` with its size checks.
  size_t at = 0;
  for (const std::string mark :
       {" \r\n\r\n", "     NAME   - MARY SMITH", "==< SPREADSHEET PRINTOUT >", "   1 .APPLE",
        "   2 .CHEESE", "     TOTAL FOR EACH NUTRIENT", "==< GRAPHIC PRINTOUT >",
        "NUTRIENTS HAVING LESS THAN 2/3", "PANTO ACID     -      0%\r\n\r\n\r\n\r\n"}) {
    size_t found = out.find(mark, at);
    ASSERT_NE(found, std::string::npos) << mark;
    at = found + mark.size();
  }
  EXPECT_EQ(at, out.size());
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

TEST_F(ReportsTest, ProceedOptionsMoveTheHighlightAndComeBackToOptionOne) {
  t.shared.modeCode = -69;
  // Item k stands on row k + 6, so item 1 is on row 7. All eight are checked, which also catches a
  // highlight left behind on the old item.
  auto highlighted = [this](int item) {
    t.keys.then([this, item] {
      for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(t.screen().cell(k + 6, 20).bg, k == item ? 7 : 0) << "item " << k;
      }
    });
  };
  highlighted(1);
  t.keys.key("9").key("0").key("x").key(key::kDown);
  highlighted(1);
  t.keys.key("3");
  highlighted(3);
  // Item 3 is lit when help is called, yet item 1 is expected afterwards: unlike the selection
  // menu, this one does not keep its choice through the help.
  t.keys.key("h");
  expectRow(2, "The PROCEED OPTIONS:");
  expectRow(4, "1 - STORE TOTALS FOR MULTIPLE DAY AVERAGING allows you to store the results of");
  t.keys.key(kEnter);
  highlighted(1);
  t.keys.key("4").key(kEnter);  // an option that comes back
  t.keys.key(kEnter);
  expectRow(5, kProceedTitle);
  highlighted(1);
  exitToMaster();
  EXPECT_EQ(run(), "START");
}

TEST_F(ReportsTest, AnotherAnalysisClearsTheBlockAndAsksAboutThePersonalData) {
  for (const char* answer : {"y", "N"}) {
    SCOPED_TRACE(answer);
    // The block and the machine are shared by both rounds, so each fills the block again and then
    // sets values that the new analysis must clear or look up afresh.
    fillAnalysis(t);
    addFood(a, 1150, 2, "B");
    a.nutrientTotals(1) = 300;
    a.totalCost = 2;
    a.dataDiskNumber = 3;
    a.analysisNutrientFlags(5) = 1;
    t.shared.modeCode = -69;
    t.keys.key("2").key(kEnter);
    expectRow(3, "Do you wish to re-enter personal data?");
    expectRow(4, "Press Y for yes, or N for no.");
    // The q is no answer and must leave the question standing.
    t.keys.key("q").key(answer);
    EXPECT_EQ(run(), "ANALYSIS");
    EXPECT_EQ(t.row(5), "* PLEASE WAIT *");
    EXPECT_EQ(t.shared.modeCode, -89.0f);
    EXPECT_EQ(a.foodCount, 0.0f);
    EXPECT_EQ(a.foodArray(1, 1), 0.0f);
    EXPECT_EQ(a.nutrientTotals(1), 0.0f);
    EXPECT_EQ(a.totalCost, 0.0f);
    EXPECT_EQ(a.dataDiskNumber, 2);  // looked up in the data drive
    EXPECT_EQ(a.clientName, "MARY SMITH");
    // The flag is stored as a capital whichever case was typed. Nutrient flag 1 follows the
    // answer, 1 for yes and 0 for no, while flag 5, set above, survives both.
    const bool reenter = std::string(answer) == "y";
    EXPECT_EQ(a.reenterFlag, reenter ? "Y" : "N");
    EXPECT_EQ(a.analysisNutrientFlags(1), reenter ? 1 : 0);
    EXPECT_EQ(a.analysisNutrientFlags(5), 1);
  }
}

TEST_F(ReportsTest, ExitAsksForDiskOneUntilItIsInTheProgramDrive) {
  t.shared.modeCode = -69;
  t.drives.insert('A', "DISK2");
  t.keys.key("8").key(kEnter);
  const std::string prompt = "*** Insert TOV2 DISK 1 in the PROGRAM DRIVE then press RETURN ***";
  expectRow(5, prompt);
  // RETURN with the wrong disk still in the drive must bring the same prompt again, not the exit.
  t.keys.key(kEnter);
  expectRow(5, prompt);
  t.keys.then([this] { t.drives.insert('A', "DISK1"); });
  t.keys.key(kEnter);
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(t.row(2), "< EXITING >");
}

TEST_F(ReportsTest, TabularListAndSequencePrintoutsInTheirPlacesOfTheRun) {
  twoFoods();
  // The energy analyzer printout has no number in the selection menu, so no key below asks for it;
  // what calls for it is in the block.
  a.energyAnalyzerFlag = 2;
  a.totalExpenditure = 2000;
  t.keys.key("2").key("4").key("5").key(kEnter);
  expectRow(3, std::string(24, ' ') + "< Sequence Printout Function >");
  // The sequence printout puts its own screen into the middle of the run, so its keys have to be
  // queued before those of the exit.
  t.keys.key("4").key(kEnter);
  exitToMaster();
  EXPECT_EQ(run(), "START");
  const std::string out = printed();
  const size_t tabular = out.find("==< TABULAR PRINTOUT >");
  const size_t energy = out.find("==< ENERGY ANALYZER PRINTOUT >");
  const size_t list = out.find("==< LIST OF FOODS ANALYZED >");
  const size_t sequence = out.find("==< SEQUENCE PRINTOUT >");
  // Checking the last heading is enough. npos is the largest size_t, so a missing earlier heading
  // would fail its "less than" comparison below.
  ASSERT_NE(sequence, std::string::npos);
  EXPECT_LT(tabular, energy);
  EXPECT_LT(energy, list);
  EXPECT_LT(list, sequence);
  // TABULAR.DAT is written too, its calorie row without a standard.
  const std::string file = t.fileBytes("DISK1", "TABULAR.DAT");
  // 23 bytes: the 19 characters of the name line and the CR LF before and after it.
  EXPECT_EQ(file.substr(0, 23), "\r\nNAME   - MARY SMITH\r\n");
  const std::string calories = "CALORIES" + std::string(14, ' ') + "      270.0" +
                               std::string(15, ' ') + "--" + std::string(16, ' ') + "--\r\n";
  EXPECT_NE(file.find(calories), std::string::npos) << file;
}

}  // namespace
}  // namespace tov2::reports
