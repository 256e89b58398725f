/*
 * Plays scripted keys against the whole food search and checks the found list on the screen and in
 * the analysis list. Each test sets up a category file, and foods already listed where it needs
 * them, then queues keys with checks between them. Nothing is played until run(), so the checks
 * see the screen as it stands at their place in the key sequence, and what they capture by
 * reference must live until then. Expectations after run() look at the stored foods, the mode code
 * or the pauses.
 */
#include <gtest/gtest.h>

#include "foodfind/search_test_support.h"
#include "formats/food_details.h"

namespace tov2::foodfind {
namespace {

// The box strings in entry_boxes.cpp are private to that file, so these are copies; a change to
// the box there must be made here too. Each is 32 characters wide and fills columns 23 to 54.
const std::string kBoxTop = "\xC9" + std::string(30, '\xCD') + "\xBB";
const std::string kServingsLine = "\xBA Number of servings ->        \xBA";
const std::string kMealLine = "\xBA Meal code (press B,L,D,or S) \xBA";
const std::string kBoxBottom = "\xC8" + std::string(30, '\xCD') + "\xBC";

// The row of the cursor mark on rows 3 to 22 (0 when none or several).
int markRow(SearchTest& s) {
  int found = 0;
  for (int row = 3; row <= 22; ++row) {
    if (s.t.screen().cell(row, 1).ch == 0xB0) {
      // A second mark gives 0 as well, so a mark left behind by a cursor move fails the check just
      // as a missing one does.
      if (found) return 0;
      found = row;
    }
  }
  return found;
}

// The 45 foods make pages of 20, 20 and 5. Line k stands on row k + 2, so a full page ends on row
// 22 and its "More" note falls on row 23.
TEST(FoundList, PagesOfTwentyAndACursorThatStaysOnThePage) {
  SearchTest s;
  s.category("BEVERAGE", numberedFoods(45));
  s.chooseCategory(1).search("");
  // P on the first page changes nothing, as the page offset is below 20.
  s.t.keys.key("p").then([&] {
    EXPECT_EQ(s.t.row(2),
              std::string(34, ' ') + "Foods located - 45" + std::string(12, ' ') + "List page - 1");
    EXPECT_EQ(s.t.row(3), placed({{1, "\xB0"}, {5, "FOOD 1"}, {42, "1 CUP"}, {56, " 1"}}));
    EXPECT_EQ(s.t.row(23), " < More >");
    EXPECT_EQ(s.t.row(25),
              " N-Next pg   P-Previous pg   C-Choose   D-Delete    \x18-up   "
              "\x19-down  Q-Continue");
    EXPECT_EQ(markRow(s), 3);
  });
  s.t.keys.key(key::kDown).key("n").then([&] {
    EXPECT_EQ(s.t.screen().text(2, 1, 10), " < More > ");
    EXPECT_EQ(s.shown(3, 4, " FOOD 21 "), " FOOD 21 ");
    EXPECT_EQ(s.t.row(23), " < More >");
    EXPECT_EQ(markRow(s), 3);
  });
  s.t.keys.key("N");
  s.down(6).then([&] {
    EXPECT_EQ(s.shown(2, 65, "List page - 3 "), "List page - 3 ");
    EXPECT_EQ(s.shown(7, 4, " FOOD 45 "), " FOOD 45 ");
    EXPECT_EQ(s.t.row(8), "");
    EXPECT_EQ(s.t.row(23), "");
    EXPECT_EQ(markRow(s), 7);
  });
  // There is no page after offset 40 (60 is not below 45), so the list is not redrawn and the
  // cursor keeps its line.
  s.t.keys.key("n").then([&] { EXPECT_EQ(markRow(s), 7); });
  s.t.keys.key(key::kUp).key("P").then([&] {
    EXPECT_EQ(s.shown(3, 4, " FOOD 21 "), " FOOD 21 ");
    EXPECT_EQ(markRow(s), 3);
  });
  s.run();
}

// The 12 foods passed in carry codes from 501 on, so code 512 at place 12 shows that they were
// left alone. The new foods must follow at 13 and 14 in found-list order.
TEST(FoundList, ChosenFoodsAreStoredAfterThoseAlreadyInTheList) {
  SearchTest s;
  s.passIn(12);
  s.category("DAIRY", {{"WHOLE MILK", "1 CUP", 10},
                       {"SKIM MILK", "1 CUP", 11},
                       {"BUTTERMILK", "1 CUP", 12},
                       {"CHOCOLATE MILK", "8 OZ", 13}});
  s.chooseCategory(10).search("milk");
  // Q withdraws the choice and asks no meal code.
  s.choose("Q", "").then([&] {
    // Choosing marks the line with 1 serving before the box opens; withdrawing sets it back to 0,
    // and the background with it. Column 5 is the first letter of the name.
    EXPECT_EQ(s.t.screen().cell(3, 5).bg, 0);
    EXPECT_EQ(s.t.row(5), placed({{5, "BUTTERMILK"}, {42, "1 CUP"}, {56, " 12"}}));
  });
  // The same line chosen twice keeps the last servings and meal code.
  s.down(1).choose("2", "l").then([&] {
    EXPECT_EQ(s.t.screen().cell(4, 5).bg, 7);
    EXPECT_EQ(s.shown(4, 62, "Srvs - 2      "), "Srvs - 2      ");
    EXPECT_EQ(s.shown(4, 77, "L "), "L ");
  });
  // Still on SKIM MILK: .5 and D replace the 2 and L, and the food is stored once.
  s.choose(".5", "D");
  // Negative servings are no amount: asked again, then Q withdraws the choice.
  s.down(1).t.keys.key("C").line("-1").line("Q").then([&] {
    EXPECT_EQ(s.t.screen().cell(5, 5).bg, 0);
    EXPECT_EQ(s.shown(5, 62, std::string(18, ' ')), std::string(18, ' '));
  });
  // RETURN at the meal box gives an empty meal code, yet the food is stored.
  s.down(1).choose("3", "\r");
  s.t.keys.key("q").then([&] {
    EXPECT_EQ(s.count(), 14);
    EXPECT_EQ(s.t.row(5), "Enter a food name:");
  });
  // Q at the name prompt and again at the next screen leads to the corrections, where food 13
  // stands on row 15.
  s.t.keys.line("Q").key("Q").then([&] {
    EXPECT_EQ(s.t.row(15),
              placed({{4, "SKIM MILK"}, {42, " 11"}, {50, "1 CUP  ( .5 )"}, {75, "D"}}));
    EXPECT_EQ(s.shown(16, 4, "CHOCOLATE MILK"), "CHOCOLATE MILK");
  });
  s.t.keys.key("q");
  EXPECT_EQ(s.run(), "ANALYSIS");
  EXPECT_EQ(s.t.shared.modeCode, -99);
  ASSERT_EQ(s.count(), 14);
  EXPECT_EQ(s.code(12), 512);
  EXPECT_EQ(s.code(13), 11);
  EXPECT_EQ(s.servings(13), .5f);
  EXPECT_EQ(s.meal(13), "D");
  EXPECT_EQ(s.code(14), 13);
  EXPECT_EQ(s.servings(14), 3);
  EXPECT_EQ(s.meal(14), "");
}

// With 37 foods in, three places are left. Each choice takes one: 40 - 37 - 1 = 2 brings the first
// warning, and the third choice ends the list by itself.
TEST(FoundList, TheLastPlacesAreCountedDownToTheMaximum) {
  SearchTest s;
  s.passIn(37);
  s.category("BEVERAGE", numberedFoods(5));
  s.chooseCategory(1).search("").choose("1", "B").then([&] {
    EXPECT_EQ(s.t.row(24),
              std::string(11, ' ') + "** WARNING - 2 ITEMS REMAIN TO MAXIMUM OF 40 **");
    EXPECT_EQ(s.t.screen().cell(24, 12).bg, 7);
  });
  s.down(1).choose("1", "B").then(
      [&] { EXPECT_EQ(s.shown(24, 12, "** WARNING - 1 ITEMS"), "** WARNING - 1 ITEMS"); });
  // The message can be checked only during the pause, because storing the foods clears the screen
  // right after it.
  s.t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(s.t.row(24),
              std::string(11, ' ') + "** MAXIMUM OF 40 ITEMS REACHED - INPUT TERMINATED **");
  };
  s.down(2).choose("4", "S").then([&] {
    EXPECT_EQ(s.t.screen().text(1, 2, 30), "TOV2 Food Selection Correction");
    EXPECT_EQ(s.shown(2, 65, "List page - 1 "), "List page - 1 ");
  });
  s.run();
  EXPECT_EQ(s.t.clock.steps(), 500);
  ASSERT_EQ(s.count(), 40);
  EXPECT_EQ(s.code(38), 1);
  EXPECT_EQ(s.code(39), 2);
  EXPECT_EQ(s.code(40), 4);
  EXPECT_EQ(s.servings(40), 4);
}

TEST(FoundList, AFullListRefusesEveryChoice) {
  SearchTest s;
  s.passIn(40);
  s.category("BEVERAGE", numberedFoods(2));
  s.t.clock.onPause = [&](int) {
    EXPECT_EQ(s.shown(24, 12, "* MAXIMUM FOODS ENTERED - NO CHOICE POSSIBLE *"),
              "* MAXIMUM FOODS ENTERED - NO CHOICE POSSIBLE *");
  };
  s.chooseCategory(1).search("");
  s.t.keys.key("c").then([&] {
    EXPECT_EQ(s.t.row(24), "");
    EXPECT_EQ(s.t.row(4), placed({{5, "FOOD 2"}, {42, "1 CUP"}, {56, " 2"}}));
  });
  // Nothing is marked, but the list already holds 40 foods, so Q goes to the corrections instead
  // of the name prompt.
  s.t.keys.key("Q").then(
      [&] { EXPECT_EQ(s.t.screen().text(1, 2, 30), "TOV2 Food Selection Correction"); });
  s.run();
  EXPECT_EQ(s.t.clock.steps(), 500);
  EXPECT_EQ(s.count(), 40);
  EXPECT_EQ(s.code(40), 540);
}

// The boxes stand below a line of the upper part of the page and above a line
// of the lower part; afterwards the lines they covered are drawn again and
// box rows below the last line are blanked.
TEST(FoundList, EntryBoxesBesideTheLineAndTheRepaintAfter) {
  struct Case {
    int foods;
    int line;
    int boxRow;
  } cases[] = {{20, 1, 4}, {20, 12, 15}, {20, 13, 12}, {20, 20, 19}, {2, 1, 4}, {14, 12, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.foods) + " foods, line " + std::to_string(c.line));
    SearchTest s;
    s.category("BEVERAGE", numberedFoods(c.foods));
    s.chooseCategory(1).search("").down(c.line - 1);
    std::string before[3];
    // The rows are saved when the keys have brought the cursor to the line, just before the box
    // covers them.
    s.t.keys.then([&] {
      for (int r = 0; r < 3; ++r) before[r] = s.t.screen().rowText(c.boxRow + r);
    });
    s.t.keys.key("C").then([&] {
      EXPECT_EQ(s.shown(c.boxRow, 23, kBoxTop), kBoxTop);
      EXPECT_EQ(s.shown(c.boxRow + 1, 23, kServingsLine), kServingsLine);
      EXPECT_EQ(s.shown(c.boxRow + 2, 23, kBoxBottom), kBoxBottom);
      EXPECT_EQ(s.t.screen().cell(c.line + 2, 5).bg, 7);  // marked while the box is open
    });
    s.t.keys.line("2").then([&] { EXPECT_EQ(s.shown(c.boxRow + 1, 23, kMealLine), kMealLine); });
    s.t.keys.key("b").then([&] {
      for (int r = 0; r < 3; ++r) {
        int row = c.boxRow + r;
        if (row != c.line + 2) {
          EXPECT_EQ(s.t.screen().rowText(row), before[r]) << "row " << row;
        }
      }
    });
    s.run();
  }
}

