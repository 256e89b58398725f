/*
 * Drives the correction screen by key scripts and checks both the screen and the shared analysis
 * list. Each test passes in foods whose k-th code is 500 + k, then presses Q on the category menu,
 * which opens the corrections because the count is not 0. Checks queued with then run between
 * keys; those after run see the list as it was left. Food line k stands on screen row k + 2.
 */
#include <gtest/gtest.h>

#include "foodfind/search_test_support.h"
#include "formats/food_details.h"

namespace tov2::foodfind {
namespace {

// The code shown on correction line k.
std::string codeOnLine(SearchTest& s, int k) { return s.t.screen().text(k + 2, 42, 5); }

TEST(CorrectionScreen, TwoPagesOfTwentyAndTheHandBack) {
  SearchTest s;
  s.passIn(25);
  s.t.keys.key("q").then([&] {
    EXPECT_EQ(s.t.row(2), placed({{65, "List page - 1"}}));
    EXPECT_EQ(codeOnLine(s, 20), " 520 ");
    EXPECT_EQ(s.t.row(23), " < More >");
    EXPECT_EQ(s.t.row(25),
              " N-Next pg  P-Prev pg  A-Add  D-Delete  C-Change  \x18-up  \x19-dn  "
              "Q-Continue < H >");
  });
  s.t.keys.key("n").then([&] {
    EXPECT_EQ(s.t.row(2), placed({{2, "< More >"}, {65, "List page - 2"}}));
    EXPECT_EQ(codeOnLine(s, 1), " 521 ");
    EXPECT_EQ(codeOnLine(s, 5), " 525 ");
    // 25 foods leave 5 lines on page 2, so row 8, the place of a sixth line, must be blank after
    // the redraw.
    EXPECT_EQ(s.t.row(8), "");
    EXPECT_EQ(s.t.row(23), "");
  });
  s.t.keys.key(key::kDown).key(key::kDown).then([&] {
    EXPECT_EQ(s.t.screen().cell(5, 1).ch, 0xB0);
  });
  s.t.keys.key("N").then([&] {
    EXPECT_EQ(s.t.screen().cell(3, 1).ch, 0xB0);
    EXPECT_EQ(s.t.screen().cell(5, 1).ch, ' ');
  });
  // Down stops at the last food of the page.
  s.key("p").down(25).then([&] {
    EXPECT_EQ(codeOnLine(s, 1), " 501 ");
    EXPECT_EQ(s.t.screen().cell(22, 1).ch, 0xB0);
  });
  s.t.keys.key("P").then([&] { EXPECT_EQ(s.t.screen().cell(22, 1).ch, 0xB0); });
  // No key is read after the hand-back: the script ends with Q.
  s.t.keys.key("Q");
  s.t.shared.modeCode = 0;
  EXPECT_EQ(s.run(), "ANALYSIS");
  EXPECT_EQ(s.t.row(5), "< NAME SEARCH FUNCTION COMPLETED -- CONTINUING WITH ANALYSIS PROCESS >");
  EXPECT_EQ(s.t.shared.modeCode, -99);
  EXPECT_EQ(s.count(), 25);
  EXPECT_EQ(s.code(25), 525);
  EXPECT_EQ(s.servings(25), 1.5f);
}

TEST(CorrectionScreen, NextPageWithTwelveFoodsChangesNothing) {
  SearchTest s;
  s.passIn(12);
  std::string before;
  s.key("q").down(3).then([&] { before = s.t.screen().rowText(6); });
  s.t.keys.key("n").then([&] {
    EXPECT_EQ(s.t.screen().rowText(6), before);
    EXPECT_EQ(s.t.screen().cell(6, 1).ch, 0xB0);
    EXPECT_EQ(s.t.row(2), placed({{65, "List page - 1"}}));
  });
  s.run();
}

TEST(CorrectionScreen, DeleteMovesTheFoodsAfterItUp) {
  struct Case {
    int foods;
    int deleted;
    std::string firstLineAfter;  // code on line 1 of the page shown afterwards
    int pageAfter;
  } cases[] = {
      {21, 21, " 501 ", 1}, {25, 5, " 501 ", 1}, {25, 21, " 522 ", 2}, {25, 25, " 501 ", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.deleted) + " of " + std::to_string(c.foods));
    SearchTest s;
    s.passIn(c.foods);
    // The mark on the next food shows that meal codes move up together with the food codes.
    s.t.shared.analysis.mealCodes(c.deleted + 1) = "L";
    s.t.keys.key("Q");
    if (c.deleted > 20) s.t.keys.key("N");
    s.down((c.deleted - 1) % 20);
    s.t.keys.key("d").then([&] {
      EXPECT_EQ(s.t.row(2), c.pageAfter == 1 ? placed({{65, "List page - 1"}})
                                             : placed({{2, "< More >"}, {65, "List page - 2"}}));
      EXPECT_EQ(codeOnLine(s, 1), c.firstLineAfter);
      EXPECT_EQ(s.t.screen().cell(3, 1).ch, 0xB0);
    });
    s.run();
    ASSERT_EQ(s.count(), c.foods - 1);
    for (int i = 1; i < c.foods; ++i) {
      // With 5 of 25 deleted, place 4 keeps 504, place 5 holds 506 and place 24 holds 525.
      EXPECT_EQ(s.code(i), 500 + (i < c.deleted ? i : i + 1)) << "food " << i;
    }
    if (c.deleted < c.foods) {
      EXPECT_EQ(s.meal(c.deleted), "L");
    }
  }
}

TEST(CorrectionScreen, DeletingTheOnlyFoodForcesAReturnToTheCategories) {
  SearchTest s;
  s.passIn(1);
  s.t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 1000);
    EXPECT_EQ(s.t.row(5), " ** NO FOODS REMAIN SELECTED -- Forced return to selection process **");
  };
  s.t.keys.key("q").key("D").then(
      [&] { EXPECT_EQ(s.t.screen().text(24, 2, 22), "RETURN-Select category"); });
  // Q now finds a count of 0 and leads to the no-food screen instead of the corrections.
  s.t.keys.key("Q").then([&] { EXPECT_EQ(s.t.row(5), "NO FOOD ITEMS HAVE BEEN SELECTED"); });
  s.run();
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.t.clock.steps(), 1000);
}

