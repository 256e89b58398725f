#include "analysis/food_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "formats/categories.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

IndexedFood food(int code, const std::string& name, const std::string& description, int uses = 0) {
  return {code, name, "1 CUP", "POULTRY", 0.0f, description, uses, "", 0, false, ""};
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
      {"chick", {1, 2, 3}},     // the word CHICK whole before CHICKPEAS; poultry cooked first
      {"chickp", {3}},
      {"breast roasted", {1}},
      {"garbanzo", {3}},     // a word of the description alone
      {"milk 2", {4}},       // "2%" is the word 2
      {"oats", {6, 5}},      // the food used most first
      {"oats ckd", {6}},     // CKD and COOKED: one word
      {"ck", {3}},           // CKD; two letters abbreviate no COOKED
      {"whole wheat", {7}},  // "whole-wheat" is two words
      {"chick turnip", {}},  // a word of no food
      {"zebra", {}},
      {"chicken broilers", {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(codes(index, c.query), c.found) << c.query;
  EXPECT_EQ(index.foods().size(), 7u) << "a food filed twice is listed once";
}

IndexedFood usda(int code, const std::string& description, const std::string& category = "",
                 const std::string& commonNames = "", int measures = 0) {
  return {code,
          description.substr(0, 30),
          "1 CUP",
          category,
          0.0f,
          description,
          0,
          commonNames,
          measures,
          false,
          "0" + std::to_string(code % 10000)};
}

// Each rule of the order, on foods where it alone decides.
TEST(FoodIndex, ThePlainFoodItselfComesFirst) {
  IndexedFood biscuits = usda(1022, "PILLSBURY, Buttermilk Biscuits, refrigerated dough", "BREADS");
  biscuits.name = "BUTTERMILK BISCUITS PILLSBURY";
  const FoodIndex index({
      biscuits,
      usda(1023, "Milk, buttermilk, fluid, cultured, lowfat", "DAIRY FOODS"),
      usda(1001, "Cheese, ricotta, whole milk", "DAIRY FOODS"),
      usda(1002, "Milk, whole, 3.25% milkfat, with added vitamin D", "DAIRY FOODS"),
      usda(1003, "Milk, dry, whole, with added vitamin D", "DAIRY FOODS"),
      usda(1004, "Eggplant, raw", "VEGETABLES"),
      usda(1005, "Egg, whole, raw, fresh", "EGGS"),
      usda(1006, "Fast foods, pancakes", "FAST FOODS"),
      usda(1007, "Pancakes, plain, prepared from recipe", "BREADS"),
      usda(1008, "Babyfood, pancakes", "BABY FOODS"),
      usda(1009, "Sour cream, light", "DAIRY FOODS"),
      usda(1010, "Cream, sour, cultured", "DAIRY FOODS"),
      usda(1011, "Cereals, oats, regular and quick, not fortified, dry", "CEREALS",
           "oatmeal, old-fashioned oats, rolled oats"),
      usda(1012, "Carbonated beverage, ginger ale", "BEVERAGES"),
      usda(5013, "Chicken, broilers or fryers, breast, meat only, raw", "POULTRY"),
      usda(5014, "Chicken, broilers or fryers, breast, meat only, cooked, roasted", "POULTRY"),
      usda(5015, "Chicken breast tenders, breaded, cooked, microwaved", "POULTRY"),
      usda(9016, "Apples, raw, with skin", "FRUITS"),
      usda(9017, "Apples, canned, sweetened, sliced, drained, heated", "FRUITS"),
      usda(1018, "Cereals ready-to-eat, KELLOGG'S RAISIN BRAN", "CEREALS"),
      usda(1019, "Raisins, seedless", "FRUITS"),
      usda(1020, "Candies, milk chocolate", "CANDY/SWEETS"),
      usda(1021, "Milk, chocolate, fluid, commercial, whole", "DAIRY FOODS"),
  });
  struct Case {
    const char* query;
    std::vector<int> first;  // the first foods found, in this order
  } cases[] = {
      {"whole milk", {1002, 1021, 1003, 1001}},  // the food itself first; a dry form after
      {"milk whole", {1002, 1021, 1003, 1001}},  // in any order
      {"whl milk", {1002, 1021, 1003, 1001}},    // WHL is WHOLE
      {"egg", {1005, 1004}},                     // the whole word before its beginning
      {"pancakes", {1007, 1008, 1006}},          // plain, then baby food, then fast food
      {"sour cream", {1010, 1009}},              // "light" not typed makes another food
      {"sour cream light", {1009}},
      {"rolled oats", {1011}},                 // the table's common name
      {"soda", {1012}},                        // a synonym
      {"chicken breast", {5014, 5013, 5015}},  // eaten cooked; "tenders" not typed
      {"apples", {9016, 9017}},                // eaten raw
      {"raisin", {1019, 1018}},                // a brand after the plain food
      {"chocolate milk", {1021, 1020}},        // the last word says what it is
      {"milk chocolate", {1020, 1021}},
      {"buttermilk", {1023, 1022}},  // a product's name is not its description
  };
  for (const Case& c : cases) {
    std::vector<int> found = codes(index, c.query);
    found.resize(std::min(found.size(), c.first.size()));
    EXPECT_EQ(found, c.first) << c.query;
  }
}

// The rules that find the food itself behind the words that lead to it, on
// foods of USDA numbers (their food group the first two digits).
TEST(FoodIndex, TheFoodItselfStandsBehindTheWordsLeadingToIt) {
  auto sr = [](const char* source, const std::string& description, const std::string& common = "") {
    IndexedFood f = usda(std::stoi(source), description, "", common);
    f.source = source;
    return f;
  };
  const FoodIndex index({
      sr("10136", "Pork, cured, ham, boneless, regular (approximately 11% fat), roasted"),
      sr("10861", "Pork, cured, bacon, cooked, baked"),
      sr("07998", "Turkey bacon, cooked"),
      sr("10089", "Pork, fresh, spareribs, separable lean and fat, cooked, braised"),
      sr("21107", "Fast foods, hamburger; single, regular patty; plain"),
      sr("23573", "Beef, ground, 80% lean meat / 20% fat, patty, cooked, broiled", "hamburger"),
      sr("12023", "Seeds, sesame seeds, whole, dried"),
      sr("12024", "Seeds, sesame seeds, whole, roasted and toasted"),
      sr("06230", "Soup, clam chowder, new england, canned, ready-to-serve"),
      sr("06174", "Sauce, oyster, ready-to-serve"),
      sr("15167", "Mollusks, oyster, eastern, wild, raw"),
      sr("01085", "Milk, nonfat, fluid, with added vitamin A and vitamin D (fat free or skim)"),
      sr("01091", "Milk, dry, nonfat, regular, with added vitamin A and vitamin D"),
  });
  struct Case {
    const char* query;
    std::vector<int> first;  // the first foods found, in this order
  } cases[] = {
      {"ham", {10136}},               // the whole word before HAMBURGER's beginning
      {"bacon", {10861, 7998}},       // after "Pork, cured," the food itself
      {"spare ribs", {10089}},        // two words typed for one
      {"hamburger", {21107, 23573}},  // the dish named whole; a common name after
      {"sesame seeds", {12023}},      // dried is how seeds are sold
      {"clam chowder", {6230}},       // "Soup," leads to the dish
      {"oyster", {15167, 6174}},      // the oyster sauce is no oyster
      {"nonfat milk", {1085, 1091}},  // a note in brackets makes no other food
  };
  for (const Case& c : cases) {
    std::vector<int> found = codes(index, c.query);
    found.resize(std::min(found.size(), c.first.size()));
    EXPECT_EQ(found, c.first) << c.query;
  }
}

TEST(FoodIndex, FoodsUsedOftenRiseAboveOthers) {
  std::vector<IndexedFood> foods = {
      usda(1001, "Milk, whole, 3.25% milkfat", "DAIRY FOODS"),
      usda(1002, "Milk, nonfat, fluid", "DAIRY FOODS"),
      usda(1003, "Cheese, ricotta, part skim milk", "DAIRY FOODS"),
  };
  foods[1].uses = 1;  // rises within its rank
  EXPECT_EQ(codes(FoodIndex(foods), "milk"), (std::vector<int>{1002, 1001, 1003}));
  foods[2].uses = FoodIndex::kOftenUsed;  // rises a rank: above the foods of the word
  EXPECT_EQ(codes(FoodIndex(foods), "milk"), (std::vector<int>{1003, 1002, 1001}));
}

TEST(FoodIndex, NothingTypedListsTheFoodsMostUsedInTheDietRecords) {
  tov2::testing::TestMachine t;
  std::filesystem::create_directories(t.workspace / "diets");
  std::ofstream(t.workspace / "diets" / "monday")
      << "client = A\nfood = 20 1 B\nfood = 10 150 g # toast\n";
  std::ofstream(t.workspace / "diets" / "tuesday.diet")
      << "\xEF\xBB\xBF"
         "FOOD = 20 2\n# food = 30 1\nfood = 9999 1\n";
  std::ofstream(t.workspace / "diets" / ".hidden") << "food = 30 1\n";
  // A food in grams counts when its serving weight is known, as the diet
  // record reader takes it; the byte-order mark is no part of the first key.
  EXPECT_EQ(foodUses(t.diets, {}), (std::map<int, int>{{20, 2}}));
  std::map<int, int> uses = foodUses(t.diets, {{10, {30.0f, "Bread"}}});
  EXPECT_EQ(uses, (std::map<int, int>{{10, 1}, {20, 2}}));

  appendCategoryFoods(t.drives, "DAIRY",
                      {{"MILK SKIM", "1 CUP", 10}, {"CHEESE CHEDDAR", "1 OZ", 20}});
  appendCategoryFoods(t.drives, "FRUITS", {{"APPLES RAW", "1 APPLE", 30}});
  FoodDetails details{{20, {28.35f, "Cheese, cheddar"}}};
  FoodIndex index = buildFoodIndex(t.drives, details, uses);
  EXPECT_EQ(codes(index, ""), (std::vector<int>{20, 10}));
  EXPECT_EQ(codes(index, "   "), (std::vector<int>{20, 10}));
  const IndexedFood* cheddar = index.byCode(20);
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