TEST(FoundList, TheServingsFieldTakesSixCharactersKeyByKey) {
  SearchTest s;
  s.category("BEVERAGE", numberedFoods(1));
  s.chooseCategory(1).search("");
  // The seventh digit is dropped at the limit of six, and the arrow is ignored. The cursor waits
  // at column 46, the start of the field, not behind the text.
  s.t.keys.key("C").type("1234567").key(key::kUp).then([&] {
    EXPECT_EQ(s.t.screen().text(5, 46, 9), "123456  \xBA");
    EXPECT_EQ(s.t.screen().col(), 46);
  });
  s.t.keys.key("\b").key("\b").key("\b").then(
      [&] { EXPECT_EQ(s.t.screen().text(5, 46, 9), "123     \xBA"); });
  // Control-Q ends the entry with what is typed so far; an empty or zero
  // entry is asked again.
  s.t.keys.key("\b").key("\b").key("\b").key("\b").key(std::string(1, key::kCtrlQ)).then([&] {
    EXPECT_EQ(s.shown(5, 23, kServingsLine), kServingsLine);
  });
  s.t.keys.line("0").line("abc").type("12").key(std::string(1, key::kCtrlQ)).then([&] {
    EXPECT_EQ(s.shown(5, 23, kMealLine), kMealLine);
  });
  // The meal box ignores x and the arrow and waits for one of its letters or RETURN.
  s.t.keys.key("x").key(key::kDown).key("L").then([&] {
    EXPECT_EQ(s.shown(3, 62, "Srvs - 12      L "), "Srvs - 12      L ");
  });
  s.run();
}

