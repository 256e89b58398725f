/*
 * Runs the message editor against a machine of test disks, a key script, a printer port and a
 * clock, and compares screen rows, file bytes and printer output with fixed expectations. A test
 * first queues its keystrokes with the row checks between them, then calls run(), which builds the
 * editor and works through that queue. A queued check therefore sees the screen as the keys before
 * it left it, while a plain EXPECT after run() sees the final state. Disk or printer changes
 * needed in mid-session are queued in the same way.
 */
#include "remarks/message_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/msgfil.h"
#include "terminal/keys.h"
#include "terminal/screen_routines.h"
#include "tests/support/test_machine.h"

namespace tov2::remarks {
namespace {

using testing::TestMachine;

const std::string kCtrlQ(1, key::kCtrlQ);
const std::string kCtrlR(1, key::kCtrlR);
const std::string kBackspace(1, key::kBackspace);

class MessageEditorTest : public ::testing::Test {
 protected:
  // Has to be set before run() builds the editor, whose constructor passes the colour set on to
  // its screen routines.
  MessageEditorTest() { t.shared.colourSet = 7; }
  std::string run() {
    MessageEditor editor(t.machine);
    return testing::runUntilHandOver(editor);
  }
  // Record n of MSGFIL on the program disk, as bytes.
  std::string record(int n) { return t.fileBytes("DISK1", "MSGFIL").substr((n - 1) * 600, 600); }
  // From the start screen to the entry of message n.
  void open(int n) { t.keys.key(key::kEnter).line(std::to_string(n)); }
  // Types the lines of a message; fewer than seven end with an empty line.
  void enter(const std::vector<std::string>& lines) {
    for (const auto& line : lines) t.keys.line(line);
    // After seven lines the entry is already over, so a further RETURN would go to the key loop of
    // the choices instead.
    if (lines.size() < 7) t.keys.key(key::kEnter);
  }
  void expectRow(int r, const std::string& text) {
    // The check runs later, inside run(), so the row number and text are captured by value;
    // references to the arguments would dangle by then.
    t.keys.then([this, r, text] { EXPECT_EQ(t.row(r), text) << "row " << r; });
  }

