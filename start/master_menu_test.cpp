/*
 * Runs the master menu on a test machine with scripted keys and checks the screen, the returned
 * program name and the shared block. The keys are queued before the menu runs, and
 * runUntilHandOver gives back either the name the menu returned or "<script ran out>" when the
 * keys are used up. A script without a final RETURN therefore leaves the menu on the screen for
 * inspection. Values in the shared block have to be set before the run, and the colour set even
 * before the menu is constructed.
 */
#include "start/master_menu.h"

#include <gtest/gtest.h>

#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2::start {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

const int kItemRows[] = {8, 10, 12, 14};

// Which item is drawn in the highlight colours (0 when none or several).
int highlighted(TestMachine& t) {
  int found = 0;
  for (int k = 0; k < 4; ++k) {
    // Column 31 is where each item begins, so one cell tells the colours of the whole item.
    const Cell& c = t.screen().cell(kItemRows[k], 31);
    if (c.bg != 0) {
      // A second lit item means the old highlight was not taken back, and 0 makes the comparison
      // fail.
      if (found) return 0;
      found = k + 1;
    }
  }
  return found;
}

TEST(MasterMenu, DrawsBannerInstructionsAndItems) {
  TestMachine t;
  MasterMenu menu(t.machine);
  // No key is queued, so the run ends with the freshly drawn menu on the screen.
  runUntilHandOver(menu);
  EXPECT_EQ(t.screen().text(1, 2, 16), "TOV2 Version 4.0");
  EXPECT_EQ(t.screen().cell(1, 79).bg, 7);
  EXPECT_EQ(t.screen().cell(1, 80).bg, 0);  // the band is 79 blanks
  EXPECT_EQ(t.screen().text(3, 25, 30), "\xC9" + std::string(28, '\xCD') + "\xBB");
  EXPECT_EQ(t.screen().text(4, 25, 30), "\xBA         Tovalis 2          \xBA");
  EXPECT_EQ(t.screen().text(5, 25, 30), "\xBA       Master Options       \xBA");
  EXPECT_EQ(t.screen().text(6, 25, 30), "\xC8" + std::string(28, '\xCD') + "\xBC");
  EXPECT_EQ(t.row(8), std::string(30, ' ') + " 1 - DIET ANALYSIS");
  EXPECT_EQ(t.row(14), std::string(30, ' ') + " 4 - EXIT TOV2");
  EXPECT_EQ(t.row(16), std::string(15, ' ') + "Press the SPACE BAR to highlight your selection");
  EXPECT_EQ(t.row(17), std::string(20, ' ') + "or press the NUMBER of your selection.");
  EXPECT_EQ(t.row(18), std::string(19, ' ') + "Press RETURN to confirm your selection.");
  EXPECT_EQ(t.row(19), std::string(37, ' ') + "< H >");
  EXPECT_EQ(t.row(21),
            "The  < H >  symbol indicates that additional help information is available.");
  EXPECT_EQ(t.row(22),
            "Whenever this symbol appears, you may press H to see the help information.");
  // The left credit starts in column 2 and is padded to 59 characters, which puts the right one in
  // column 61.
  EXPECT_EQ(t.row(24),
            testing::placed({{2, "Diet and nutrient analysis"}, {61, "For professionals"}}));
  for (int col = 1; col <= 79; ++col) {  // one bar under both credits
    EXPECT_EQ(t.screen().cell(24, col).bg, 7) << col;
    EXPECT_EQ(t.screen().cell(24, col).fg, 0) << col;
  }
  EXPECT_EQ(t.screen().cell(24, 80).bg, 0);
  EXPECT_EQ(highlighted(t), 1);
  EXPECT_EQ(t.screen().cell(8, 31).fg, 0);
}

TEST(MasterMenu, ColourSetIsCorrectedAndSetsTheLook) {
  // Here stored is the colour set expected in the shared block afterwards: 0 and 3 turn into 7,
  // while 7 and 11 stay.
  struct Case {
    int16_t colourSet, stored;
    int barBg, highlightFg, highlightBg, boxFg;
  } cases[] = {{0, 7, 7, 0, 7, 7}, {3, 7, 7, 0, 7, 7}, {7, 7, 7, 0, 7, 7}, {11, 11, 11, 14, 4, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colourSet);
    TestMachine t;
    // Must come before the menu is constructed, because the constructor corrects the colour set
    // and builds its screen routines from the result.
    t.shared.colourSet = c.colourSet;
    MasterMenu menu(t.machine);
    runUntilHandOver(menu);
    EXPECT_EQ(t.shared.colourSet, c.stored);
    EXPECT_EQ(t.screen().cell(1, 1).bg, c.barBg);
    EXPECT_EQ(t.screen().cell(1, 2).fg, 0);
    EXPECT_EQ(t.screen().cell(8, 31).fg, c.highlightFg);
    EXPECT_EQ(t.screen().cell(8, 31).bg, c.highlightBg);
    EXPECT_EQ(t.screen().cell(3, 25).fg, c.boxFg);
    // The second item is not selected and keeps foreground 7 in either colour set.
    EXPECT_EQ(t.screen().cell(10, 31).fg, 7);
  }
}

