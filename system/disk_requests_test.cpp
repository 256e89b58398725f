#include "system/disk_requests.h"

#include <gtest/gtest.h>

#include "formats/foodbase.h"
#include "handover/system_files.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

const Look kLook{79, kProductTag, "DIET ANALYSIS SYSTEM", 59};

// A machine with the dialogs drawn as the output stage draws them, and a
// data disk 3 (its CONFILE only) ready beside DISK2.
struct Dialogs {
  // The order of these members matters: routines is built on the console of t, and disks on
  // routines and the drives of t.
  TestMachine t;
  ScreenRoutines routines{t.console, 7, kLook};
  DiskRequests disks{routines, t.drives};
  std::string disk3;

  Dialogs() {
    disk3 = t.drives.newBlankDisk();
    t.drives.insert('B', disk3);
    // The identity is written through a drive prefix, so the new disk has to sit in B: for a
    // moment. Its first number 41 is above 40, which makes it disk 3.
    writeDiskIdentity(t.drives, "B:", {41.0f, 40.0f});
    t.drives.insert('B', "DISK2");
  }
  void insert(char drive, const std::string& disk) {
    // Runs when the script gets here, long after this call has returned, so drive and disk are
    // captured by value. The captured this means that a Dialogs must stay where it was built.
    t.keys.then([this, drive, disk] { t.drives.insert(drive, disk); });
  }
  void expectBells(unsigned n) {
    t.keys.then([this, n] { EXPECT_EQ(t.screen().bells(), n); });
  }
  void expectRow(int row, const std::string& text) {
    t.keys.then([this, row, text] { EXPECT_EQ(t.row(row), text); });
  }
};

// Printing starts in column 18, which leaves 17 blanks, and the text brings two more: 19 before
// the asterisks. The blanks around the number come from plainNumber, since the dialog joins the
// words directly to it.
const std::string kInsertDisk3 = "                   *** Insert TOV2 DISK 3 in the DATA DRIVE ***";
const std::string kInsertDisk2 = "                   *** Insert TOV2 DISK 2 in the DATA DRIVE ***";