  // GoogleTest builds a new fixture for each test, so files, keys and printer output do not carry
  // over from one test to another.
  TestMachine t;
};

std::string padded(std::string bytes) {
  // A record takes 600 bytes whatever its text: seven lines such as "1" with quotes and CR LF take
  // 35 bytes, and 565 spaces follow.
  bytes.resize(600, ' ');
  return bytes;
}

// Pins the record format: a typed line is put in quotes, a quote inside it is doubled, and a line
// not used is a bare equals sign.
TEST_F(MessageEditorTest, StoresTheTypedLines) {
  struct Case {
    std::vector<std::string> typed;
    std::string record;
  } cases[] = {
      {{"Eat more fruit, vegetables and grains", "  every day."},
       "\"Eat more fruit, vegetables and grains\"\r\n\"  every "
       "day.\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
      {{"1", "2", "3", "4", "5", "6", "7"},
       "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n"},
      {{"\"Quoted\" start", "next"},
       "\"\"\"Quoted\"\" start\"\r\n\"next\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"},
  };
  // The start screen comes once. After each S the menu is back, so the loop types only the number,
  // where open() would add a RETURN every time.
  t.keys.key(key::kEnter);
  for (int n = 30; const auto& c : cases) {
    t.keys.line(std::to_string(n++));
    enter(c.typed);
    // Straight to the choices: seven lines end the entry, as the empty line does.
    expectRow(15, "Press P to test print this message.");
    t.keys.key("s");
  }
  t.keys.line("q");
  EXPECT_EQ(run(), "UTILMENU");
  // Counts from 30 again, so that each case meets the record it was stored in: 30, 31 and 32.
  for (int n = 30; const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(record(n++), padded(c.record));
  }
  MessageLines two = emptyMessage();
  two[0] = "Eat more fruit, vegetables and grains";
  two[1] = "  every day.";
  // Compares all seven lines, so the five unused ones must also come back as emptyMessage() has
  // them.
  EXPECT_EQ(readMessage(t.drives, 30), two);
  // A line typed with a double quote at its start reads back whole.
  EXPECT_EQ(readMessage(t.drives, 32)[0], "\"Quoted\" start");
}

TEST_F(MessageEditorTest, EntryScreenAndStoredMessage) {
  open(12);
  // The left part has 17 characters and 31 spaces follow, which puts the title at column 49, the
  // titleCol of the editor's Look.
  expectRow(1, " TOV2 Version 4.0" + std::string(31, ' ') + "Client Printout Message Editor");
  expectRow(3, "MESSAGE NUMBER 12");
  expectRow(5, "Your diet was low in vitamin A. Vitamin A keeps your eyes, skin and the");
  expectRow(13, "Enter message  12  - Line  1");
  expectRow(15, "\xB0");
  expectRow(24, " Cntl-Q = Abort         Cntl-R = Retain line");
  t.keys.then([this] {
    EXPECT_EQ(t.screen().cell(24, 79).bg, 7);  // bar colours, monochrome
    EXPECT_EQ(t.screen().cell(24, 80).bg, 0);
  });
  t.keys.type("Ab").then([this] { EXPECT_EQ(t.row(15), "Ab\xB0"); }).key(kBackspace);
  expectRow(15, "A\xB0");
  t.keys.key(kBackspace);
  expectRow(15, "\xB0");
  t.keys.key(kBackspace).key(key::kUp);  // nothing to rub out; an arrow is no text
  expectRow(15, "\xB0");
  t.keys.key(kCtrlQ).line("Q");
  EXPECT_EQ(run(), "UTILMENU");
}

TEST_F(MessageEditorTest, RetainKeepsStoredLinesAndIsRefusedPastTheEnd) {
  MessageLines stored = emptyMessage();
  stored[0] = "Stored one";
  stored[1] = "Stored two";
  writeMessage(t.drives, 8, stored);
  open(8);
  t.keys.type("xyz, typed over").key(kCtrlR);
  expectRow(15, "Stored one");     // nothing of the typed text is left on the row
  t.keys.key(kCtrlR).key(kCtrlR);  // line 2 retained; line 3 refused
  expectRow(13, "Enter message  8  - Line  3");
  expectRow(17, "\xB0");
  t.keys.key(kCtrlR).key(kCtrlR).line("New three").key(key::kEnter);
  expectRow(7, "New three");
  t.keys.key("S").line("Q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(record(8),
            padded("\"Stored one\"\r\n\"Stored two\"\r\n\"New three\"\r\n=\r\n=\r\n=\r\n=\r\n"));
}

TEST_F(MessageEditorTest, RetainingEveryLineRewritesTheSameBytes) {
  MessageLines seven;
  for (int i = 0; i < 7; ++i) seven[i] = "Line " + std::to_string(i + 1) + ", with a comma";
  writeMessage(t.drives, 33, seven);
  // Taken after message 33 is prepared, so the comparison at the end covers that write and the
  // neighbouring records too.
  const std::string before = t.fileBytes("DISK1", "MSGFIL");
  // Message 1 of the seed has six lines and ends with the empty line.
  open(1);
  for (int i = 0; i < 6; ++i) t.keys.key(kCtrlR);
  t.keys.key(key::kEnter).key("S");
  t.keys.line("33");
  // The seventh retained line ends the entry by itself, so S follows without a RETURN.
  for (int i = 0; i < 7; ++i) t.keys.key(kCtrlR);
  t.keys.key("S").line("Q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(t.fileBytes("DISK1", "MSGFIL"), before);
}

TEST_F(MessageEditorTest, AbortAndQuitLeaveTheFileAlone) {
  const std::string before = t.fileBytes("DISK1", "MSGFIL");
  open(3);
  t.keys.line("Changed").key(kCtrlQ);
  expectRow(3, std::string(30, ' ') + "<< MESSAGE MENU >>");
  t.keys.line("3");
  enter({"Other"});
  t.keys.key("q");  // back to the menu without storing
  expectRow(3, std::string(30, ' ') + "<< MESSAGE MENU >>");
  t.keys.line("q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(t.fileBytes("DISK1", "MSGFIL"), before);
}

TEST_F(MessageEditorTest, LineTakesAtMost79Characters) {
  const std::string full(79, 'a');
  open(31);
  t.keys.type(full).key("b");
  // The 79 characters and the mark fill the row to column 80; the b was not taken.
  expectRow(15, full + "\xB0");
  t.keys.key(kBackspace);
  // One character is rubbed out and 78 remain, so the c typed next is taken as the 79th.
  expectRow(15, full.substr(1) + "\xB0");
  t.keys.key("c").key(key::kEnter).key(key::kEnter).key("S").line("Q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(readMessage(t.drives, 31)[0], full.substr(1) + "c");
}

// Ctrl-R after R offers the lines of the last entry, not those on disk, because the stored lines
// held in memory are replaced by what was entered.
TEST_F(MessageEditorTest, ReenterRetainsTheLinesJustTyped) {
  open(32);
  enter({"First", "Second"});
  t.keys.key("r");
  expectRow(5, "First");
  expectRow(6, "Second");
  t.keys.key(kCtrlR).line("Changed").key(kCtrlR);  // the third line was never typed
  expectRow(17, "\xB0");
  t.keys.key(key::kEnter).key("S").line("Q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(record(32), padded("\"First\"\r\n\"Changed\"\r\n=\r\n=\r\n=\r\n=\r\n=\r\n"));
}

TEST_F(MessageEditorTest, MenuAsksUntilTheAnswerIsAMessageNumber) {
  t.keys.key("x").key(key::kEnter);
  // Nine spaces, 16 characters and 24 spaces make 49, so the second column of the menu starts at
  // column 50.
  expectRow(5, std::string(9, ' ') + " 1 - LOW PROTEIN" + std::string(24, ' ') + "15 - LOW NIACIN");
  expectRow(19, std::string(49, ' ') + "29 - NUTRITION INFO SOURCES");
  expectRow(20, std::string(9, ' ') + "30 through 34 - CUSTOM MESSAGES FOR SPECIAL APPLICATIONS");
  expectRow(22, "Enter the number of the message you wish to edit (Q to quit) ->");
  expectRow(23, "< H >");
  // Answers that must not select a record: 0 and 35 lie just outside 1 to 34, and 2.5 is in range
  // but differs from its floor, 2.
  for (const char* answer : {"0", "35", "abc", "2.5", "", "-3"}) {
    t.keys.line(answer);
    expectRow(22, "Enter the number of the message you wish to edit (Q to quit) ->");
    expectRow(3, std::string(30, ' ') + "<< MESSAGE MENU >>");
  }
  t.keys.line("h");
  expectRow(5, "Each of the Client Printout messages may be up to seven lines long.  Each line");
  expectRow(23, std::string(25, ' ') + "< Press RETURN to continue >");
  t.keys.key("x").key(key::kEnter);
  expectRow(3, std::string(30, ' ') + "<< MESSAGE MENU >>");
  t.keys.line("34");
  expectRow(3, "MESSAGE NUMBER 34");
  t.keys.key(kCtrlQ).line("Q");
  // Set after the keys are queued but before run(), so the editor starts with it and must leave it
  // unchanged.
  t.shared.modeCode = 4;
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(t.row(1), "< EXITING >");
  EXPECT_EQ(t.shared.modeCode, 4);
}

TEST_F(MessageEditorTest, StartScreenQExits) {
  expectRow(8, "   Press RETURN to begin editing Client Printout Messages, or");
  expectRow(9, "   Press Q to exit to the Utility Options.");
  // The arrow is ignored and Q leaves at once, so the message menu is not reached.
  t.keys.key(key::kUp).key("q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(t.row(1), "< EXITING >");
}

TEST_F(MessageEditorTest, OptionsHelp) {
  open(30);
  enter({"One"});
  t.keys.key("h");
  expectRow(2, "Pressing P will cause the message you have edited to be printed on the printer.");
  expectRow(14, "Pressing Q will cause you to return to the Message Menu.  If you press Q without");
  t.keys.key(key::kEnter);
  expectRow(5, "One");
  expectRow(15, "Press P to test print this message.");
  t.keys.key("q").line("q");
  EXPECT_EQ(run(), "UTILMENU");
}

// Both cases of the letter print, each P as a job of its own, and the lines after the end of the
// message are not sent.
TEST_F(MessageEditorTest, TestPrintPrintsTheNewLines) {
  open(30);
  enter({"Line one, printed", "Line two"});
  t.keys.key("p");
  expectRow(15, "Press P to test print this message.");
  t.keys.key("P").key("q").line("q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(t.port->output(), "Line one, printed\r\nLine two\r\nLine one, printed\r\nLine two\r\n");
}

// The test print and the store are done at once; their notices stay for the
// completion pause, after the work, so the user can read that it was done.
TEST_F(MessageEditorTest, TestPrintAndStoreNoticesStayAfterTheWork) {
  const std::string before = readMessage(t.drives, 30)[0];
  std::vector<std::string> seen;
  // The notices stand while no key is being read, so a queued check cannot catch them; the clock's
  // pause hook can.
  t.clock.onPause = [&](int steps) {
    if (steps != kCompletionPause) return;
    // Joins row 22, row 8, the printer output so far and the first line of record 30 on disk,
    // which shows what was already done when the pause began.
    seen.push_back(t.row(22) + "|" + t.row(8) + "|" + t.port->output() + "|" +
                   readMessage(t.drives, 30)[0]);
  };
  open(30);
  enter({"Printed first"});
  t.keys.key("p").key("s").line("q");
  EXPECT_EQ(run(), "UTILMENU");
  // ASSERT stops the test here on a wrong count, before the entries are read by index.
  ASSERT_EQ(seen.size(), 3u);  // test print, store, exiting screen
  EXPECT_EQ(seen[0], "** TEST PRINT **||Printed first\r\n|" + before);
  EXPECT_EQ(seen[1], "|** STORING NEW MESSAGE  30  **|Printed first\r\n|Printed first");
}

TEST_F(MessageEditorTest, PrinterFaultShowsTheErrorScreenAndPrintsEachLineOnce) {
  open(30);
  enter({"Line one", "Line two"});
  // One line gets through before the fault. RETURN on the error screen then goes on with line two,
  // so line one is not printed again.
  t.keys.then([this] { t.port->failAfter(1, PrinterErrorKind::kOutOfPaper); }).key("p");
  expectRow(5, "** ERROR DURING PRINT **");
  expectRow(6, "   Printer out of paper");
  t.keys.then([this] { t.port->clearFault(); }).key(key::kEnter);
  expectRow(15, "Press P to test print this message.");
  // Given up: back to the choices, the lines still there.
  t.keys.then([this] { t.port->fail(PrinterErrorKind::kTimeOut); }).key("p");
  expectRow(6, "   Printer timeout");
  t.keys.key("q");
  expectRow(5, "Line one");
  t.keys.then([this] { t.port->clearFault(); }).key("s").line("q");
  EXPECT_EQ(run(), "UTILMENU");
  // Holds the first test print only, since the second was given up with Q before a line got
  // through.
  EXPECT_EQ(t.port->output(), "Line one\r\nLine two\r\n");
  // Eight letters, two quotes and CR LF make the 12 bytes compared.
  EXPECT_EQ(record(30).substr(0, 12), "\"Line one\"\r\n");
}

TEST_F(MessageEditorTest, DiskFailuresAreShownAndNothingIsLost) {
  const std::string before = t.fileBytes("DISK1", "MSGFIL");
  t.drives.eject('A');
  open(30);
  expectRow(10, "** DISK ERROR - DISK NOT READY **");
  // The disk is put back before RETURN closes the notice, so choosing message 30 again can read
  // it.
  t.keys.then([this] { t.drives.insert('A', "DISK1"); }).key(key::kEnter);
  expectRow(3, std::string(30, ' ') + "<< MESSAGE MENU >>");
  t.keys.line("30");
  enter({"Kept through the failure"});
  t.keys.then([this] { t.drives.setWriteProtected("DISK1", true); }).key("s");
  expectRow(8, "** STORING NEW MESSAGE  30  **");
  expectRow(10, "** DISK ERROR - DISK WRITE PROTECTED - MESSAGE NOT STORED **");
  // Checked while the notice is still up, before the retry, to show that the refused store changed
  // no byte.
  t.keys.then([this, before] { EXPECT_EQ(t.fileBytes("DISK1", "MSGFIL"), before); })
      .key(key::kEnter);
  expectRow(5, "Kept through the failure");
  t.keys.then([this] { t.drives.setWriteProtected("DISK1", false); }).key("s").line("q");
  EXPECT_EQ(run(), "UTILMENU");
  EXPECT_EQ(readMessage(t.drives, 30)[0], "Kept through the failure");
}

TEST_F(MessageEditorTest, AFolderInPlaceOfTheMessageFileIsReportedNotTakenForNoMessages) {
  // The file must go first, because a directory cannot be created at a path a file still holds.
  std::filesystem::remove(t.diskFile("DISK1", "MSGFIL"));
  std::filesystem::create_directory(t.diskFile("DISK1", "MSGFIL"));
  open(30);
  expectRow(10, "** DISK ERROR - FOLDER IN PLACE OF THE FILE **");
  t.keys.key(key::kEnter).line("q");
  EXPECT_EQ(run(), "UTILMENU");
}

}  // namespace
}  // namespace tov2::remarks