TEST(MasterMenu, KeysMoveTheHighlight) {
  // Here want is the item lit at the end. Four spaces go 1, 2, 3, 4 and back to 1 through
  // selection % 4 + 1. In the help case the RETURN is used up by the help screen, and the redrawn
  // menu starts at 1 again instead of 3.
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int want;
  } cases[] = {
      {"space moves on", {" "}, 2},
      {"four spaces wrap to 1", {" ", " ", " ", " "}, 1},
      {"digit selects", {"3"}, 3},
      {"Q only highlights exit", {"q"}, 4},
      {"0 ignored", {"2", "0"}, 2},
      {"5 to 9 ignored", {"2", "5", "6", "7", "8", "9"}, 2},
      {"other letters ignored", {"2", "x", "Z"}, 2},
      {"arrows ignored", {"2", key::kUp, key::kDown, key::extended(key::kScanF1)}, 2},
      {"help resets to 1", {"3", "h", key::kEnter}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    for (const auto& k : c.keys) t.keys.key(k);
    MasterMenu menu(t.machine);
    // Proves that none of these keys started a program.
    EXPECT_EQ(runUntilHandOver(menu), "<script ran out>");
    EXPECT_EQ(highlighted(t), c.want);
  }
}

TEST(MasterMenu, ReturnStartsTheProgramWithAFreshModeCode) {
  // RETURN and the space bar leave the mode code alone, other reads overwrite it. So "2" then
  // RETURN hands over 2, an empty poll after "3" brings it back to 0, and "9" after "1" leaves 9
  // although the highlight stays on item 1.
  struct Case {
    std::vector<std::string> keys;
    std::string next;
    float modeCode;
  } cases[] = {
      {{key::kEnter}, "ANALYSIS", 0},           {{"2", key::kEnter}, "DBEDIT", 2},
      {{"3", "", key::kEnter}, "UTILMENU", 0},  // a slower sequence: an empty poll between
      {{" ", " ", key::kEnter}, "UTILMENU", 0}, {{"1", "9", key::kEnter}, "ANALYSIS", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    TestMachine t;
    // A leftover value that would show up in the result if run() did not start from 0.
    t.shared.modeCode = -99;
    for (const auto& k : c.keys) {
      // An empty string in the script stands for a poll that finds no key.
      if (k.empty()) {
        t.keys.idle();
      } else {
        t.keys.key(k);
      }
    }
    MasterMenu menu(t.machine);
    EXPECT_EQ(runUntilHandOver(menu), c.next);
    EXPECT_EQ(t.shared.modeCode, c.modeCode);
  }
}

TEST(MasterMenu, HelpScreenThenBackToTheMenu) {
  TestMachine t;
  // The checks run inside the script, between H and the next key, while the help screen is still
  // up.
  t.keys.key("2").key("H").then([&] {
    EXPECT_EQ(t.row(2), "The following selections are available:");
    EXPECT_EQ(t.row(4),
              "1 - DIET ANALYSIS: Activates the TOV2 diet analysis software.  Choose this");
    // One help string covers several rows: its padding fills row 4 and indents the continuation to
    // column 20.
    EXPECT_EQ(t.row(5),
              std::string(19, ' ') + "option to analyze data.  See Section 2 of the TOV2 manual");
    EXPECT_EQ(t.row(10), std::string(19, ' ') +
                             "print a listing of items in the data base.  See Section 3 of");
    EXPECT_EQ(t.row(11),
              std::string(19, ' ') + "the TOV2 manual for more information about this option.");
    EXPECT_EQ(t.row(17), "4 - EXIT TOV2:     Choose this option when you are finished using TOV2.");
    EXPECT_EQ(t.row(23), "< Press RETURN to continue >");
  });
  t.keys.key("x").key(key::kUp).key(key::kEnter);  // only RETURN leaves the help screen
  MasterMenu menu(t.machine);
  runUntilHandOver(menu);
  EXPECT_EQ(t.screen().text(4, 25, 30), "\xBA         Tovalis 2          \xBA");
  // Item 2 was selected before the help; drawing the menu again sets the selection back to 1.
  EXPECT_EQ(highlighted(t), 1);
}

TEST(MasterMenu, ExitItemEndsTheSystem) {
  TestMachine t;
  t.keys.key("Q").key(key::kEnter);
  MasterMenu menu(t.machine);
  // Q only moves the highlight to item 4, RETURN confirms it, and the empty name means that no
  // program follows.
  EXPECT_EQ(runUntilHandOver(menu), "");
  EXPECT_EQ(t.row(10), std::string(31, ' ') + "TOV2 TERMINATED");
  for (int r = 1; r <= 25; ++r) {
    if (r != 10) {
      EXPECT_EQ(t.row(r), "") << r;
    }
  }
  EXPECT_EQ(t.screen().row(), 23);
}

}  // namespace
}  // namespace tov2::start
