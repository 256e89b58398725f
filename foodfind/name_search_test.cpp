#include <gtest/gtest.h>

#include "foodfind/search_test_support.h"
#include "formats/numbers.h"

namespace tov2::foodfind {
namespace {

const std::string kMoreFoods = "* MORE FOODS ARE IN THIS CATEGORY *";

// A category file of `total` foods searched pass by pass: RETURN lists all
// the loaded foods, Q stores nothing, Q leaves the prompt and Y asks for the
// next pass. Checks each pass's first food, count and "more foods" notice.
TEST(NameSearch, LargeFilesAreSearchedInPassesOf200) {
  struct Case {
    int total;
    std::vector<int> passSizes;
  } cases[] = {{200, {200}}, {201, {200, 1}}, {450, {200, 200, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    SearchTest s;
    s.category("BEVERAGE", numberedFoods(c.total));
    s.chooseCategory(1);
    int first = 1;
    for (size_t pass = 0; pass < c.passSizes.size(); ++pass) {
      int size = c.passSizes[pass];
      bool more = pass + 1 < c.passSizes.size();
      s.t.keys.line("").then([&s, first, size, more] {
        std::string located = "Foods located -" + plainNumber(static_cast<float>(size)) + " ";
        EXPECT_EQ(s.shown(2, 35, located), located);
        std::string food = " FOOD " + std::to_string(first) + "  ";
        EXPECT_EQ(s.shown(3, 4, food), food);
        EXPECT_EQ(s.t.screen().text(1, 43, 35), more ? kMoreFoods : std::string(35, ' '));
      });
      s.t.keys.key("Q").line("Q");
      if (more) {
        s.t.keys.then([&s] {
          EXPECT_EQ(s.t.row(5),
                    "There are additional food items in this category.  Do you wish "
                    "to select from");
        });
        s.t.keys.key("y");
      }
      first += size;
    }
    // After the last pass Q at the prompt goes straight to the category menu.
    s.t.keys.then([&s] { EXPECT_EQ(s.t.screen().text(24, 2, 22), "RETURN-Select category"); });
    s.run();
  }
}

TEST(NameSearch, ThePromptAndTheHeader) {
  SearchTest s(11);
  s.category("CAKES", numberedFoods(3));
  s.chooseCategory(3);
  s.t.keys.then([&] {
    EXPECT_EQ(s.t.row(1), " Category name:  CAKES");
    EXPECT_EQ(s.t.screen().cell(1, 79).bg, 11);
    EXPECT_EQ(s.t.row(5), "Enter a food name:");
    EXPECT_EQ(s.t.row(6), "(Enter Q to return to the food categories menu");
    EXPECT_EQ(s.t.row(7), "or press RETURN to list all foods in this category.)   < H >");
    EXPECT_EQ(s.t.row(8), "->");
    EXPECT_EQ(s.t.row(24),
              " NOTE: For best search results, use CAPS LOCK when entering food name.");
  });
  s.run();
}

// Names filed in lower or mixed case are found as well as upper-case ones,
// whatever case the user types.
TEST(NameSearch, MatchesAPartOfTheNameInAnyCase) {
  struct Case {
    std::string typed;
    std::vector<std::string> found;
  } cases[] = {
      {"milk", {"WHOLE MILK", "Milkshake"}},
      {"MILK", {"WHOLE MILK", "Milkshake"}},
      {"lentil", {"Lentil soup"}},
      {"", {"WHOLE MILK", "Lentil soup", "Milkshake", "CHEDDAR"}},
      {"e m", {"WHOLE MILK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SearchTest s;
    s.category("BEVERAGE", {{"WHOLE MILK", "1 CUP", 10},
                            {"Lentil soup", "1 BOWL", 11},
                            {"Milkshake", "12 OZ", 12},
                            {"CHEDDAR", "1 OZ", 13}});
    s.chooseCategory(1).search(c.typed);
    s.t.keys.then([&] {
      std::string located = "Foods located -" + plainNumber(static_cast<float>(c.found.size()));
      EXPECT_EQ(s.shown(2, 35, located), located);
      for (size_t k = 0; k < c.found.size(); ++k) {
        EXPECT_EQ(s.shown(static_cast<int>(k) + 3, 5, c.found[k]), c.found[k]);
      }
      EXPECT_EQ(s.t.row(static_cast<int>(c.found.size()) + 3), "");
    });
    s.run();
  }
}

TEST(NameSearch, NoMatchStaysUnderANewPrompt) {
  // A category without a file or without foods is searched like any other
  // and finds nothing.
  for (bool fileThere : {true, false}) {
    SCOPED_TRACE(fileThere);
    SearchTest s;
    s.category("EGGS", {});
    if (!fileThere) s.t.drives.remove("EGGS");
    s.chooseCategory(11).search("omelet");
    s.t.keys.then([&] {
      EXPECT_EQ(s.t.row(3), "** NO MATCH **");
      EXPECT_EQ(s.t.screen().bells(), 1u);
      EXPECT_EQ(s.t.row(5), "Enter a food name:");
      EXPECT_EQ(s.t.row(8), "->");
    });
    s.run();
  }
}

// Each help screen fits between the title bar and the RETURN wait, and
// RETURN brings back the display it belongs to.
TEST(NameSearch, HelpScreensFitAndLeadBack) {
  SearchTest s;
  s.category("BEVERAGE", numberedFoods(201));
  s.chooseCategory(1).search("h");
  s.t.keys.then([&] {
    EXPECT_EQ(s.t.row(1), " TOV2 Version 4.0" + std::string(35, ' ') + "Food Name Search Function");
    EXPECT_EQ(s.t.row(3), "NOTE: Use CAPS LOCK when searching for food names.");
    EXPECT_EQ(s.t.row(15),
              "on the next display page.  Press N to see the next page.  When <MORE> "
              "appears");
    EXPECT_EQ(s.t.row(16),
              "at the top of a display page, there are more items to see on the "
              "previous page.");
    EXPECT_EQ(s.t.row(21), "To view the additional food items, press Q.");
    EXPECT_EQ(s.t.row(24), "< Press RETURN to continue >");
  });
  s.t.keys.key(key::kEnter).then([&] { EXPECT_EQ(s.t.row(5), "Enter a food name:"); });
  s.t.keys.line("Q").key("H").then([&] {
    EXPECT_EQ(s.t.row(7),
              "press N and you will return to the food category menu.  If you did "
              "not find all");
    EXPECT_EQ(s.t.row(8),
              "of the foods you need from this category, press Y and you will be able"
              " to search");
    EXPECT_EQ(s.t.row(13), "search the first 200 items, then search the remaining 100 items.");
  });
  s.t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(s.t.screen().text(5, 1, 20), "There are additional");
  });
  s.t.keys.key("n").then(
      [&] { EXPECT_EQ(s.t.screen().text(24, 2, 22), "RETURN-Select category"); });
  s.run();
}

}  // namespace
}  // namespace tov2::foodfind
