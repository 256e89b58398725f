/*
 * Checks the screen routines, the key decoders and the console's line entry on a TestMachine, with
 * scripted keys and a screen that is read back afterwards. Each test, and each title bar case,
 * builds its own machine, so no screen or key state passes from one to the next. Keys are queued
 * before the call that reads them, because that call returns only once it has the key it wants.
 * Row texts are compared without their trailing blanks, so an empty string means a blank row.
 */
#include "terminal/screen_routines.h"

#include <gtest/gtest.h>

#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

TEST(ScreenRoutines, TitleBarForms) {
  struct Case {
    int band, colourSet;
    std::string tag, title;
    int titleCol;
  } cases[] = {
      {79, 7, kProductTag, "Dietary Standards Editor", 55},
      {80, 11, kProductTag, "Food Name Search Function", 53},
      {79, 7, "TOV2 Data Base File Editor", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TestMachine t;
    t.screen().print("old text");
    Look look;
    look.band = c.band;
    look.tag = c.tag;
    look.title = c.title;
    look.titleCol = c.titleCol;
    ScreenRoutines r(t.console, c.colourSet, look);
    r.titleBar();
    EXPECT_EQ(t.screen().text(1, 2, static_cast<int>(c.tag.size())), c.tag);
    if (!c.title.empty()) {
      EXPECT_EQ(t.screen().text(1, c.titleCol, static_cast<int>(c.title.size())), c.title);
    }
    EXPECT_EQ(t.screen().cell(1, 1), (Cell{' ', 0, static_cast<uint8_t>(c.colourSet)}));
    // A band of 80 colours the last column too; a band of 79 leaves it at the 0 that clear put
    // there.
    EXPECT_EQ(t.screen().cell(1, 80).bg, c.band == 80 ? c.colourSet : 0);
    EXPECT_EQ(t.screen().row(), 2);
    EXPECT_EQ(t.screen().fg(), 7);
    EXPECT_EQ(t.screen().bg(), 0);
    EXPECT_EQ(t.row(2), "");
  }
}

TEST(ScreenRoutines, TitleBarWithAScreensOwnTagAndTitle) {
  TestMachine t;
  t.screen().print("old text");
  Look look;
  look.band = 80;  // the screen's own bar is 79 blanks whatever the program's is
  ScreenRoutines r(t.console, 11, look);
  r.titleBar("Editing " + std::string(78, 'X'), "< Q to quit >", 60);
  // The tag is cut to 79 characters, "Editing " in columns 2 to 9 and 71 X's in 10 to 80. The 13
  // characters of the title then cover columns 60 to 72, which leaves 50 X's before it and 8
  // after.
  EXPECT_EQ(t.row(1), " Editing " + std::string(50, 'X') + "< Q to quit >" + std::string(8, 'X'));
  EXPECT_EQ(t.screen().cell(1, 80).bg, 11);  // the long tag, cut at the row's end
  EXPECT_EQ(t.row(2), "");
  // A second, shorter bar on the same screen must leave nothing of the first, so column 80 goes
  // back to background 0.
  r.titleBar("Category name: FRUITS", "", 0);
  EXPECT_EQ(t.row(1), " Category name: FRUITS");
  EXPECT_EQ(t.screen().cell(1, 79).bg, 11);
  EXPECT_EQ(t.screen().cell(1, 80).bg, 0);
  EXPECT_EQ(t.screen().row(), 2);
  EXPECT_EQ(t.screen().col(), 1);
  EXPECT_EQ(t.screen().bg(), 0);
}

TEST(ScreenRoutines, PlacedTextsAFieldAndTheWaitForALetter) {
  TestMachine t;
  ScreenRoutines r(t.console, 7, Look{});
  static constexpr PlacedText kTexts[] = {{3, 29, "< Printing >"}, {5, 1, "Select:"}};
  r.printTexts(kTexts);
  EXPECT_EQ(t.row(3), std::string(28, ' ') + "< Printing >");
  EXPECT_EQ(t.row(5), "Select:");
  r.printAt(7, 1, "VALUE 12345.6 NEXT");
  // The blanks cover columns 7 to 13, all of 12345.6, before 1.5 is written; the cursor then
  // stands right after it, in column 10.
  r.field(7, 7, 7, "1.5");
  EXPECT_EQ(t.row(7), "VALUE 1.5     NEXT");
  EXPECT_EQ(t.screen().col(), 10);
  // The first wait passes over x, the up arrow and RETURN and takes d; A stays queued for the
  // second.
  t.keys.key("x").key(key::kUp).key("\r").key("d").key("A");
  EXPECT_EQ(r.waitForLetter("AD"), 'D');
  EXPECT_EQ(r.waitForLetter("AD"), 'A');
}

TEST(ScreenRoutines, CommandBarAndReturnWait) {
  TestMachine t;
  Look look;
  look.waitRow = 23;
  look.waitCol = 26;
  look.waitLineEnd = true;
  ScreenRoutines r(t.console, 11, look);
  r.commandBar(25, "RETURN-Select   \x18-Cursor up   < H >");
  EXPECT_EQ(t.screen().cell(25, 1).bg, 11);
  EXPECT_EQ(t.screen().cell(25, 79).bg, 11);
  EXPECT_EQ(t.screen().cell(25, 80).bg, 0);
  EXPECT_EQ(t.screen().text(25, 2, 16), "RETURN-Select   ");
  EXPECT_EQ(t.screen().text(1, 1, 3), "   ");  // no scroll from the bottom row
  t.keys.key("a").key(key::kUp).key(key::kEnter).key("after");
  r.returnWait();
  EXPECT_EQ(t.screen().text(23, 26, 28), kReturnPrompt);
  // The line end asked for by waitLineEnd moved the cursor on from row 23.
  EXPECT_EQ(t.screen().row(), 24);
  EXPECT_EQ(t.console.readKey(), "after");  // RETURN was the last key taken
}

TEST(ScreenRoutines, HighlightColoursFollowTheColourSet) {
  TestMachine t;
  ScreenRoutines mono(t.console, 7, Look{});
  ScreenRoutines colour(t.console, 11, Look{});
  // Set 7 keeps the default pair; set 11 switches to the colour pair.
  EXPECT_EQ(std::make_pair(mono.highlightFg(), mono.highlightBg()), std::make_pair(0, 7));
  EXPECT_EQ(std::make_pair(colour.highlightFg(), colour.highlightBg()), std::make_pair(14, 4));
}

TEST(ScreenRoutines, BoxBlankRowsClearedLineAndTheExitingScreen) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  // Row 25 gets 79 characters, since an 80th would scroll the filled screen before the test
  // begins.
  for (int r = 1; r <= 25; ++r) routines.printAt(r, 1, std::string(r < 25 ? 80 : 79, 'x'));
  routines.blankRows(24, 25);
  EXPECT_EQ(t.row(23), std::string(80, 'x'));  // nothing scrolled
  EXPECT_EQ(t.row(24), "");
  EXPECT_EQ(t.row(25), "");
  EXPECT_EQ(std::make_pair(t.screen().row(), t.screen().col()), std::make_pair(24, 1));

  // A cleared line keeps column 80 and leaves the cursor at its start.
  routines.clearLine(20);
  EXPECT_EQ(t.row(20), std::string(79, ' ') + "x");
  EXPECT_EQ(std::make_pair(t.screen().row(), t.screen().col()), std::make_pair(20, 1));

  routines.box(12, 1, 3, 2);
  // Width 3 takes columns 1 to 5, so the x still in column 6 shows that the frame reaches no
  // further. Height 2 puts the bottom edge on row 15.
  EXPECT_EQ(t.screen().text(12, 1, 6), "\xC9\xCD\xCD\xCD\xBBx");
  EXPECT_EQ(t.screen().text(13, 1, 6), "\xBA   \xBAx");
  EXPECT_EQ(t.screen().text(14, 1, 6), "\xBA   \xBAx");
  EXPECT_EQ(t.screen().text(15, 1, 6), "\xC8\xCD\xCD\xCD\xBCx");

  std::string atPause;
  // Taking the rows inside the pause shows what the user sees while the screen is held, not just
  // what is left after the return.
  t.clock.onPause = [&](int) { atPause = t.row(1) + "|" + t.row(2); };
  routines.exitingScreen();
  EXPECT_EQ(atPause, "< EXITING >|");
  EXPECT_EQ(t.clock.steps(), kCompletionPause);
}