// Zero, Q (no withdrawing here) and negative servings are asked again.
TEST(CorrectionScreen, ChangeAsksServingsUntilAnAmountThenTheMealCode) {
  SearchTest s;
  s.passIn(3);
  s.key("q").down(1).key("c");
  s.t.keys.line("0").line("Q").line("-1").then([&] {
    EXPECT_EQ(s.shown(6, 23, "\xBA Number of servings ->"), "\xBA Number of servings ->");
    EXPECT_EQ(s.t.row(24).substr(11),
              "AN AMOUNT IS A NUMBER ABOVE 0: SERVINGS (1.5) OR GRAMS (150 G)");
  });
  s.t.keys.line("2.5").then([&] {
    // The line is redrawn before the meal code is asked, so the new servings stand beside the old
    // code B.
    EXPECT_EQ(s.t.row(4), placed({{1, "\xB0"}, {42, " 502"}, {50, "  ( 2.5 )"}, {75, "B"}}));
  });
  s.t.keys.key("s").then([&] {
    EXPECT_EQ(s.t.row(4), placed({{1, "\xB0"}, {42, " 502"}, {50, "  ( 2.5 )"}, {75, "S"}}));
    EXPECT_EQ(s.t.row(6), "");  // the box under the last line is gone
  });
  s.run();
  EXPECT_EQ(s.servings(2), 2.5f);
  EXPECT_EQ(s.meal(2), "S");
}

TEST(CorrectionScreen, ChangeTakesGramsByTheServingWeight) {
  SearchTest s;
  s.passIn(2);
  // One serving of food 502 weighs 50 grams, so the 125 grams typed below become 125 / 50 = 2.5
  // servings.
  writeFoodDetails(s.t.drives, {{502, {50.0f, ""}}});
  s.key("q").down(1).key("c");
  s.t.keys.line("1 cup").then(
      [&] { EXPECT_EQ(s.t.row(24).substr(11), "GRAMS ARE THE ONE UNIT OF AN AMOUNT: 150 G"); });
  s.t.keys.line("125G").key("s").then([&] { EXPECT_EQ(s.t.row(24), ""); });
  s.run();
  EXPECT_EQ(s.servings(2), 2.5f);
  EXPECT_EQ(s.meal(2), "S");
}

TEST(CorrectionScreen, AddReturnsToTheCategoriesUnlessTheListIsFull) {
  SearchTest full;
  full.passIn(40);
  full.t.clock.onPause = [&](int) {
    EXPECT_EQ(full.shown(23, 20, "* MAXIMUM FOODS ENTERED - NO ADD POSSIBLE *"),
              "* MAXIMUM FOODS ENTERED - NO ADD POSSIBLE *");
  };
  // The refusal is wiped from column 20 on, so the More mark at the left of row 23 must survive
  // it.
  full.t.keys.key("q").key("a").then([&] { EXPECT_EQ(full.t.row(23), " < More >"); });
  full.run();
  EXPECT_EQ(full.t.clock.steps(), 500);

  SearchTest s;
  s.passIn(2);
  s.category("BEVERAGE", numberedFoods(1, "COCOA", 700));
  s.t.keys.key("q").key("A");
  s.chooseCategory(1).search("").choose("1", "S");
  s.t.keys.key("q").line("q").key("q").then([&] {
    EXPECT_EQ(codeOnLine(s, 2), " 502 ");
    // The added food takes place 3, after the two passed in, and shows a name because it was
    // chosen here.
    EXPECT_EQ(s.t.row(5), placed({{4, "COCOA 1"}, {42, " 701"}, {50, "1 CUP  ( 1 )"}, {75, "S"}}));
  });
  s.run();
}

TEST(CorrectionScreen, OpensOnPageOneAfterAnAdd) {
  SearchTest s;
  s.passIn(21);
  // The screen is left from page 2; run starts with a fresh cursor, so that offset of 20 does not
  // carry over.
  s.key("q").key("n").key("a").key("q").then([&] {
    EXPECT_EQ(s.t.row(2), placed({{65, "List page - 1"}}));
    EXPECT_EQ(codeOnLine(s, 1), " 501 ");
  });
  s.run();
}

TEST(CorrectionScreen, HelpComesBackToPageOne) {
  SearchTest s;
  s.passIn(21);
  s.t.keys.key("q").key("n").key("h").then([&] {
    EXPECT_EQ(s.t.row(1), " TOV2 Version 4.0" + std::string(35, ' ') + "Food Name Search Function");
    EXPECT_EQ(s.t.screen().text(25, 2, 10), "N-Next pg ");
    EXPECT_EQ(s.t.screen().text(3, 1, 20), "This display is used");
    EXPECT_EQ(s.t.row(21), "the analysis process will continue.");
    EXPECT_EQ(s.t.row(24), "< Press RETURN to continue >");
  });
  // Help sets the offset to 0 before the redraw, so page 1 appears although help was opened from
  // page 2.
  s.t.keys.key(key::kEnter).then([&] { EXPECT_EQ(s.t.row(2), placed({{65, "List page - 1"}})); });
  s.run();
}

}  // namespace
}  // namespace tov2::foodfind
