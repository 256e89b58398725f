/*
 * Plays whole sessions of the utility on a test machine and checks the screen on the way and the
 * nutrient names file at the end. A test first prepares the disk and queues keys in `t.keys`, with
 * `then` callbacks between them that look at the screen once the keys before them are used up.
 * Nothing happens until `runUntilHandOver` runs the program, so the keys and callbacks have to be
 * queued before that call. It returns the name of the next program, or "<script ran out>" when the
 * program still wants a key and none is left, which is how tests stop halfway through a session.
 */
#include "analyte/nutrient_addition.h"

#include <gtest/gtest.h>

#include "terminal/keys.h"
#include "tests/support/test_machine.h"

namespace tov2::analyte {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// The key codes are single characters, made into strings here so that they can stand in key lists
// beside typed letters.
const std::string kCtrlQ(1, key::kCtrlQ);
const std::string kBackspace(1, key::kBackspace);

// A nutrient names file of `count` nutrients N1, N2 ... with short names.
NutrientNames someNutrients(int count) {
  // Names and short names differ by number, so a list or file with entries swapped or lost does
  // not compare equal.
  NutrientNames names;
  for (int k = 1; k <= count; ++k) {
    std::string n = std::to_string(k);
    // Dots fill the number to four places, so short names come out nine characters long: 1 gives
    // "S1...(MG)" and 24 gives "S24..(MG)". The subtraction is unsigned, so numbers must not pass
    // four digits.
    names.push_back({"N" + n, "S" + n + std::string(4 - n.size(), '.') + "(MG)"});
  }
  return names;
}

void seedNutrients(TestMachine& t, int count) { writeNutrients(t.drives, someNutrients(count)); }

// Keys for one whole addition up to the confirmation.
void typeAddition(TestMachine& t, const std::string& name, const std::string& unit,
                  const std::string& letters) {
  // The two "N" lines decline the re-enter questions after the name and after the short name. The
  // unit digit only moves the selection, so it needs a RETURN of its own. The caller adds the key
  // for the confirmation.
  t.keys.line(name).line("N").key(unit).key("\r").line(letters).line("N");
}

// With 24 nutrients in the file the new one becomes number 25. Unit 3 leaves three places for
// letters, so "vitk" is stored as VIT(MICG).
TEST(NutrientAddition, StoresTheNewNutrientAsTheLastPair) {
  TestMachine t;
  seedNutrients(t, 24);
  typeAddition(t, "Vitamin K", "3", "vitk");
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "Nutrient number - 25");
    EXPECT_EQ(t.row(7), "Nutrient name   - VITAMIN K");
    EXPECT_EQ(t.row(9), "Short name      - VIT(MICG)");
    EXPECT_EQ(t.row(12), "      S to store new name");
  });
  t.keys.key("s");
  std::string held;
  // The ending is read while its pause runs, which shows that the message and "< EXITING >" are on
  // the screen together during the time meant for reading them.
  t.clock.onPause = [&](int steps) {
    if (steps == kCompletionPause) held = t.row(5) + "|" + t.row(8);
  };
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(held, "** NUTRIENT ADDITION COMPLETE **|< EXITING >");

  // The 24 old pairs must come back unchanged and in order before the new one.
  NutrientNames want = someNutrients(24);
  want.push_back({"VITAMIN K", "VIT(MICG)"});
  EXPECT_EQ(readNutrients(t.drives), want);
  std::string bytes = t.fileBytes("DISK1", "NUTRIENT");
  // The file's own bytes are checked too: it starts with the count, " 25 " and a line end, six
  // bytes. The last pair takes 22 bytes, nine for each text and two for each line end.
  EXPECT_EQ(bytes.substr(0, 6), " 25 \r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 22), "VITAMIN K\r\nVIT(MICG)\r\n");
}

// One entry of the list as it stands from its column on: the number in the
// plain number form, the name from four columns further.
std::string entry(int k, const std::string& name) {
  // A one-digit number gives " 1 " and is padded to four characters, while " 13 " already has
  // four, so names line up in both cases.
  std::string number = " " + std::to_string(k) + " ";
  number.resize(4, ' ');
  return number + name;
}