TEST(ScreenRoutines, MenuAndListKeys) {
  struct Case {
    std::string key;
    MenuKey::Kind kind;
    int item;
  } cases[] = {
      {" ", MenuKey::kNext, 0},
      {"\r", MenuKey::kConfirm, 0},
      {"h", MenuKey::kHelp, 0},
      {"H", MenuKey::kHelp, 0},
      {"q", MenuKey::kExitItem, 0},
      {"4", MenuKey::kItem, 4},
      {"5", MenuKey::kNone, 0},
      {"0", MenuKey::kNone, 0},
      {key::kUp, MenuKey::kNone, 0},
      {std::string("\0H", 2), MenuKey::kNone, 0},  // extended key whose scan code is 'H'
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // With 4 items "4" is the last digit accepted; "5" and "0" must give kNone and leave item at
    // 0.
    MenuKey k = decodeMenuKey(c.key, 4);
    EXPECT_EQ(k.kind, c.kind);
    EXPECT_EQ(k.item, c.item);
  }
  EXPECT_EQ(decodeListKey(key::kUp).kind, ListKey::kUp);
  EXPECT_EQ(decodeListKey(key::kDown).kind, ListKey::kDown);
  EXPECT_EQ(decodeListKey(key::extended(key::kScanLeft)).kind, ListKey::kNone);
  EXPECT_EQ(decodeListKey("q").ch, 'q');
  EXPECT_EQ(decodeListKey("").kind, ListKey::kNone);
}

TEST(Console, LineEntryEchoesAndRubsOut) {
  TestMachine t;
  t.screen().locate(5, 10);
  t.screen().print("NAME ->");
  // The up arrow and the control character add nothing to the entry. The two backspaces take away
  // c and then b, so d follows a.
  t.keys.type("ab").key(key::kUp).key("\x11").type("c").key("\b").key("\b").type("d").key("\r");
  EXPECT_EQ(t.console.readLine(), "ad");
  EXPECT_EQ(t.row(5), std::string(9, ' ') + "NAME ->ad");
  EXPECT_EQ(t.screen().row(), 6);
  // A backspace on an empty entry has no effect, and with a limit of 3 the characters 4 and 5 are
  // dropped.
  t.keys.key("\b").type("12345").key("\r");
  EXPECT_EQ(t.console.readLine(3), "123");
}

}  // namespace
}  // namespace tov2
