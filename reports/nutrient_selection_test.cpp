/*
 * Runs the selection screen on a test machine with queued keys and checks the flags, the cursor's
 * path and the text and colours drawn. Each test builds a Selection with its nutrient count,
 * queues keys and callbacks, and calls show() last, because show() is what consumes them.
 */
#include "reports/nutrient_selection.h"

#include <gtest/gtest.h>

#include "reports/report_screens.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"

namespace tov2::reports {
namespace {

using tov2::testing::fillAnalysis;
using tov2::testing::TestMachine;

constexpr char kMark = '\xB0';

// The block and the routines are initialised from t, so t has to stay the first member.
struct Selection {
  TestMachine t;
  AnalysisBlock& b = fillAnalysis(t);
  ScreenRoutines routines{t.console, 7, reportsLook()};

  explicit Selection(int nutrients) {
    b.nutrientCount = static_cast<int16_t>(nutrients);
    // Everything starts as not chosen, so a 0 after show() can only come from the keys.
    for (int n = 1; n <= kMaxNutrients; ++n) b.chosenNutrientFlags(n) = 1;
  }
  bool show(NutrientSelection::Mode mode) {
    NutrientSelection screen(t.console, routines, b, mode);
    return screen.show();
  }
  // Whether the cursor mark stands before nutrient n.
  bool markAt(int n) {
    // The cast is needed because a plain char may be signed, and 0xB0 would then compare as a
    // negative number.
    return t.screen()
               .cell(NutrientSelection::rowOf(n), NutrientSelection::nameColumnOf(n) - 1)
               .ch == static_cast<uint8_t>(kMark);
  }
};

TEST(NutrientSelection, ChoosingAndTakingBackWithTheCursorGoingRound) {
  Selection s(3);
  // C chooses nutrient 1 and moves to 2; the two spaces go to 3 and round to 1.
  s.t.keys.key("c").key(" ").key(" ");
  // Past the last nutrient the cursor is back on the first.
  s.t.keys.then([&] {
    EXPECT_TRUE(s.markAt(1));
    EXPECT_FALSE(s.markAt(3));
  });
  // From nutrient 1: d takes 1 back, C chooses 2, a does nothing on 3, and D leaves 3 unchosen and
  // goes round to 1.
  s.t.keys.key("d").key("C").key("a").key("D");
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(1)); });
  s.t.keys.key("c").key(key::kEnter);
  EXPECT_TRUE(s.show(NutrientSelection::Mode::kSequence));
  EXPECT_EQ(s.b.chosenNutrientFlags(1), 0);
  EXPECT_EQ(s.b.chosenNutrientFlags(2), 0);  // chosen, "a" ignored, then moved on
  EXPECT_EQ(s.b.chosenNutrientFlags(3), 1);  // "D" on a nutrient not chosen
  EXPECT_EQ(s.t.row(1), " TOV2         SELECT NUTRIENTS BY WHICH FOOD ITEMS WILL BE SEQUENCE");
  // Chosen names in the highlight colours, the others plain.
  EXPECT_EQ(s.t.screen().cell(4, 15).bg, 7);
  // Row 5 is nutrient 3, as row = n + 2 in the left column.
  EXPECT_EQ(s.t.screen().cell(5, 15).bg, 0);
  // RETURN leaves the mark where it stood.
  EXPECT_EQ(s.t.row(4), "             \xB0PROTEIN");
  EXPECT_EQ(s.t.row(20), "Press SPACE BAR to advance the cursor.");
  EXPECT_EQ(s.t.row(24), "Press RETURN to continue with the analysis.");
}

TEST(NutrientSelection, NothingChosenAnswersNo) {
  Selection s(24);
  s.t.keys.key(" ").key(key::kEnter);
  EXPECT_FALSE(s.show(NutrientSelection::Mode::kSequence));
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(s.b.chosenNutrientFlags(n), 1) << n;
}

TEST(NutrientSelection, TwentyNutrientsFillTheRightColumnFromRowThree) {
  Selection s(20);
  // Sixteen moves from nutrient 1 end on 17, the first of the right column.
  for (int k = 0; k < 16; ++k) s.t.keys.key(" ");
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(17)); });
  s.t.keys.key("c").key(key::kEnter);
  EXPECT_TRUE(s.show(NutrientSelection::Mode::kSequence));
  EXPECT_EQ(s.b.chosenNutrientFlags(17), 0);
  EXPECT_EQ(s.t.screen().text(3, 55, 10), "THIAMIN   ");
  // Nutrient 20 stands on row 20 - 14 = 6, so row 7 must be blank on the right.
  EXPECT_EQ(s.t.screen().text(6, 55, 10), "VITAMIN C ");
  EXPECT_EQ(s.t.screen().text(7, 55, 10), std::string(10, ' '));
  EXPECT_EQ(s.t.screen().text(18, 15, 10), "VITAMIN A ");
}

TEST(NutrientSelection, WeeklyModePassesOverNutrientsWithoutAStandard) {
  Selection s(7);
  // Only 2, 3, 6 and 7 keep a standard, so the cursor goes 2, 3, 6, 7 and back to 2.
  for (int n = 1; n <= 7; ++n) s.b.standardValues(n) = 10;
  s.b.standardValues(1) = -1;
  s.b.standardValues(4) = -1;
  s.b.standardValues(5) = -1;
  // The cursor starts on the first nutrient with a standard.
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(2)); });
  s.t.keys.key(" ");
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(3)); });
  s.t.keys.key(" ");
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(6)); });
  s.t.keys.key(" ").key(" ");
  s.t.keys.then([&] { EXPECT_TRUE(s.markAt(2)); });
  s.t.keys.key(key::kEnter);
  EXPECT_FALSE(s.show(NutrientSelection::Mode::kWeekly));
  EXPECT_EQ(s.t.row(1), " TOV2         SELECT NUTRIENTS FOR WEEKLY PRINTOUT PROCESSING");
  // Their names are shown all the same.
  EXPECT_EQ(s.t.row(6), "              SAT FAT");
}

TEST(NutrientSelection, WeeklyModeWithNoStandardAtAllTakesOnlyReturn) {
  Selection s(3);
  for (int n = 1; n <= 3; ++n) s.b.standardValues(n) = -1;
  // With no nutrient to stand on, c and SPACE are swallowed and the flags stay as they were.
  s.t.keys.key("c").key(" ").key(key::kEnter);
  EXPECT_FALSE(s.show(NutrientSelection::Mode::kWeekly));
  EXPECT_EQ(s.b.chosenNutrientFlags(1), 1);
}

}  // namespace
}  // namespace tov2::reports