// The left column takes half the count and the right column the rest, both from row 3 down. A half
// that falls between two whole numbers goes to the even one.
TEST(NutrientAddition, ListsTwoColumnsSplitAtHalfTheCountRoundedToEven) {
  TestMachine t;
  seedNutrients(t, 24);
  t.keys.then([&] {
    EXPECT_EQ(t.screen().text(2, 26, 27), "< EXISTING NUTRIENT NAMES >");
    // The columns start at 10 and 50. Entry 1 is six characters wide, so 9 + 6 + 34 blanks reach
    // offset 49; entry 12 is one wider and needs 33.
    EXPECT_EQ(t.row(3),
              std::string(9, ' ') + entry(1, "N1") + std::string(34, ' ') + entry(13, "N13"));
    EXPECT_EQ(t.row(14),
              std::string(9, ' ') + entry(12, "N12") + std::string(33, ' ') + entry(24, "N24"));
    EXPECT_EQ(t.row(15), "");
    EXPECT_EQ(t.row(20), "Enter the name of the new nutrient (12 characters maximum)");
    EXPECT_EQ(t.row(21),
              "<Cntl-Q to abort>         NOTE: The use of all CAPITAL LETTERS is recommended.");
  });
  // Once typed, the name joins the list at once as number 25. Half of 25 is 12.5, which gives 12
  // on the left, so the new entry is 13th on the right, on row 15.
  t.keys.line("Vitamin K").then([&] {
    EXPECT_EQ(t.row(14).substr(49), entry(24, "N24"));
    EXPECT_EQ(t.row(15), std::string(49, ' ') + entry(25, "VITAMIN K"));
    EXPECT_EQ(t.row(20), "Re-enter name? (Y/N) ->");
  });
  t.keys.line("N").key("\r").then([&] {
    EXPECT_EQ(t.screen().text(2, 23, 33), "< EXISTING NUTRIENT SHORT NAMES >");
    EXPECT_EQ(t.screen().text(3, 10, 13), entry(1, "S1...(MG)"));
    EXPECT_EQ(t.row(3).substr(49), entry(13, "S13..(MG)"));
    EXPECT_EQ(t.row(15), "");  // the new nutrient is left out while its short name is typed
  });
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");

  // Odd counts show the rounding: 25 gives 12, 27 gives 14, 3 gives 2 and 1 gives 0, so a single
  // nutrient stands in the right column with the left one empty.
  struct Case {
    int count, leftRows;
  } cases[] = {{25, 12}, {27, 14}, {3, 2}, {1, 0}, {32, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TestMachine u;
    seedNutrients(u, c.count);
    NutrientAddition p(u.machine);
    // No keys are queued, so the run stops at the first key the program waits for, with the list
    // still on the screen.
    EXPECT_EQ(runUntilHandOver(p), "<script ran out>");
    const int h = c.leftRows;
    if (h > 0) {
      const std::string want = entry(h, "N" + std::to_string(h));
      EXPECT_EQ(u.screen().text(2 + h, 10, static_cast<int>(want.size())), want);
    }
    // The left column must end after `h` rows. `rowText` keeps the blanks at the end of a row, so
    // the 40 columns before the right column can be compared as blanks.
    EXPECT_EQ(u.screen().rowText(2 + h + 1).substr(9, 40), std::string(40, ' '));
    EXPECT_EQ(u.row(3).substr(49), entry(h + 1, "N" + std::to_string(h + 1)));
    // The right column holds `count - h` entries and ends on row 2 + count - h, which for 27 is 2
    // + 13 = 15. The row below must be blank up to column 80.
    EXPECT_EQ(u.row(2 + c.count - h).substr(49), entry(c.count, "N" + std::to_string(c.count)));
    EXPECT_EQ(u.screen().rowText(3 + c.count - h).substr(49), std::string(31, ' '));
  }
}

// A removed character leaves a dot on the screen, except that removing the only one empties the
// row. After "abc" and two backspaces, "z" takes the place of the first dot and gives "az.".
// Characters beyond the twelfth are dropped.
TEST(NutrientAddition, LineEditorRules) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    const char* row22;  // name entry row before RETURN
  } cases[] = {
      {"typing", {"a", "b", "c"}, "abc"},
      {"backspace leaves a dot", {"a", "b", "c", kBackspace}, "ab."},
      {"backspace of the only character", {"a", kBackspace}, ""},
      {"backspace on empty does nothing", {kBackspace, kBackspace, "x"}, "x"},
      {"retype after backspace", {"a", "b", "c", kBackspace, kBackspace, "z"}, "az."},
      {"twelve characters at most",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "A", "B", "C", "D"},
       "1234567890AB"},
      {"extended and control keys ignored",
       {"a", key::kUp, key::extended(59), "\t", "\x1b", "b"},
       "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    seedNutrients(t, 4);
    for (auto& k : c.keys) t.keys.key(k);
    // The row is read before any RETURN, while the editor still holds the text as typed.
    t.keys.then([&] { EXPECT_EQ(t.row(22), c.row22); });
    NutrientAddition program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
  }

  // The name stored is the text typed, not what backspace left on the screen.
  TestMachine t;
  seedNutrients(t, 4);
  // With five nutrients two stand on the left, so number 5 is third on the right, on row 5. It
  // reads AZ there although the entry row showed "az.".
  t.keys.type("abc").key(kBackspace).key(kBackspace).type("z").key("\r").then([&] {
    EXPECT_EQ(t.row(5).substr(49), entry(5, "AZ"));
  });
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
}

