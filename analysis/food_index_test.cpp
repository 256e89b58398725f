/*
 * Builds small food indexes, by hand and from the category files of a test machine, and checks
 * which foods a search finds and in what order. Queries go through find, whose positions are
 * turned into food codes before they are compared. The hand-made foods cover matching and ranking.
 * The last test takes the whole path instead: diet records are counted, joined with category files
 * and food details into an index, searched, and printed as text.
 */
#include "analysis/food_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "formats/categories.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

// The values fill IndexedFood by position, so they must follow the order of its members. Grams
// stay 0, a serving weight not known.
IndexedFood food(int code, const std::string& name, const std::string& description, int uses = 0) {
  return {code, name, "1 CUP", "POULTRY", 0.0f, description, uses};
}

// Code 6 stands twice: the first entry, with its 3 uses, must win over the second, which has none.
// Eight entries thus give seven foods.
FoodIndex fixtureIndex() {
  return FoodIndex({
      food(1, "CHICK BROILERS BREAST RSTD",
           "Chicken, broilers or fryers, breast, meat only, cooked, roasted"),
      food(2, "CHICK BROILERS BREAST RAW", "Chicken, broilers or fryers, breast, meat only, raw"),
      food(3, "CHICKPEAS MATURE SEEDS CKD",
           "Chickpeas (garbanzo beans), mature seeds, cooked, boiled"),
      food(4, "MILK RED FAT FLUID 2%", "Milk, reduced fat, fluid, 2% milkfat"),
      food(5, "OATS", "Cereals, oats, regular and quick, not fortified, dry"),
      food(6, "CEREALS OATS UNENR",
           "Cereals, oats, regular and quick, unenriched, cooked with water", 3),
      food(7, "BREAD WHOLE-WHEAT", "Bread, whole-wheat, commercially prepared", 1),
      food(6, "CEREALS OATS UNENR", "filed a second time"),
  });
}

// The index sorts its foods, so a position from find says nothing about the order in the fixture;
// only the code names a food reliably.
std::vector<int> codes(const FoodIndex& index, const std::string& query) {
  std::vector<int> out;
  for (int k : index.find(query)) out.push_back(index.foods()[static_cast<size_t>(k)].code);
  return out;
}

TEST(FoodIndex, WordsMatchInAnyOrderAsPrefixesCaseBlind) {
  const FoodIndex index = fixtureIndex();
  struct Case {
    const char* query;
    std::vector<int> found;  // in this order
  } cases[] = {
      {"chick brea rst", {1}},  // "rst" a prefix of the name's RSTD
      {"RST BREA chick", {1}},  // any order
      {"chick", {2, 1, 3}},     // CHICK and CHICKPEAS, shorter names first
      {"chickp", {3}},
      {"breast roasted", {1}},  // "roasted" only in the description: after the name's
      {"garbanzo", {3}},        // a word of the description alone
      {"milk 2", {4}},          // "2%" is the word 2
      {"oats", {6, 5}},         // the food used most first, then the shorter name
      {"oats ckd", {6}},        // "ckd" stands for COOKED: letters in order
      {"ck", {3}},              // CKD; two letters abbreviate no COOKED
      {"whole wheat", {7}},     // "whole-wheat" is two words
      {"chick turnip", {}},     // a word of no food
      {"zebra", {}},
      {"chicken broilers", {2, 1}},  // CHICKEN of the description, after no name-only food
  };
  // EXPECT lets the loop go on after a mismatch, so the query is printed to tell which case
  // failed.
  for (const Case& c : cases) EXPECT_EQ(codes(index, c.query), c.found) << c.query;
  EXPECT_EQ(index.foods().size(), 7u) << "a food filed twice is listed once";
}

TEST(FoodIndex, FoodsOfTheNamesCountBeforeThoseOfTheDescriptionAndAbbreviationsLast) {
  const FoodIndex index(
      {food(1, "SOUP ROASTED RED PEPPER", "Soup, roasted red pepper"),
       food(2, "PEPPERS RED", "Peppers, sweet, red, raw, roasted in a restaurant"),
       food(3, "RESTAURANT PEPPER STEAK", "Restaurant, pepper steak")});
  // Food 2 has the shortest name but finds ROASTED only in its description, so it follows food 1,
  // whose name holds both words. RESTAURANT has no O and cannot stand for "roast".
  EXPECT_EQ(codes(index, "pepper roast"), (std::vector<int>{1, 2}));
  EXPECT_EQ(codes(index, "pepper rst"), (std::vector<int>{3, 1, 2}));  // RESTAURANT abbreviates too
}

TEST(FoodIndex, NothingTypedListsTheFoodsMostUsedInTheDietRecords) {
  tov2::testing::TestMachine t;
  std::filesystem::create_directories(t.workspace / "diets");
  // The unnamed stream closes at the end of its statement, so the file is complete on disk before
  // foodUses reads it.
  std::ofstream(t.workspace / "diets" / "monday")
      << "client = A\nfood = 20 1 B\nfood = 10 150 g # toast\n";
  std::ofstream(t.workspace / "diets" / "tuesday.diet")
      << "FOOD = 20 2\n# food = 30 1\nfood = 9999 1\n";
  std::ofstream(t.workspace / "diets" / ".hidden") << "food = 30 1\n";
  // Each food line counts once whatever its servings: code 20 has 1 and 2 servings on two lines
  // and gets 2. The commented line, the hidden file and code 9999 add nothing.
  std::map<int, int> uses = foodUses(t.diets);
  EXPECT_EQ(uses, (std::map<int, int>{{10, 1}, {20, 2}}));

  appendCategoryFoods(t.drives, "DAIRY",
                      {{"MILK SKIM", "1 CUP", 10}, {"CHEESE CHEDDAR", "1 OZ", 20}});
  appendCategoryFoods(t.drives, "FRUITS", {{"APPLES RAW", "1 APPLE", 30}});
  // Only code 20 gets details, so that code 30 can show what a food falls back to without them.
  FoodDetails details{{20, {28.35f, "Cheese, cheddar"}}};
  FoodIndex index = buildFoodIndex(t.drives, details, uses);
  // Food 30 is in the index but in no counted diet line, so a search without words leaves it out.
  EXPECT_EQ(codes(index, ""), (std::vector<int>{20, 10}));
  EXPECT_EQ(codes(index, "   "), (std::vector<int>{20, 10}));
  const IndexedFood* cheddar = index.byCode(20);
  // ASSERT ends the test here on a null pointer, which the next lines would dereference.
  ASSERT_NE(cheddar, nullptr);
  EXPECT_EQ(cheddar->category, "DAIRY FOODS");
  EXPECT_FLOAT_EQ(cheddar->grams, 28.35f);
  EXPECT_EQ(cheddar->description, "Cheese, cheddar");
  EXPECT_EQ(index.byCode(30)->description, "APPLES RAW")
      << "a food without details is described by its name";
  EXPECT_EQ(index.byCode(30)->grams, 0.0f);
  EXPECT_EQ(foundFoodsText(index, index.find("apple")),
            "  30  APPLES RAW                         1 APPLE               -  FRUITS          "
            "APPLES RAW\n");
  EXPECT_EQ(foundFoodsText(index, index.find("ched")),
            "  20  CHEESE CHEDDAR                     1 OZ            28.35 G  DAIRY FOODS     "
            "Cheese, cheddar\n");
}

}  // namespace
}  // namespace tov2::analysis
