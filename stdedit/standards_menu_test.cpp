/*
 * Plays queued keys through the editor from its first screen and checks the standards menu, its
 * help, the naming of standard 5 and the ways back to the menu. highlighted() reads the selection
 * from the background colours on screen, so the tests see what is drawn and not the menu's own
 * state. The key queues finish with a way out, as the keys must bring the editor to its exit;
 * stored or absent standards are checked after that.
 */
#include <gtest/gtest.h>

#include "stdedit/editor_test_support.h"
#include "terminal/keys.h"

namespace tov2::stdedit {
namespace {

const int kItemRows[] = {7, 8, 9, 10, 11, 13, 14};

// The item (1 to 7) drawn in the highlight background, 0 when none or several.
int highlighted(EditorTest& e, int background = 7) {
  int found = 0;
  for (int k = 0; k < 7; ++k) {
    if (e.t.screen().cell(kItemRows[k], 3).bg == background) {
      // A second highlighted row gives 0, which no expected item matches.
      if (found) return 0;
      found = k + 1;
    }
  }
  return found;
}

TEST(StandardsMenu, DrawsTheTitleTheItemsAndTheInstructions) {
  EditorTest e;
  e.t.keys.then([&] {
    // 17 characters and 37 blanks put the program title at columns 55 to 78; the bar goes on to 79
    // and stops short of 80.
    EXPECT_EQ(e.t.row(1), " TOV2 Version 4.0" + std::string(37, ' ') + "Dietary Standards Editor");
    EXPECT_EQ(e.t.screen().cell(1, 79).bg, 7);
    EXPECT_EQ(e.t.screen().cell(1, 80).bg, 0);
    EXPECT_EQ(e.t.row(5), "Select Dietary Standard to edit:");
    // Three blanks: the items start at column 3 and bring one blank of their own.
    EXPECT_EQ(e.t.row(7), "   1 - U.S.RDA");
    EXPECT_EQ(e.t.row(11), "   5 - <Other>");
    EXPECT_EQ(e.t.row(12), "");
    EXPECT_EQ(e.t.row(13), "   P - Print Values");
    EXPECT_EQ(e.t.row(14), "   Q - Utility Options");
    EXPECT_EQ(e.t.row(16), "Press the number or letter of your choice.");
    EXPECT_EQ(e.t.row(17), "then press RETURN.     < H >");
    EXPECT_EQ(highlighted(e), 1);
    EXPECT_EQ(e.t.screen().cell(7, 3).fg, 0);
  });
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_EQ(e.t.row(1), "< EXITING >");
}

TEST(StandardsMenu, KeysOnlyMoveTheHighlightUntilReturn) {
  // The last four keys are not choices and must leave the selection at 1; the digit 6 is among
  // them, although P is item 6.
  struct Case {
    std::string key;
    int item;
  } cases[] = {{"p", 6}, {"P", 6}, {"q", 7}, {"Q", 7}, {"4", 4},
               {"5", 5}, {"6", 1}, {"x", 1}, {" ", 1}, {key::kDown, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EditorTest e;
    e.t.keys.key(c.key).then([&] { EXPECT_EQ(highlighted(e), c.item); });
    e.quitFromStandardsMenu();
    EXPECT_EQ(e.run(), "UTILMENU");
  }
}

TEST(StandardsMenu, ColourScreenHighlightsInYellowOnRed) {
  EditorTest e(3, 11);
  e.t.keys.key("2").then([&] {
    EXPECT_EQ(e.t.screen().cell(1, 1).bg, 11);
    EXPECT_EQ(e.t.screen().cell(5, 1).fg, 14);
    EXPECT_EQ(e.t.screen().cell(5, 1).bg, 0);
    // Background 4 marks the selection here, where the other tests look for 7.
    EXPECT_EQ(highlighted(e, 4), 2);
    EXPECT_EQ(e.t.screen().cell(8, 3).fg, 14);
    EXPECT_EQ(e.t.screen().cell(7, 3).fg, 7);
  });
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
}

TEST(StandardsMenu, HelpScreenThenTheMenuFromItsStart) {
  EditorTest e;
  // 3 is selected first so that the return to item 1 after help can be seen.
  e.t.keys.key("3").key("H").then([&] {
    EXPECT_EQ(e.t.row(3),
              "This utility allows you to enter new values for any of the dietary standards");
    EXPECT_EQ(e.t.row(6),
              "Section 4 before proceeding.  It is also strongly recommended that you make a");
    EXPECT_EQ(e.t.row(8), "");
    EXPECT_EQ(e.t.row(15), "option to work.");
    EXPECT_EQ(e.t.row(17), "Pressing Q will return you to the Utility Options Menu.");
    EXPECT_EQ(e.t.row(21),
              "RETURN after typing your input whenever you see the arrow ( -> ) prompt.");
    EXPECT_EQ(e.t.row(23), "< Press RETURN to continue >");
  });
  // q neither closes the help screen nor reaches the menu: item 1 and not 7 is highlighted once
  // RETURN closes it.
  e.t.keys.key("q").key("\r").then([&] {
    EXPECT_EQ(e.t.row(5), "Select Dietary Standard to edit:");
    EXPECT_EQ(highlighted(e), 1);
  });
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
}

TEST(StandardsMenu, TheUserStandardIsNamedAndStoredUnderItsName) {
  EditorTest e;
  e.t.keys.key("5").key("\r").then([&] {
    EXPECT_EQ(e.t.row(5), "Enter the name of the new dietary standard:");
    EXPECT_EQ(e.t.row(6), "->");
  });
  e.t.keys.line("MY DIET").then([&] {
    EXPECT_EQ(e.t.row(5), "NAME OF STD - MY DIET");
    // The prompt and the typed name stood on this row; clearing rows 5 and 6 removed them.
    EXPECT_EQ(e.t.row(6), "");
    EXPECT_EQ(e.t.row(7), "RE-ENTER? (Y/N, Q TO QUIT) ->");
  });
  // yes asks for the name again, and the comma in the new one is kept; x and q! are not valid
  // answers, so the question just comes back.
  e.t.keys.line("yes").line("HOSPITAL, 1990").line("x").line("q!").then([&] {
    EXPECT_EQ(e.t.row(5), "NAME OF STD - HOSPITAL, 1990");
    EXPECT_EQ(e.t.row(7), "RE-ENTER? (Y/N, Q TO QUIT) ->");
  });
  e.t.keys.line("no").then([&] {
    EXPECT_EQ(e.t.row(1), " Editing HOSPITAL, 1990" + std::string(36, ' ') + "< Q to quit >");
    EXPECT_EQ(e.t.row(5), "Enter the number of INFANT/CHILD subgroups.");
    EXPECT_EQ(e.t.row(20).substr(0, 40), "Enter the number of subgroups that apply");
  });
  // A name alone stores nothing; one subgroup is stored so that there is a header to read back.
  e.counts({1, 1, 1, 1, 1}).subgroup(2, 1, "18", {"", "", ""}).store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  StandardHeader h = readStandardHeader(e.t.drives, 5);
  EXPECT_EQ(h.number, 5);
  EXPECT_EQ(h.name, "HOSPITAL, 1990");
}

TEST(StandardsMenu, ALongNameIsCutAtTheEndOfTheBar) {
  EditorTest e;
  const std::string name(78, 'X');
  e.t.keys.key("5").key("\r").line(name).line("N").then([&] {
    // The name starts at column 10 and the quit hint covers 60 to 72: 50 letters show before it, 8
    // after it up to column 80, and the last 7 of the 78 are cut.
    EXPECT_EQ(e.t.row(1),
              " Editing " + std::string(50, 'X') + "< Q to quit >" + std::string(8, 'X'));
    EXPECT_EQ(e.t.row(2), "");
  });
  e.t.keys.line("q");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
}

TEST(StandardsMenu, QuittingTheNamingOrTheCountsGoesBackToTheMenu) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;
  } cases[] = {{"naming", {"OWN", "Q"}},
               {"infant/child count", {"OWN", "N", "q"}},
               {"lactating count", {"OWN", "N", "1", "1", "1", "1", "a", "Q"}},
               {"re-enter the counts", {"OWN", "N", "1", "1", "1", "1", "a", "1", "a", "q"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorTest e;
    e.t.keys.key("5").key("\r");
    for (const std::string& l : c.lines) {
      // The value kind is read as a single key, so a goes without RETURN; the counts and answers
      // are lines.
      if (l == "a") {
        e.t.keys.key(l);
      } else {
        e.t.keys.line(l);
      }
    }
    e.t.keys.then([&] { EXPECT_EQ(e.t.row(5), "Select Dietary Standard to edit:"); });
    e.quitFromStandardsMenu();
    EXPECT_EQ(e.run(), "UTILMENU");
    EXPECT_FALSE(standardExists(e.t.drives, 5));
  }
}

TEST(StandardsMenu, WithoutAReadableNutrientFileTheEditorReturnsToTheUtilityMenu) {
  struct Case {
    std::string name;
    std::string bytes;  // of NUTRIENT; none when empty
    std::string message;
  } cases[] = {{"missing", "", "** NUTRIENT FILE NOT FOUND ON THIS DISK **"},
               {"damaged", " 40 \r\n", "** BAD DATA IN NUTRIENT - NUTRIENT COUNT NOT 0 TO 32 **"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    t.shared.colourSet = 7;
    if (c.bytes.empty()) {
      t.drives.remove("NUTRIENT");
    } else {
      // 40 is above the limit of 32 given in the message, so the file is found but rejected.
      t.drives.rewrite("NUTRIENT", c.bytes);
    }
    t.keys.then([&] {
      EXPECT_EQ(t.row(1), " TOV2 Version 4.0" + std::string(37, ' ') + "Dietary Standards Editor");
      EXPECT_EQ(t.row(5), c.message);
      EXPECT_EQ(t.row(23), "< Press RETURN to continue >");
      EXPECT_EQ(t.screen().bells(), 1u);
    });
    t.keys.key("\r");
    StandardsEditor editor(t.machine);
    EXPECT_EQ(testing::runUntilHandOver(editor), "UTILMENU");
    EXPECT_EQ(t.row(1), "< EXITING >");
  }
}

}  // namespace
}  // namespace tov2::stdedit