// The templates are nine characters wide, so a longer unit leaves fewer places for letters: six
// before "(G)" but three before "(MICG)". Letters beyond the places are dropped, unused places
// stay dots and are stored as such, and an empty entry stores the bare template.
TEST(NutrientAddition, ShortNameTemplateAndLength) {
  struct Case {
    const char* unit;
    const char* letters;
    const char* templ;
    const char* typed;  // row 22 after the letters
    const char* shortName;
  } cases[] = {
      {"1", "prot", "......(G)", "prot..(G)", "PROT..(G)"},
      {"2", "sodium", ".....(MG)", "sodiu(MG)", "SODIU(MG)"},
      {"3", "folic", "...(MICG)", "fol(MICG)", "FOL(MICG)"},
      {"4", "va", ".....(IU)", "va...(IU)", "VA...(IU)"},
      {"5", "vite", ".....(TE)", "vite.(TE)", "VITE.(TE)"},
      {"3", "", "...(MICG)", "...(MICG)", "...(MICG)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + c.letters);
    TestMachine t;
    seedNutrients(t, 4);
    t.keys.line("X").line("N").key(c.unit).then([&] {
      int u = c.unit[0] - '0';
      // Unit `u` is on row 4 + u. Row 5 is highlighted when the menu opens, so it must lose the
      // highlight when another unit is chosen.
      EXPECT_EQ(t.screen().cell(4 + u, 1).bg, 7);
      EXPECT_EQ(t.screen().cell(5, 1).bg, u == 1 ? 7 : 0);
    });
    t.keys.key("\r").then([&] {
      EXPECT_EQ(t.row(20), "Enter the short name of the nutrient");
      EXPECT_EQ(t.row(21), "<Cntl-Q to abort>");
      EXPECT_EQ(t.row(22), c.templ);
    });
    t.keys.type(c.letters).then([&] { EXPECT_EQ(t.row(22), c.typed); });
    // RETURN puts the finished short name into the list in capitals, again as number 5 on row 5 of
    // the right column.
    t.keys.key("\r").then([&] { EXPECT_EQ(t.row(5).substr(49), entry(5, c.shortName)); });
    // The answer is typed small here and the store key as a capital; elsewhere it is the other way
    // round, so both cases are covered.
    t.keys.line("n").key("S");
    NutrientAddition program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
    EXPECT_EQ(readNutrients(t.drives).back().shortName, c.shortName);
  }

  // Backspace inside a template brings the dot back and leaves the unit text alone.
  TestMachine t;
  seedNutrients(t, 4);
  t.keys.line("X").line("N").key("3").key("\r").type("vi").key(kBackspace).then([&] {
    EXPECT_EQ(t.row(22), "v..(MICG)");
  });
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
}

// Colour set 11 is chosen before the run to show that the highlight follows the shared colour set:
// the selected row then has colours 14 on 4.
TEST(NutrientAddition, UnitMenuTakesOnlyTheFiveDigits) {
  TestMachine t;
  t.shared.colourSet = 11;
  seedNutrients(t, 4);
  t.keys.line("X").line("N").then([&] {
    EXPECT_EQ(t.row(3), "Select unit of measure:");
    EXPECT_EQ(t.row(5), " 1 - Grams");
    EXPECT_EQ(t.row(9), " 5 - Tocopherol Equivalents");
    EXPECT_EQ(t.row(11), "Press the number of the correct unit of measure");
    EXPECT_EQ(t.row(12), "then press RETURN to confirm your selection.");
    EXPECT_EQ(t.screen().cell(5, 1).fg, 14);
    EXPECT_EQ(t.screen().cell(5, 1).bg, 4);
  });
  // After 4 come the digits just outside the range, a letter, a cursor key and a blank. None of
  // them may move the selection, so RETURN confirms unit 4 and the template ends in "(IU)".
  t.keys.key("4").key("0").key("6").key("x").key(key::kDown).key(" ").key("\r");
  t.keys.then([&] { EXPECT_EQ(t.row(22), ".....(IU)"); });
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "<script ran out>");
}