// Grams as the food list takes them, by the food's serving weight; an
// amount that cannot be read is asked again with its reason, never taken
// as servings.
TEST(FoundList, ServingsOrGramsAndAnAmountNotReadIsAskedAgain) {
  SearchTest s;
  // Only food 10 gets a serving weight, 200 grams, so 150 g becomes 150 / 200 = .75 servings; for
  // food 11 grams must be refused.
  writeFoodDetails(s.t.drives, {{10, {200.0f, ""}}});
  s.category("DAIRY", {{"WHOLE MILK", "1 CUP", 10}, {"SKIM MILK", "1 CUP", 11}});
  s.chooseCategory(10).search("milk");
  s.choose("150 g", "B").down(1);
  const std::string reasonAt24 = std::string(11, ' ');
  s.t.keys.key("C").line("150 g").then([&] {
    EXPECT_EQ(s.t.row(24),
              reasonAt24 + "THE SERVING WEIGHT OF THIS FOOD IS NOT KNOWN: TYPE SERVINGS");
    EXPECT_EQ(s.shown(6, 23, kServingsLine), kServingsLine);  // asked again
  });
  s.t.keys.line("2x").then(
      [&] { EXPECT_EQ(s.t.row(24), reasonAt24 + "GRAMS ARE THE ONE UNIT OF AN AMOUNT: 150 G"); });
  // Taking a valid amount also removes the reason from row 24.
  s.t.keys.line("2").key("L").then([&] { EXPECT_EQ(s.t.row(24), ""); });
  s.t.keys.key("q").line("Q").key("Q").key("q");
  EXPECT_EQ(s.run(), "ANALYSIS");
  ASSERT_EQ(s.count(), 2);
  EXPECT_EQ(s.code(1), 10);
  EXPECT_EQ(s.servings(1), .75f);
  EXPECT_EQ(s.code(2), 11);
  EXPECT_EQ(s.servings(2), 2);
  EXPECT_EQ(s.meal(2), "L");
}

TEST(FoundList, DeleteUnmarksTheLine) {
  SearchTest s;
  s.passIn(2);
  s.category("BEVERAGE", numberedFoods(2));
  s.chooseCategory(1).search("").choose("2", "B");
  s.t.keys.key("d").then([&] {
    EXPECT_EQ(s.t.screen().cell(3, 5).bg, 0);
    EXPECT_EQ(s.shown(3, 62, std::string(18, ' ')), std::string(18, ' '));
  });
  s.down(1);
  // D on a line that was never marked changes nothing, and Q then stores no food, so the count
  // stays at the 2 passed in.
  s.t.keys.key("D").key("q");
  s.run();
  EXPECT_EQ(s.count(), 2);
}

}  // namespace
}  // namespace tov2::foodfind