TEST(DiskCheck, AsksOnlyWhenTheFoodsChangeDisk) {
  Dialogs d;
  int16_t dataDisk = 2;
  // Files 12 and 35 are on the disk the block names: the drive is not even
  // looked at (with it empty, a read would bring up the disk error screen).
  d.t.drives.eject('B');
  d.disks.diskCheck(12, "B:", dataDisk);
  d.disks.diskCheck(35, "B:", dataDisk);
  EXPECT_TRUE(d.t.keys.finished());
  // diskCheck sets the prefix before its early return, so it changes even when no disk is read.
  EXPECT_EQ(d.disks.prefix(), "B:");

  // File 52 asks for disk 3; RETURN with disk 2 in the drive asks again.
  d.t.drives.insert('B', "DISK2");
  d.expectRow(5, kInsertDisk3);
  d.expectRow(6, "                           Press RETURN when ready");
  d.expectRow(24, "< Press RETURN to continue >");
  // DISK2 is still in B:, so its CONFILE names disk 2 where 3 is wanted, and the loop comes round
  // to the prompt.
  d.t.keys.key("\r");
  d.expectRow(5, kInsertDisk3);
  d.insert('B', d.disk3);
  d.t.keys.key("\r");
  d.disks.diskCheck(52, "B:", dataDisk);
  EXPECT_EQ(dataDisk, 3);
  EXPECT_EQ(d.t.row(5), "                                < CONTINUING >");
  EXPECT_TRUE(d.t.keys.finished());

  // File 3 asks for disk 2 again.
  d.expectRow(5, kInsertDisk2);
  d.insert('B', "DISK2");
  d.t.keys.key("\r");
  d.disks.diskCheck(3, "B:", dataDisk);
  EXPECT_EQ(dataDisk, 2);
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(DiskCheck, AnEmptyDriveBringsUpTheDiskErrorScreen) {
  Dialogs d;
  int16_t dataDisk = 2;
  d.t.drives.eject('B');
  d.expectRow(5, kInsertDisk3);
  d.t.keys.key("\r");
  d.expectRow(1, " TOV2 Version 4.0" + std::string(41, ' ') + "DIET ANALYSIS SYSTEM");
  d.expectRow(5, "** DISK ERROR **");
  d.expectBells(2);  // the prompt's and the error's
  d.expectRow(6, "");
  d.expectRow(7, "Please correct this problem then press RETURN.");
  d.t.keys.key("x");  // only RETURN goes on
  // The retry happens inside diskNumber, which reads 41 from the new disk and returns to the
  // check. The insert prompt is therefore not shown a second time, and one RETURN is enough.
  d.insert('B', d.disk3);
  d.t.keys.key("\r");
  d.disks.diskCheck(41, "B:", dataDisk);
  EXPECT_EQ(dataDisk, 3);
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(DiskCheck, TheChangerPutsTheOneDiskInWithoutAPrompt) {
  Dialogs d;
  d.t.drives.setDiskChanger(true);
  int16_t dataDisk = 2;
  std::string notice;
  // The notice can be seen only during the pause: diskCheck then redraws the title bar and writes
  // its CONTINUING line on the same row 5.
  d.t.clock.onPause = [&](int) { notice = d.t.row(5); };
  d.disks.diskCheck(52, "B:", dataDisk);
  EXPECT_EQ(notice, "< " + d.disk3 + " PUT INTO DRIVE B: >");
  EXPECT_EQ(d.t.drives.diskIn('B'), d.disk3);
  EXPECT_EQ(dataDisk, 3);

  // With the data disk number wrong but the right disk in the drive, the
  // changer has nothing to do and no prompt is shown either.
  notice.clear();
  dataDisk = 2;
  d.disks.diskCheck(52, "B:", dataDisk);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(dataDisk, 3);

  // Two disks numbered 2: the user is asked.
  std::string copy = d.t.drives.newBlankDisk();
  // The copy gets its number by way of A:, and DISK1 goes back there afterwards. File 7 lies
  // within 1 to 40, so the copy is a disk 2 just as DISK2 is, and the changer will not choose
  // between them.
  d.t.drives.insert('A', copy);
  writeDiskIdentity(d.t.drives, "A:", {7.0f, 0.0f});
  d.t.drives.insert('A', "DISK1");
  d.expectRow(5, kInsertDisk2);
  // Either of the two would do: the check compares the disk number, not the name of the workspace
  // disk.
  d.insert('B', copy);
  d.t.keys.key("\r");
  d.disks.diskCheck(3, "B:", dataDisk);
  EXPECT_EQ(dataDisk, 2);
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(ProgramDiskCheck, AsksUntilDiskOneIsInTheProgramDrive) {
  Dialogs d;
  d.disks.programDiskCheck("A:");  // disk 1 is there: nothing shown, no key
  EXPECT_TRUE(d.t.keys.finished());

  d.t.drives.insert('A', "DISK2");
  d.expectRow(5, " *** Insert TOV2 DISK 1 in the PROGRAM DRIVE and press RETURN ***");
  d.insert('A', "USER");  // no CONFILE: the disk error screen
  d.t.keys.key("\r");
  d.expectRow(5, "** DISK ERROR **");
  d.insert('A', "DISK1");
  d.t.keys.key("\r");
  d.disks.programDiskCheck("A:");
  EXPECT_TRUE(d.t.keys.finished());
  EXPECT_EQ(d.disks.prefix(), "A:");

  // The proceed options' own prompt, and the changer fetching disk 1.
  d.t.drives.insert('A', "DISK2");
  d.expectRow(5, "OWN PROMPT");
  d.insert('A', "DISK1");
  d.t.keys.key("\r");
  d.disks.programDiskCheck("A:", "OWN PROMPT");
  d.t.drives.insert('A', "USER");
  // No key is scripted for this call. The changer has its turn before diskNumber reads the drive,
  // so the missing CONFILE of USER does not bring up the disk error screen.
  d.t.drives.setDiskChanger(true);
  d.disks.programDiskCheck("A:");
  EXPECT_EQ(d.t.drives.diskIn('A'), "DISK1");
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(ReplaceDisk1, AsksUntilDiskOneIsBack) {
  Dialogs d;
  d.disks.setPrefix("A:");
  // replaceDisk1 tests for CONFILE before it asks for the disk number, so a user disk gets the
  // message on row 14 and not the disk error screen.
  d.t.drives.insert('A', "USER");
  d.expectRow(5, "NOW REPLACE TOV2 DISK 1 IN PROGRAM DRIVE AND PRESS RETURN.");
  d.t.keys.key("\r");
  d.expectRow(14, "** NOT AN TOV DISK **");
  // The one bell is the refusal's; unlike the insert prompt of diskCheck, this prompt is silent.
  d.expectBells(1);
  d.insert('A', "DISK2");  // a disk of the set, but not disk 1
  d.t.keys.key("\r");
  d.expectRow(5, "NOW REPLACE TOV2 DISK 1 IN PROGRAM DRIVE AND PRESS RETURN.");
  d.insert('A', "DISK1");
  d.t.keys.key("\r");
  d.disks.replaceDisk1();
  EXPECT_TRUE(d.t.keys.finished());
  EXPECT_EQ(d.t.drives.diskIn('A'), "DISK1");
}

TEST(FileExists, KeepsTheKindOfFailure) {
  Dialogs d;
  d.disks.setPrefix("A:");
  FileTest found = d.disks.fileExists("CONFILE");
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(found.failure, DiskErrorKind::kFileAlreadyExists);
  found = d.disks.fileExists("WEEK1");
  EXPECT_FALSE(found.exists);
  EXPECT_EQ(found.failure, DiskErrorKind::kFileNotFound);
  // kDiskNotReady can come only through the catch in fileExists, which passes on the kind thrown;
  // a plain "no" from the drives gives kFileNotFound.
  d.t.drives.eject('A');
  found = d.disks.fileExists("CONFILE");
  EXPECT_FALSE(found.exists);
  EXPECT_EQ(found.failure, DiskErrorKind::kDiskNotReady);
}

TEST(FileNameForStoring, RefusesDataBaseNamesAndAnythingButAPlainName) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  // The FILE rule looks at the first four letters as typed, in capitals: FILEX is refused though
  // it has no number, while file9 and FiLE9 pass. NINECHARS has nine letters, one over the limit
  // of eight.
  const Case cases[] = {
      {"FILE9", false},  {"FILEX", false}, {"../X", false}, {"A.B", false},  {"NINECHARS", false},
      {"WEEK 1", false}, {"file9", true},  {"FiLE9", true}, {"WEEK1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Dialogs d;
    d.t.keys.line(c.typed);
    if (c.accepted) {
      d.expectRow(12, "Place a USER DISK in the PROGRAM DRIVE and press RETURN");
      d.insert('A', "USER");
      d.t.keys.key("\r");
    } else {
      d.expectRow(10, "** ILLEGAL FILE NAME **");
      // The prompt stands again with nothing of the name before it.
      d.expectRow(9, "Enter FILE NAME (Q to abort storage process) ->");
      // A refused name leaves the dialog waiting for another, so the script has to end it; a small
      // q comes back as "Q".
      d.t.keys.line("q");
    }
    std::string name = d.disks.fileNameForStoring("A:");
    EXPECT_EQ(name, c.accepted ? c.typed : "Q");
    if (c.accepted) {
      EXPECT_EQ(d.t.row(15), std::string("** Writing ") + c.typed + " **");
    }
    EXPECT_TRUE(d.t.keys.finished());
  }
}

TEST(FileNameForStoring, AnEmptyLineAsksAgainAndARefusalDoesNotStay) {
  Dialogs d;
  d.t.keys.line("");
  // An empty line goes straight back to the prompt without a refusal, so row 10 is still blank.
  d.expectRow(10, "");
  d.t.keys.line("FILE1");
  d.t.keys.line("WEEK1");
  d.insert('A', "USER");
  d.t.keys.key("\r");
  EXPECT_EQ(d.disks.fileNameForStoring("A:"), "WEEK1");
  EXPECT_EQ(d.t.row(10), "");
  EXPECT_EQ(d.t.row(15), "** Writing WEEK1 **");
}

// A weekly file must never replace a file of the system: every name the
// system keeps on its disks is refused in any case, at both name prompts.
TEST(FileNames, TheNamesOfTheSystemsOwnFilesAreRefusedInAnyCase) {
  for (const char* typed : {"RDA2", "rda5", "NUTRIENT", "SPFILES", "SANDD", "confile", "MsgFil",
                            "AVFILE", "CPFILE", "RFILE", "BEVERAGE", "fastfood", "SPARE3"}) {
    SCOPED_TRACE(typed);
    Dialogs d;
    d.t.keys.line(typed);
    d.expectRow(10, "** ILLEGAL FILE NAME **");
    d.t.keys.line("q");
    EXPECT_EQ(d.disks.fileNameForStoring("A:"), "Q");

    d.t.keys.line(typed);
    // The reading dialog prints its refusal where the cursor stands after the line typed on row 6,
    // hence row 7; the storing dialog places its own on row 10.
    d.expectRow(7, "** ILLEGAL FILE NAME **");
    d.t.keys.line("WEEK1").key("\r");
    EXPECT_EQ(d.disks.fileNameForReading("A:").name, "WEEK1");
    EXPECT_TRUE(d.t.keys.finished());
  }
  // Names with a dot are already refused at the prompts for not being plain, so the list of system
  // names is asked directly here.
  for (const char* other : {"TABULAR.DAT", "file12.dat", "FILE80.DAT"}) {
    EXPECT_TRUE(isSystemFileName(other)) << other;
  }
  // FILE81.DAT and RDA6 lie one past FILE80.DAT and RDA5: the numbers have an upper bound, and a
  // matching beginning is not enough.
  for (const char* free : {"WEEK1", "FILE81.DAT", "RDA6", "SPARE6"}) {
    EXPECT_FALSE(isSystemFileName(free)) << free;
  }
}

// Q or ESC at the user disk prompt gives up the storing; a user disk put in
// already makes way for disk 1 first.
TEST(FileNameForStoring, QOrEscAtTheUserDiskPromptGivesUp) {
  for (bool userDiskIn : {false, true}) {
    SCOPED_TRACE(userDiskIn);
    Dialogs d;
    d.t.keys.line("WEEK1");
    d.expectRow(14, "Or press Q to give up.");
    if (userDiskIn) {
      d.insert('A', "USER");
      d.t.keys.key("\x1b");
      d.expectRow(5, kReplaceDisk1Prompt);
      d.insert('A', "DISK1");
      d.t.keys.key("\r");
    } else {
      d.t.keys.key("q");
    }
    EXPECT_EQ(d.disks.fileNameForStoring("A:"), "Q");
    EXPECT_EQ(d.t.drives.diskIn('A'), "DISK1");
    EXPECT_EQ(d.t.row(15), "");
    EXPECT_TRUE(d.t.keys.finished());
  }
}

TEST(FileNameForStoring, TheProgramDiskIsRefusedAsTheUserDisk) {
  Dialogs d;
  d.t.keys.line("WEEK1");
  d.t.keys.key("\r");  // TOV2 disk 1 still in A:
  d.expectRow(13, kProgramDiskIsNoUserDisk);
  // The writing notice must wait until the disk has been accepted.
  d.expectRow(15, "");
  d.t.keys.key("\r");  // and again
  d.expectRow(13, kProgramDiskIsNoUserDisk);
  d.expectBells(2);
  // USER has no CONFILE, so its disk number is 0 and holds(1) is false; that is all the dialog
  // asks of a user disk.
  d.insert('A', "USER");
  d.t.keys.key("\r");
  EXPECT_EQ(d.disks.fileNameForStoring("A:"), "WEEK1");
  EXPECT_EQ(d.t.row(13), "");
  EXPECT_EQ(d.t.row(15), "** Writing WEEK1 **");
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(FileNameForReading, AsksForTheDiskAndTellsWhyAFileIsMissing) {
  Dialogs d;
  // Starts on the other drive to show that the dialog itself moves the current prefix to A:.
  d.disks.setPrefix("B:");
  d.t.drives.writeRecord("A:WEEK1", 250, 1, "DATA");
  d.t.keys.line("FILE12");
  d.expectRow(5, "Enter file name");
  d.expectRow(7, "** ILLEGAL FILE NAME **");
  d.expectBells(1);
  // The file was stored as WEEK1 and is found as week1, but the name comes back the way it was
  // typed.
  d.t.keys.line("week1");
  d.expectRow(5, "Insert the disk containing week1 in the Program Drive and press RETURN");
  d.expectRow(6, "");
  d.expectRow(7, "");
  d.t.keys.key("\r");
  NamedFile got = d.disks.fileNameForReading("A:");
  EXPECT_EQ(got.name, "week1");
  EXPECT_TRUE(got.test.exists);
  EXPECT_EQ(d.disks.prefix(), "A:");

  d.t.keys.line("WEEK2").key("\r");
  EXPECT_EQ(d.disks.fileNameForReading("A:").test.failure, DiskErrorKind::kFileNotFound);
  d.t.keys.line("WEEK1");
  // Placed between the name and the RETURN, so the drive is empty when the one file test runs. The
  // dialog hands the failure to its caller and does not ask again.
  d.t.keys.then([&] { d.t.drives.eject('A'); });
  d.t.keys.key("\r");
  got = d.disks.fileNameForReading("A:");
  EXPECT_FALSE(got.test.exists);
  EXPECT_EQ(got.test.failure, DiskErrorKind::kDiskNotReady);
  EXPECT_TRUE(d.t.keys.finished());
}

TEST(PrinterTestLine, WaitsForThePrinterThenPrintsOneBlankLine) {
  Dialogs d;
  d.t.port->failAfter(0, PrinterErrorKind::kOutOfPaper);
  d.expectRow(6, "   Printer out of paper");
  // The fault is cleared before the RETURN that starts the retry. The output then holds a single
  // blank line, so the failed try left nothing behind.
  d.t.keys.then([&] { d.t.port->clearFault(); });
  d.t.keys.key("\r");
  PrintJob job(d.t.printer, d.routines, false);
  printerTestLine(job);
  job.end();
  EXPECT_EQ(d.t.port->output(), " \r\n");
  EXPECT_TRUE(d.t.keys.finished());
}

}  // namespace
}  // namespace tov2
