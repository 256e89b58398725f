/*
 * Drives the whole editor with queued keys and checks the protein menu's screens and the records
 * it leaves on the drives. Keys and then() checks are lined up first and play out inside e.run(),
 * so a check sees the screen as it stands after the keys before it. The tests reach the protein
 * menu through the standards menu and leave the same way, then look at the drives once the editor
 * has finished.
 */
#include <gtest/gtest.h>

#include "stdedit/editor_test_support.h"

namespace tov2::stdedit {
namespace {

TEST(ProteinMenu, ShowsTheTwoSetsAndOpensTheLowOne) {
  EditorTest e;
  // This 1 and RETURN are taken by the standards menu, where they pick U.S.RDA; the protein menu
  // gets the keys after them.
  e.t.keys.key("1").key("\r").then([&] {
    EXPECT_EQ(e.t.row(1), " Editing U.S.RDA" + std::string(43, ' ') + "< Q to quit >");
    EXPECT_EQ(e.t.row(3), "Choose the protein standard to edit:");
    EXPECT_EQ(e.t.row(5), " 1 - Edit  LOW QUALITY PROTEIN U.S.RDA");
    EXPECT_EQ(e.t.row(6), " 2 - Edit HIGH QUALITY PROTEIN U.S.RDA");
    EXPECT_EQ(e.t.screen().cell(5, 1).bg, 7);  // selection starts at 1
    EXPECT_EQ(e.t.screen().cell(6, 1).bg, 0);
    EXPECT_EQ(e.t.row(8), "Press the number or letter of your choice, then press RETURN.");
    EXPECT_EQ(e.t.row(9), "Press Q to abort.");
  });
  e.t.keys.key("2").then([&] { EXPECT_EQ(e.t.screen().cell(6, 1).bg, 7); });
  // x is ignored, and 1 is needed to move the selection back from 2 before RETURN opens the set.
  e.t.keys.key("x").key("1").key("\r").then([&] {
    EXPECT_EQ(e.t.row(3), "< LOW QUALITY PROTEIN VALUES >");
    EXPECT_EQ(e.t.row(5), "         N01...(G)   -1");
  });
  // The value prompt takes a whole line, the menu after it a single key, hence line() here and
  // key() below.
  e.t.keys.line("q").then([&] { EXPECT_EQ(e.t.row(3), "Choose the protein standard to edit:"); });
  e.t.keys.key("q").then([&] { EXPECT_EQ(e.t.row(5), "Select Dietary Standard to edit:"); });
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_FALSE(standardExists(e.t.drives, 1));
}

TEST(ProteinMenu, QInTheRightColumnReturnsToTheProteinMenu) {
  EditorTest e(20);
  e.t.keys.key("1").key("\r").key("2").key("\r");
  // Blank lines pass N01 to N16 by and leave the prompt at N17, the top of the right column.
  for (int k = 1; k <= 16; ++k) e.t.keys.line("");
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(3), "< HIGH QUALITY PROTEIN VALUES >");
    EXPECT_EQ(e.t.screen().row(), 5);  // nutrient 17, right column
    EXPECT_EQ(e.t.screen().col(), 63);
    EXPECT_EQ(e.t.screen().text(5, 50, 9), "N17...(G)");
  });
  e.t.keys.line("Q").then([&] { EXPECT_EQ(e.t.row(3), "Choose the protein standard to edit:"); });
  e.t.keys.key("q");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_FALSE(standardExists(e.t.drives, 1));
}

TEST(ProteinMenu, TheHighSetOpenedAfterTheLowOneStartsFromItsValues) {
  EditorTest e;
  // 1 and RETURN pick the standard, and the second RETURN opens the low set, already selected. The
  // blank line keeps N02 at -1, so the set becomes 10, -1, 2.5.
  e.t.keys.key("1").key("\r").key("\r").line("10").line("").line("2.5");
  e.t.keys.line("n").then(
      [&] { EXPECT_EQ(e.t.row(23), "Store this data (Y/N,Q to quit)    < H > ->"); });
  e.t.keys.line("y").key("2").key("\r").then([&] {
    EXPECT_EQ(e.t.row(3), "< HIGH QUALITY PROTEIN VALUES >");
    EXPECT_EQ(e.t.row(5), "         N01...(G)    10");
    EXPECT_EQ(e.t.row(7), "         N03...(G)    2.5");
  });
  // Over the inherited 10, -1, 2.5 the blanks keep the outer two and 12 replaces the -1.
  e.t.keys.line("").line("12").line("");
  // The prompts' help shows the set's heading and values again.
  e.t.keys.line("h").then([&] {
    EXPECT_EQ(e.t.row(5).substr(0, 40), "If you have made a mistake entering a nu");
    EXPECT_EQ(e.t.row(6), "data for this protein group.");
  });
  e.t.keys.key("\r").then([&] {
    EXPECT_EQ(e.t.row(3), "< HIGH QUALITY PROTEIN VALUES >");
    EXPECT_EQ(e.t.row(6), "         N02...(G)    12");
    EXPECT_EQ(e.t.row(23), "Re-enter data? (Y/N,Q to quit)    < H > ->");
  });
  e.t.keys.line("n").line("H").then(
      [&] { EXPECT_EQ(e.t.row(5).substr(0, 40), "If you press Y, the data you have entere"); });
  e.t.keys.key("\r").line("y").key("q");
  e.quitFromStandardsMenu();
  EXPECT_EQ(e.run(), "UTILMENU");

  StandardHeader h = readStandardHeader(e.t.drives, 1);
  EXPECT_EQ(h.number, 1);
  EXPECT_EQ(h.name, "U.S.RDA");
  SubgroupValues low = readSubgroup(e.t.drives, 1, kLowProteinRecord);
  SubgroupValues high = readSubgroup(e.t.drives, 1, kHighProteinRecord);
  EXPECT_EQ(low.values[0], 10.0f);
  // A value left blank is stored as the -1 it started with.
  EXPECT_EQ(low.values[1], -1.0f);
  EXPECT_EQ(low.values[2], 2.5f);
  EXPECT_EQ(high.values[0], 10.0f);
  EXPECT_EQ(high.values[1], 12.0f);
  EXPECT_EQ(high.values[2], 2.5f);
}

TEST(ProteinMenu, DroppedSetsStoreNothing) {
  struct Case {
    std::string name;
    std::vector<std::string> answers;
  } cases[] = {{"Q at re-enter", {"q"}}, {"N at store", {"n", "n"}}, {"Q at store", {"n", "Q"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorTest e;
    e.t.keys.key("1").key("\r").key("\r").line("1").line("2").line("3");
    // In the two-answer cases the n at the re-enter prompt only moves on to the store prompt,
    // where the second answer drops the set.
    for (const std::string& a : c.answers) e.t.keys.line(a);
    e.t.keys.then([&] { EXPECT_EQ(e.t.row(3), "Choose the protein standard to edit:"); });
    e.t.keys.key("q");
    e.quitFromStandardsMenu();
    EXPECT_EQ(e.run(), "UTILMENU");
    EXPECT_FALSE(standardExists(e.t.drives, 1));
  }
}

}  // namespace
}  // namespace tov2::stdedit
