#include "dbedit/food_editing_screen.h"
#include "dbedit/editor_test_support.h"

namespace tov2::dbedit {
namespace {

// A program disk with 20 nutrients, short names "NUTR01..." to "NUTR20...",
// and food 3 on data disk 2 with value k = 10 k, cost 2.5.
class EditingScreen : public EditorTest {
 protected:
  EditingScreen() {
    writeTwentyNutrients();
    setControlFile("DISK2", 1, 0, 5);
    std::vector<float> values;
    for (int k = 1; k <= 20; ++k) values.push_back(10.0f * static_cast<float>(k));
    storeFood(t, "DISK2", 3, testing::foodRecord("PLUM", "1 MED", 2.5f, values), 20);
    t.keys.key("2").key(key::kEnter).line("3");  // option 2, food 3
  }
};

TEST_F(EditingScreen, TwoColumnsAndTheRedrawOfAnEditedRow) {
  t.keys.then([&] {
    EXPECT_EQ(t.screen().text(1, 50, 27), "< ALTER/EXAMINE FOOD DATA >");
    EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 3");
    EXPECT_EQ(t.row(3), "         NAME -  PLUM");
    EXPECT_EQ(t.row(4), "         SIZE -  1 MED");
    EXPECT_EQ(t.row(5), "         COST -  2.5");
    EXPECT_EQ(t.row(7), laidOut({{10, "NUTR01..."}, {22, " 10"}, {50, "NUTR17..."}, {62, " 170"}}));
    EXPECT_EQ(t.row(10),
              laidOut({{10, "NUTR04..."}, {22, " 40"}, {50, "NUTR20..."}, {62, " 200"}}));
    EXPECT_EQ(t.row(11), laidOut({{10, "NUTR05..."}, {22, " 50"}}));
    EXPECT_EQ(t.row(22), laidOut({{10, "NUTR16..."}, {22, " 160"}}));
    EXPECT_EQ(t.row(24), "< Enter Q when you are done editing >");
  });
  // name, size and cost kept, nutrient 1 kept, 2 not a number, 3 changed
  t.keys.line("").line("").line("").line("").line("x").type("7.25").then([&] {
    EXPECT_EQ(t.screen().text(9, 23, 4), "7.25");  // typed where the value stood
  });
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(8), laidOut({{10, "NUTR02..."}, {22, " 0"}, {50, "NUTR18..."}, {62, " 180"}}));
    EXPECT_EQ(t.row(9),
              laidOut({{10, "NUTR03..."}, {22, " 7.25"}, {50, "NUTR19..."}, {62, " 190"}}));
  });
  t.keys.line("q").key(key::kEnter).key("q");  // Q at nutrient 4, store, back to the menu
  run();
  FoodRecord stored = storedFood("DISK2", 3);
  EXPECT_EQ(stored.name, "PLUM" + std::string(26, ' '));
  EXPECT_EQ(stored.cost, 2.5f);
  EXPECT_EQ(stored.values[0], 10.0f);
  EXPECT_EQ(stored.values[1], 0.0f);
  EXPECT_EQ(stored.values[2], 7.25f);
  EXPECT_EQ(stored.values[3], 40.0f);
  EXPECT_EQ(stored.values[20], -1.0f);  // above the nutrient count
}

TEST_F(EditingScreen, AfterTheLastNutrientEditingStartsAgainAtTheName) {
  t.keys.line("APRICOT").line("3 HALVES").line("1.75");
  for (int k = 1; k <= 20; ++k) t.keys.line(k == 20 ? "99" : "");
  t.keys.then([&] { EXPECT_EQ(t.row(7).substr(49), "NUTR17...    170"); });
  t.keys.line("DRIED APRICOT").then([&] {
    EXPECT_EQ(t.row(3), "         NAME -  DRIED APRICOT");  // no rest of a longer name
  });
  t.keys.line("q").key(key::kEnter).key("q");
  run();
  FoodRecord stored = storedFood("DISK2", 3);
  EXPECT_EQ(stored.name, "DRIED APRICOT" + std::string(17, ' '));
  EXPECT_EQ(stored.servingSize, "3 HALVES     ");
  EXPECT_EQ(stored.cost, 1.75f);
  EXPECT_EQ(stored.values[19], 99.0f);
}

TEST_F(EditingScreen, QAtTheFirstEntryLeavesTheFoodAsItWas) {
  const std::string before = t.fileBytes("DISK2", "FILE1.DAT");
  t.keys.line("q").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "PRESS RETURN TO ALTER ANOTHER FOOD");  // stored as it was
  });
  t.keys.key("q");
  run();
  EXPECT_EQ(t.fileBytes("DISK2", "FILE1.DAT"), before);
}

TEST(FoodCodeEntry, RefusesWhatIsNoFoodCode) {
  testing::TestMachine t;
  t.keys.key("2").key(key::kEnter);
  for (const char* bad : {"0", "8001", "APPLE", "-5", ".4"}) {
    t.keys.line(bad).then([&t, bad] {
      SCOPED_TRACE(bad);
      EXPECT_EQ(t.row(7), "** ERROR - INVALID FOOD CODE **");
      EXPECT_EQ(t.row(5), "Enter food code number (Q to quit) ->");
    });
  }
  // 4000.5 is a code (of file 40, record 100), not stored on the fresh disk
  t.keys.line("4000.5");
  t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 800);
    EXPECT_EQ(t.row(5), "** ERROR - FOOD CODE DOES NOT EXIST **");
  };
  DataBaseEditor editor(t.machine);
  testing::runUntilHandOver(editor);
  EXPECT_EQ(t.clock.steps(), 800);
}

// The screen alone, on a context of its own: it changes the food it is
// given in memory and shows the option's title and the code it is given.
TEST(FoodEditingScreenAlone, ChangesTheFoodItIsGivenUpToTheFieldOfQ) {
  testing::TestMachine t;
  ScreenRoutines routines(t.console, 7, editorLook());
  EditorContext c(t.machine, routines);
  c.option = 4;
  std::vector<float> values;
  for (int k = 1; k <= 18; ++k) {
    c.nutrients.push_back({"NUTRIENT", "N" + std::to_string(10 + k) + "......"});
    values.push_back(static_cast<float>(k));
  }
  FoodRecord food = testing::foodRecord("PEAR", "1 MED", 0.5f, values);
  t.keys.line("").line("2 MED").line("x");  // name kept, size typed, cost no number
  for (int k = 1; k <= 16; ++k) t.keys.line("");
  t.keys.line("9.5").then([&] {
    EXPECT_EQ(t.screen().text(1, 50, 26), "< ADD FROM ANALYSIS DATA >");
    EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 4001");
    EXPECT_EQ(t.row(5), "         COST -  0");
    EXPECT_EQ(t.row(7), laidOut({{10, "N11......"}, {22, " 1"}, {50, "N27......"}, {62, " 9.5"}}));
  });
  t.keys.line("q");  // at nutrient 18
  FoodEditingScreen(c, 4001, food).run();
  EXPECT_EQ(food.name, "PEAR");
  EXPECT_EQ(food.servingSize, "2 MED");
  EXPECT_EQ(food.cost, 0.0f);
  EXPECT_EQ(food.values[15], 16.0f);
  EXPECT_EQ(food.values[16], 9.5f);
  EXPECT_EQ(food.values[17], 18.0f);
}

}  // namespace
}  // namespace tov2::dbedit
