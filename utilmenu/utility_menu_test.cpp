/*
 * Drives the menu with scripted keys and checks the screen it draws and the program name it
 * returns. The keys are scripted before the menu runs, because it reads them until it returns or
 * none are left. Checks of a screen in between are attached to a key with then().
 */
#include "utilmenu/utility_menu.h"

#include <gtest/gtest.h>

#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2::utilmenu {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// The item drawn in the highlight colours (0 when none or several).
int highlighted(TestMachine& t) {
  // A second highlighted item gives 0, so a test also fails when the old highlight was not
  // cleared.
  int found = 0;
  for (int k = 0; k < 5; ++k) {
    if (t.screen().cell(6 + 2 * k, 23).bg != 0) {
      if (found) return 0;
      found = k + 1;
    }
  }
  return found;
}

TEST(UtilityMenu, DrawsTitleItemsAndHelpMarker) {
  TestMachine t;
  t.shared.colourSet = 7;
  UtilityMenu menu(t.machine);
  // With no keys scripted, the run ends at the first read and leaves the freshly drawn menu on the
  // screen.
  EXPECT_EQ(runUntilHandOver(menu), "<script ran out>");
  EXPECT_EQ(t.screen().text(1, 2, 16), "TOV2 Version 4.0");
  EXPECT_EQ(t.screen().text(1, 64, 15), "Utility Options");
  // The 22 blanks bring the item to column 23; its trailing padding is missing because row()
  // removes it.
  EXPECT_EQ(t.row(6), std::string(22, ' ') + " 1 - DIETARY STANDARDS EDITOR");
  EXPECT_EQ(t.row(14), std::string(22, ' ') + " 5 - RETURN TO MASTER OPTIONS");
  EXPECT_EQ(t.row(20), std::string(37, ' ') + "< H >");
  EXPECT_EQ(highlighted(t), 1);
}

// In the help case the first RETURN closes the help screen, and only the second one confirms, by
// then on item 1.
TEST(UtilityMenu, KeysChooseTheProgramToStart) {
  struct Case {
    std::vector<std::string> keys;
    const char* next;
  } cases[] = {
      {{"\r"}, "STDEDIT"},
      {{" ", "\r"}, "REMARKS"},
      {{"3", "\r"}, "ANALYTE"},
      {{"4", "\r"}, "VOLPREP"},
      {{"q", "\r"}, "START"},
      {{"Q", "\r"}, "START"},
      {{" ", " ", " ", " ", " ", "\r"}, "STDEDIT"},             // SPACE wraps from 5 to 1
      {{"4", "0", "6", "x", key::kDown, "", "\r"}, "VOLPREP"},  // ignored keys
      {{"4", "h", "\r", "\r"}, "STDEDIT"},  // the help screen resets the highlight
  };
  for (const auto& c : cases) {
    std::string trace;
    for (auto& k : c.keys) trace += k.empty() ? std::string("<idle>") : k;
    SCOPED_TRACE(trace);
    TestMachine t;
    t.shared.colourSet = 7;
    for (auto& k : c.keys) {
      // An empty string in a case stands for a read that finds no key.
      if (k.empty()) {
        t.keys.idle();
      } else {
        t.keys.key(k);
      }
    }
    UtilityMenu menu(t.machine);
    EXPECT_EQ(runUntilHandOver(menu), c.next);
  }
}

TEST(UtilityMenu, HighlightFollowsKeysAndColourSet) {
  TestMachine t;
  t.shared.colourSet = 11;
  t.keys.key("3").then([&] {
    EXPECT_EQ(highlighted(t), 3);
    // Item 3 is on row 6 + 2 * 2 = 10.
    EXPECT_EQ(t.screen().cell(10, 23).fg, 14);
    EXPECT_EQ(t.screen().cell(10, 23).bg, 4);
    EXPECT_EQ(t.screen().cell(1, 1).bg, 11);
  });
  t.keys.key("Q").then([&] { EXPECT_EQ(highlighted(t), 5); });
  t.keys.key("H").then([&] {
    EXPECT_EQ(t.row(2), "The following utilities are available:");
    EXPECT_EQ(t.row(24), "< Press RETURN to continue >");
  });
  // This RETURN closes the help, and the highlight goes from item 5 back to 1.
  t.keys.key("\r").then([&] { EXPECT_EQ(highlighted(t), 1); });
  UtilityMenu menu(t.machine);
  // The returned name is not needed, since the checks run during the script.
  runUntilHandOver(menu);
}

}  // namespace
}  // namespace tov2::utilmenu