// The three ways of answering again must end in the same file, with one new nutrient and no trace
// of the discarded answers.
TEST(NutrientAddition, ReentryKeepsOnlyTheLastAnswers) {
  struct Case {
    const char* name;
    std::function<void(TestMachine&)> keys;
  } cases[] = {
      {"name re-entered",
       [](TestMachine& t) {
         // "maybe" is neither yes nor no, so the question stays and is asked again.
         t.keys.line("Vitamin Q").line("maybe").then([&] {
           EXPECT_EQ(t.row(20), "Re-enter name? (Y/N) ->");
         });
         // The empty line after the second name also repeats the question; it does not count as a
         // no. If it did, the keys after it would reach the wrong screens.
         t.keys.line("y")
             .line("Vitamin K")
             .line("")
             .line("n")
             .key("3")
             .key("\r")
             .line("vitk")
             .line("N");
       }},
      {"short name re-entered with the same unit",
       [](TestMachine& t) {
         // Re-entering the short name goes back to an empty template of the unit already chosen,
         // without another visit to the unit menu.
         t.keys.line("Vitamin K").line("N").key("3").key("\r").line("abc").line("Yes").then([&] {
           EXPECT_EQ(t.row(22), "...(MICG)");
         });
         t.keys.line("vitk").line("no");
       }},
      {"R at the confirmation",
       [](TestMachine& t) {
         // R starts over with the name, and the unconfirmed nutrient leaves the list first, so the
         // second round is number 25 again and not 26.
         typeAddition(t, "Vitamin Q", "2", "vq");
         t.keys.key("r").then([&] {
           EXPECT_EQ(t.row(15), "");  // the list is back at 24
           EXPECT_EQ(t.row(20), "Enter the name of the new nutrient (12 characters maximum)");
         });
         typeAddition(t, "Vitamin K", "3", "vitk");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    seedNutrients(t, 24);
    c.keys(t);
    // "x" is no choice at the confirmation and must be passed over, leaving S to store.
    t.keys.then([&] { EXPECT_EQ(t.row(5), "Nutrient number - 25"); }).key("x").key("S");
    NutrientAddition program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
    NutrientNames want = someNutrients(24);
    want.push_back({"VITAMIN K", "VIT(MICG)"});
    EXPECT_EQ(readNutrients(t.drives), want);
  }
}

// The ways out cover both text entries, the confirmation, and a second round after R, where a
// nutrient had already been added to the table in memory.
TEST(NutrientAddition, EveryWayOutBeforeStoreLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    std::function<void(TestMachine&)> keys;
  } cases[] = {
      {"Ctrl-Q at the name", [](TestMachine& t) { t.keys.type("Vit").key(kCtrlQ); }},
      {"Ctrl-Q at the short name",
       [](TestMachine& t) {
         t.keys.line("Vitamin K").line("N").key("3").key("\r").type("v").key(kCtrlQ);
       }},
      {"Q at the confirmation",
       [](TestMachine& t) {
         typeAddition(t, "Vitamin K", "3", "vitk");
         t.keys.key("q");
       }},
      {"R at the confirmation, then Ctrl-Q",
       [](TestMachine& t) {
         typeAddition(t, "Vitamin K", "3", "vitk");
         t.keys.key("R").key(kCtrlQ);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine t;
    seedNutrients(t, 24);
    // The file is compared byte for byte, so even a rewrite that reads back the same nutrients in
    // another form would be noticed.
    const std::string before = t.fileBytes("DISK1", "NUTRIENT");
    // A known value in the shared block shows that an aborted run leaves this field as it found
    // it.
    t.shared.modeCode = 3;
    c.keys(t);
    NutrientAddition program(t.machine);
    EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
    EXPECT_EQ(t.row(5), "** NUTRIENT ADDITION ABORTED **");
    EXPECT_EQ(t.row(8), "< EXITING >");
    EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"), before);
    EXPECT_EQ(t.shared.modeCode, 3);
  }
}

// 32 nutrients fill the table. The list is still shown first, 16 to a column and ending on row 18,
// with the refusal below it on row 20.
TEST(NutrientAddition, AFullFileIsRefusedAndLeftUnchanged) {
  TestMachine t;
  seedNutrients(t, 32);
  const std::string before = t.fileBytes("DISK1", "NUTRIENT");
  t.keys.then([&] {
    EXPECT_EQ(t.row(18).substr(49), entry(32, "N32"));
    EXPECT_EQ(t.row(20), "** 32 NUTRIENTS ALREADY DEFINED - NO ROOM FOR ANOTHER NUTRIENT **");
    EXPECT_EQ(t.row(24), "< Press RETURN to continue >");
  });
  // A name is typed although none is asked for; it must not be taken, and the run goes to the
  // aborted ending.
  t.keys.type("Vitamin K").key("\r");
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(t.row(5), "** NUTRIENT ADDITION ABORTED **");
  EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"), before);
}

// A failed store is not the end of the session: after the message the program returns to the
// confirmation with the answers kept.
TEST(NutrientAddition, DiskThatRefusesTheStoreKeepsTheOldFile) {
  TestMachine t;
  seedNutrients(t, 24);
  const std::string before = t.fileBytes("DISK1", "NUTRIENT");
  t.drives.setWriteProtected("DISK1", true);
  typeAddition(t, "Vitamin K", "3", "vitk");
  t.keys.key("S").then([&] {
    EXPECT_EQ(t.row(7), "** DISK ERROR - DISK WRITE PROTECTED - NUTRIENT NAMES NOT STORED **");
    EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"), before);
    // The protection is lifted while the error message waits for RETURN, so the second S succeeds.
    // The final count of 25 shows that the retry did not add the nutrient twice.
    t.drives.setWriteProtected("DISK1", false);
  });
  t.keys.key("\r").then([&] { EXPECT_EQ(t.row(7), "Nutrient name   - VITAMIN K"); }).key("S");
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(readNutrients(t.drives).size(), 25u);
}

// Without the file there is nothing to add to, so the message waits for RETURN on the loading
// screen and the program leaves before any list or name entry.
TEST(NutrientAddition, MissingFileReturnsToTheUtilityMenu) {
  TestMachine t;
  t.drives.remove("NUTRIENT");
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "** LOADING NUTRIENT NAMES **");
    EXPECT_EQ(t.row(7), "** DISK ERROR - FILE NOT FOUND - NUTRIENT NAMES NOT LOADED **");
  });
  t.keys.key("\r");
  NutrientAddition program(t.machine);
  EXPECT_EQ(runUntilHandOver(program), "UTILMENU");
  EXPECT_EQ(t.row(5), "** NUTRIENT ADDITION ABORTED **");
}

}  // namespace
}  // namespace tov2::analyte
