/*
 * Plays key scripts against the category menu and the screens reached from it. Spare names,
 * category files and passed-in foods are set up first, keys and checks are queued on s.t.keys, and
 * run() then plays them in order. The highlight is followed by its background colour on the
 * screen, with place() giving the position to look at for each category.
 */
#include <gtest/gtest.h>

#include "foodfind/search_test_support.h"

namespace tov2::foodfind {
namespace {

// Row and column of category k in the menu.
std::pair<int, int> place(int k) { return k <= 16 ? std::pair{k + 2, 10} : std::pair{k - 14, 50}; }

// The category drawn in the highlight colours (0 when none or several).
int highlighted(SearchTest& s, int background = 7) {
  int found = 0;
  for (int k = 1; k <= kCategories; ++k) {
    // Categories 1 to 16 stand on rows 3 to 18 at column 10, and 17 to 32 on the same rows at
    // column 50; 28, for example, is on row 14.
    auto [row, col] = place(k);
    if (s.t.screen().cell(row, col).bg == background) {
      // A second match gives 0, so a highlight that was not cleared fails the check too: with 1
      // and 2 both lit, a test expecting 2 gets 0.
      if (found) return 0;
      found = k;
    }
  }
  return found;
}

TEST(CategoryMenu, DrawsTheCategoriesInTwoColumnsWithTheBar) {
  SearchTest s;
  s.t.keys.then([&] {
    EXPECT_EQ(s.t.row(1), " TOV2 Version 4.0" + std::string(35, ' ') + "Food Name Search Function");
    EXPECT_EQ(s.t.screen().cell(1, 80).bg, 7);  // a band of 80 blanks
    // Nine blanks bring the first name field to column 10; its 15 characters and 25 more blanks
    // bring the second to column 50.
    EXPECT_EQ(s.t.row(3),
              std::string(9, ' ') + " BEVERAGES     " + std::string(25, ' ') + " GRAINS");
    EXPECT_EQ(s.t.screen().text(18, 10, 15), " FRUITS        ");
    EXPECT_EQ(s.t.screen().text(13, 50, 15), " VEGETABLES    ");
    EXPECT_EQ(s.t.screen().text(18, 50, 15), " < spare >     ");
    EXPECT_EQ(s.t.row(24),
              " RETURN-Select category   \x18-Cursor up   \x19-Cursor down   "
              "Q-Corrections   < H >");
    EXPECT_EQ(s.t.screen().cell(24, 2).bg, 7);
    EXPECT_EQ(highlighted(s), 1);
    EXPECT_EQ(s.t.screen().row(), 3);
    EXPECT_EQ(s.t.screen().col(), 10);
  });
  s.run();
}

TEST(CategoryMenu, ArrowsWrapAroundAndHelpPutsTheHighlightBackOnOne) {
  // With 11 passed in, the highlight has background 4 instead of the default 7, hence the second
  // argument to highlighted below.
  SearchTest s(11);
  s.t.keys.key(key::kUp).then([&] { EXPECT_EQ(highlighted(s, 4), 32); });
  s.t.keys.key(key::kDown).then([&] { EXPECT_EQ(highlighted(s, 4), 1); });
  // Only the down arrow moves the highlight, from 1 to 2; the other two keys leave it there.
  s.t.keys.key(key::kDown).key(key::extended(77)).key("x").then([&] {
    EXPECT_EQ(highlighted(s, 4), 2);
    EXPECT_EQ(s.t.screen().cell(4, 10).fg, 14);
  });
  s.t.keys.key("h").then([&] {
    EXPECT_EQ(s.t.screen().text(5, 1, 20), "To use this display,");
    EXPECT_EQ(s.t.row(8), "to confirm your selection.");
    EXPECT_EQ(s.t.row(14),
              "will have an opportunity to check and correct your selections "
              "before proceeding");
    EXPECT_EQ(s.t.row(15), "with the analysis process.");
    EXPECT_EQ(s.t.row(24), "< Press RETURN to continue >");
  });
  // x does not close the help page, RETURN does. The highlight stood on 2 before the help, so 1
  // shows that the menu was drawn afresh.
  s.t.keys.key("x").key(key::kEnter).then([&] { EXPECT_EQ(highlighted(s, 4), 1); });
  s.run();
}

TEST(CategoryMenu, UnnamedSparesCannotBeChosenNamedOnesCan) {
  SearchTest s;
  // The two names go to the first spares, categories 28 and 29, which leaves 30 to 32 unnamed.
  writeSpareNames(s.t.drives, {"MY RECIPES", "SNACKS"});
  s.category("SPARE1", numberedFoods(1, "PIZZA"));
  // Category 30 is still unnamed: RETURN there does nothing.
  s.t.keys.key(key::kUp).key(key::kUp).key(key::kUp).key(key::kEnter).then([&] {
    EXPECT_EQ(highlighted(s), 30);
    EXPECT_EQ(s.t.screen().text(15, 50, 15), " SNACKS        ");
    EXPECT_EQ(s.t.screen().text(16, 50, 15), " < spare >     ");
  });
  // Two more steps up lead from 30 to 28, whose file is SPARE1 although the title shows the name
  // given to it. The empty line then lists its foods.
  s.t.keys.key(key::kUp).key(key::kUp).key(key::kEnter).line("").then([&] {
    EXPECT_EQ(s.t.row(1), " Category name:  MY RECIPES");
    EXPECT_EQ(s.t.screen().text(3, 4, 8), " PIZZA 1");
  });
  s.run();
}

TEST(CategoryMenu, QuitWithNoFoodOffersResumeOrAbort) {
  SearchTest s;
  s.t.keys.key("q").then([&] {
    EXPECT_EQ(s.t.row(5), "NO FOOD ITEMS HAVE BEEN SELECTED");
    EXPECT_EQ(s.t.row(6), "");
    EXPECT_EQ(s.t.row(7), "Press R to resume food item selection");
    EXPECT_EQ(s.t.row(8), "Press Q to abort analysis");
    EXPECT_EQ(s.t.screen().bells(), 1u);
  });
  // RETURN is ignored on the no-food screen; only R or Q leaves it.
  s.t.keys.key(key::kEnter).key("r").then([&] { EXPECT_EQ(highlighted(s), 1); });
  // The first Q leaves the menu for the no-food screen, the second aborts there.
  s.t.keys.key("Q").key("Q");
  s.t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(s.t.row(5), "** ANALYSIS ABORTED **");
  };
  EXPECT_EQ(s.run(), "START");
  EXPECT_EQ(s.t.clock.steps(), 500);
  EXPECT_EQ(s.t.shared.modeCode, 3);
}

TEST(CategoryMenu, QuitWithFoodsPassedInGoesToTheCorrections) {
  SearchTest s;
  s.passIn(3);
  s.t.keys.key("Q").then([&] {
    EXPECT_EQ(s.t.row(1),
              " TOV2 Food Selection Correction           Code   Portion  (Servings)"
              "     Meal");
    // Foods passed in carry no name or serving size, so only the cursor mark stands before the
    // code.
    EXPECT_EQ(s.t.row(3), placed({{1, "\xB0"}, {42, " 501"}, {50, "  ( 1.5 )"}, {75, "B"}}));
    EXPECT_EQ(s.t.screen().text(5, 42, 5), " 503 ");
    EXPECT_EQ(s.t.row(6), "");
  });
  s.run();
}

TEST(CategoryMenu, ACategoryFileThatCannotBeReadIsReported) {
  SearchTest s;
  // The third line of a food must be a number, so TWELVE makes the reading fail.
  s.t.drives.rewrite("BREADS", "RYE\r\n1 SLICE\r\nTWELVE\r\n");
  s.chooseCategory(2);
  s.t.keys.then([&] {
    EXPECT_EQ(s.t.row(7), "** BAD DATA IN BREADS - NOT A NUMBER **");
    EXPECT_EQ(s.t.row(24), "< Press RETURN to continue >");
  });
  // The menu comes back with the highlight on 1, although category 2 had been chosen.
  s.t.keys.key(key::kEnter).then([&] { EXPECT_EQ(highlighted(s), 1); });
  s.run();
}

}  // namespace
}  // namespace tov2::foodfind
