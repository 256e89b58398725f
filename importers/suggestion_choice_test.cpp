/*
 * Checks the choice of foods to suggest in two steps: suggestionFit on foods made up by hand, then
 * suggestionFoods on the shipped food file. The second test looks each suggestion up again by its
 * code and compares it with the food it came from. It also writes the suggestions to the file form
 * and parses them back, so a change in that format shows here as well.
 */
#include "importers/suggestion_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "importers/usda_food_file.h"

namespace tov2 {
namespace {

SetFood food(int category, const std::string& name, const std::string& serving, float grams,
             const std::string& description) {
  SetFood f;
  f.category = category;
  f.name = name;
  f.servingSize = serving;
  f.grams = grams;
  // suggestionFit does not read nutrient values, so one value for all of them will do.
  f.per100g.fill(1.0f);
  f.description = description;
  return f;
}

// Several rows sit just beside a rule. Raisins are "dried" but a fruit; almonds are "raw" but
// nuts; the bran flakes have no comma after "bran", so they reach the cereal test; the turkey
// breast fails only by its 864 g, over the limit of 300.
TEST(SuggestionChoice, EverydayFoodsSpecialtyFoodsAndFoodsLeftOut) {
  const struct {
    SetFood food;
    SuggestionFit fit;
  } cases[] = {
      {food(10, "YOGURT PLAIN LOW FAT", "1 CUP", 245, "Yogurt, plain, low fat"),
       SuggestionFit::kEveryday},
      {food(16, "RAISINS SEEDLESS", "1 CUP", 145, "Raisins, dried, seedless"),
       SuggestionFit::kEveryday},
      {food(19, "ALMONDS", "1 OZ", 28.35f, "Nuts, almonds, raw"), SuggestionFit::kEveryday},
      {food(26, "BABYFOOD CARROTS", "1 JAR", 113, "Babyfood, carrots, strained"),
       SuggestionFit::kLeftOut},
      {food(18, "INFANT FORMULA", "1 CUP", 240, "Infant formula, powder"), SuggestionFit::kLeftOut},
      {food(10, "MILK DRY NONFAT", "1 CUP", 120, "Milk, dry, nonfat"), SuggestionFit::kLeftOut},
      {food(20, "BEEF GROUND RAW", "3 OZ", 85, "Beef, ground, raw"), SuggestionFit::kLeftOut},
      {food(19, "LENTILS RAW", "1 CUP", 192, "Lentils, raw"), SuggestionFit::kLeftOut},
      {food(17, "RICE BROWN RAW", "1 CUP", 185, "Rice, brown, long-grain, raw"),
       SuggestionFit::kLeftOut},
      {food(16, "APPLES RAW", "100 G", 100, "Apples, raw"), SuggestionFit::kLeftOut},
      {food(23, "TURKEY BREAST RSTD", "1 BREAST", 864, "Turkey, breast, roasted"),
       SuggestionFit::kLeftOut},
      {food(5, "CEREALS RTE BRAN FLAKES", "1 CUP", 36, "Cereals ready-to-eat, bran flakes"),
       SuggestionFit::kSpecialty},
      {food(1, "BEVERAGES ORANGE DRINK", "1 CUP", 248, "Beverages, orange drink, fortified"),
       SuggestionFit::kSpecialty},
      {food(2, "BREAD WHEAT", "1 SLICE", 28, "Bread, wheat, PEPPERIDGE FARM"),
       SuggestionFit::kSpecialty},
      {food(1, "SOYMILK ENHANCED", "1 CUP", 243, "Soymilk, all flavors, enhanced"),
       SuggestionFit::kSpecialty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.food.description);
    // 500 has to be a code outside the alcohol codes, or the everyday and specialty rows would all
    // come back as left out.
    EXPECT_EQ(suggestionFit(c.food, 500), c.fit);
  }
  // An alcoholic drink by its code.
  EXPECT_EQ(suggestionFit(food(1, "WINE", "5 FL OZ", 147, "Wine, table"), 2),
            SuggestionFit::kLeftOut);
}

// The file a workspace gets from the shipped foods: every food as the data
// base holds it, none left out by the rules, and the foods a dietitian would
// name for calcium and vitamin C among the richest.
TEST(SuggestionChoice, TheShippedFoodsGiveFoodsAsTheDataBaseHoldsThem) {
  const FoodSet set = readFoodFile(std::filesystem::path(TOV2_DATA_DIR) / kUsdaFoodFile);
  const int nutrients = 31;
  const std::vector<SuggestedFood> foods = suggestionFoods(set, nutrients);
  ASSERT_GT(foods.size(), 100u);
  // 31 nutrients with at most 40 everyday and 8 specialty foods each can give no more than 1488
  // foods, even if no food were chosen twice.
  ASSERT_LT(foods.size(), 2000u);  // small enough to read for every page
  std::set<std::string> calcium, vitaminC;
  for (const SuggestedFood& s : foods) {
    // The range is asserted before the code is used as an index, so a wrong code stops the test
    // and does not read outside the set.
    const int code = static_cast<int>(s.code);
    ASSERT_GE(code, 1);
    ASSERT_LE(code, static_cast<int>(set.foods.size()));
    const SetFood& f = set.foods[static_cast<size_t>(code - 1)];
    SCOPED_TRACE(f.description);
    EXPECT_NE(suggestionFit(f, code), SuggestionFit::kLeftOut);
    // The cost is not compared, because suggestionFoods sets it to -1.
    FoodRecord record = f.record();
    EXPECT_EQ(s.food.name, record.name);
    EXPECT_EQ(s.food.servingSize, record.servingSize);
    EXPECT_EQ(s.food.values, record.values);
    // Values are for a serving, not for 100 g. The first word of the name is kept, so "YOGURT
    // PLAIN LOW FAT" counts as "YOGURT".
    if (s.kind == SuggestionKind::kEveryday && s.food.values[9] >= 250.0f) {
      calcium.insert(s.food.name.substr(0, s.food.name.find(' ')));
    }
    if (s.kind == SuggestionKind::kEveryday && s.food.values[19] >= 60.0f) {
      vitaminC.insert(s.food.name.substr(0, s.food.name.find(' ')));
    }
  }
  EXPECT_TRUE(calcium.count("YOGURT") || calcium.count("MILK")) << calcium.size();
  EXPECT_TRUE(vitaminC.count("ORANGE") || vitaminC.count("ORANGES") || vitaminC.count("BROCCOLI"));
  // Read back as written.
  EXPECT_EQ(parseSuggestionFile(suggestionFileBytes(foods, nutrients), "SUGGEST"), foods);
}

}  // namespace
}  // namespace tov2
