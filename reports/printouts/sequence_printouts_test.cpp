/*
 * Checks the sort, the printed ranking and the complete screen dialogue against a simulated
 * machine. The fixture builds foods with known calories, protein and vitamin C; the sort and
 * ranking tests call the free functions directly, while the dialogue tests queue keys first and
 * then run the whole function. Callbacks placed between the keys look at the screen at that point
 * of the dialogue. Ranking tests sort first, since printing uses the block's current order.
 */
#include "reports/printouts/sequence_printouts.h"

#include <gtest/gtest.h>

#include "reports/computations.h"
#include "reports/report_screens.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/printed_output.h"
#include "tests/support/test_machine.h"

namespace tov2::reports {
namespace {

using tov2::testing::addFood;
using tov2::testing::fillAnalysis;
using tov2::testing::placed;
using tov2::testing::printedLines;
using tov2::testing::TestMachine;

constexpr int kVitaminC = 20;  // U.S.RDA 60 mg

// Pads with blanks or cuts to exactly 30 characters, so "FIVE" is followed by 26 blanks and
// expected lines can be compared column by column.
std::string name30(const std::string& name) { return (name + std::string(30, ' ')).substr(0, 30); }

// Members are initialised in the order declared: the block and the screen routines are both built
// from the machine, so it has to stay first.
struct Sequencing {
  TestMachine t;
  AnalysisBlock& b = fillAnalysis(t);
  ScreenRoutines routines{t.console, 7, reportsLook()};

  // A food with its calories, protein and vitamin C for its servings.
  int food(float code, const std::string& name, float kcal, float protein, float vitaminC = 0) {
    const int i = addFood(b, code, 1, "L");
    b.foodTexts(i, 1) = name30(name);
    b.foodTexts(i, 2) = "1 CUP        ";
    // The cost is derived from the code, 101 giving 1.01, so a cost that did not travel with its
    // food shows up after a sort.
    b.foodCosts(i) = code / 100;
    b.foodValues(i, kCalories) = kcal;
    b.foodValues(i, kProtein) = protein;
    b.foodValues(i, kVitaminC) = vitaminC;
    return i;
  }
  // Clears the port first, so the returned lines belong to this ranking alone. It does not sort.
  std::vector<std::string> ranking(int n, SequenceMode mode) {
    t.port->clearOutput();
    PrintJob job(t.printer, routines);
    printRanking(job, b, n, mode);
    return printedLines(t.port->output());
  }
  void run() {
    PrintJob job(t.printer, routines);
    SequencePrintouts(t.console, routines, job, b).run();
  }
};

TEST(SequenceSort, RichestFirstEqualValuesKeepTheirOrderAndFoodsMoveWhole) {
  Sequencing s;
  s.food(101, "FIVE", 50, 5, 7);
  s.food(102, "TWELVE A", 60, 12);
  s.food(103, "TWELVE B", 70, 12);
  // Food 1 gets a meal code and servings unlike those the helper gives, so the checks on row 3 can
  // tell that these moved too.
  s.b.mealCodes(1) = "B";
  s.b.foodArray(1, 2) = 2.5f;
  // The amounts 5, 12, 12 need two swaps in the first pass, which carry FIVE to the end; the
  // second pass finds the two twelves equal and leaves them.
  EXPECT_EQ(sortFoods(s.b, kProtein, SequenceMode::kAmount), 0);
  EXPECT_EQ(s.b.foodArray(1, 1), 102);
  EXPECT_EQ(s.b.foodArray(2, 1), 103);
  EXPECT_EQ(s.b.foodArray(3, 1), 101);
  // Every array of the food went with it.
  EXPECT_EQ(s.b.foodTexts(3, 1), name30("FIVE"));
  EXPECT_EQ(s.b.mealCodes(3), "B");
  EXPECT_EQ(s.b.foodCosts(3), 1.01f);
  EXPECT_EQ(s.b.foodArray(3, 2), 2.5f);
  EXPECT_EQ(s.b.foodArray(3, 3), 2);
  EXPECT_EQ(s.b.foodArray(3, 4), 1);
  EXPECT_EQ(s.b.foodValues(3, kCalories), 50);
  EXPECT_EQ(s.b.foodValues(3, kVitaminC), 7);
}

TEST(SequenceSort, DensityStopsAtAFoodWithoutCalories) {
  Sequencing s;
  s.food(101, "A", 100, 5);
  s.food(102, "B", 0, 12);
  // Food 2 is caught as the right-hand neighbour before any swap, so the order is still A, B for
  // the next call.
  EXPECT_EQ(sortFoods(s.b, kProtein, SequenceMode::kPer100Kcal), 2);
  s.b.foodValues(2, kCalories) = -1;  // no calorie data
  EXPECT_EQ(sortFoods(s.b, kProtein, SequenceMode::kPer1000Kcal), 2);
  // By amount calories do not matter.
  EXPECT_EQ(sortFoods(s.b, kProtein, SequenceMode::kAmount), 0);
  // 12 is more than 5, so B moves to the front although it has no calories.
  EXPECT_EQ(s.b.foodArray(1, 1), 102);
}

TEST(SequenceRanking, AmountWithPercentOfTheStandard) {
  Sequencing s;
  s.food(1234, "ORANGE JUICE", 110, 2, 15);
  s.food(56, "TOAST", 70, 3, 0);
  s.food(7, "NO DATA", 10, 1, -1);
  // 15, 0 and -1 are already in falling order, which keeps the missing value behind the true 0.
  ASSERT_EQ(sortFoods(s.b, kVitaminC, SequenceMode::kAmount), 0);
  const std::vector<std::string> lines = s.ranking(kVitaminC, SequenceMode::kAmount);
  const std::vector<std::string> expected = {
      placed({{1, "FOOD ITEMS SEQUENCED BY AMOUNT OF VITAMIN C"},
              {50, "(Dietary Standard - U.S.RDA)"}}),
      "",
      placed({{1, "CODE MEAL   FOOD NAME"}, {37, "SERVING PORTION"}, {62, "VIT C(MG)     %STD"}}),
      std::string(79, '='),
      // 15 of 60 mg.
      placed({{1, "1234"},
              {7, "L"},
              {10, name30("ORANGE JUICE")},
              {40, " 1 "},
              {45, "1 CUP        "},
              {62, "    15.000"},
              {73, "  25.0%"}}),
      placed({{1, "  56"},
              {7, "L"},
              {10, name30("TOAST")},
              {40, " 1 "},
              {45, "1 CUP        "},
              {62, "       0.0"},
              {73, "   0.0%"}}),
      // A missing value sorts last and prints 0.
      placed({{1, "   7"},
              {7, "L"},
              {10, name30("NO DATA")},
              {40, " 1 "},
              {45, "1 CUP        "},
              {62, "       0.0"},
              {73, "   0.0%"}}),
      "", "", ""};
  EXPECT_EQ(lines, expected);

  // Sodium has no U.S.RDA value.
  const std::vector<std::string> sodium = s.ranking(kSodium, SequenceMode::kAmount);
  ASSERT_GE(sodium.size(), 5u);
  // Index 4 is the first food, after title, blank line, column heads and rule. Offset 61 is column
  // 62; the ten characters of the amount and four blanks put N/A in column 76.
  EXPECT_EQ(sodium[4].substr(61), "       0.0    N/A");
}

TEST(SequenceRanking, DensityPer100And1000Kcal) {
  Sequencing s;
  s.food(101, "BEANS", 200, 10);
  s.food(102, "RICE", 100, 2);
  ASSERT_EQ(sortFoods(s.b, kProtein, SequenceMode::kPer100Kcal), 0);
  const std::vector<std::string> per100 = s.ranking(kProtein, SequenceMode::kPer100Kcal);
  EXPECT_EQ(per100[0], "FOOD ITEMS SEQUENCED BY DENSITY OF PROTEIN PER 100 KCAL");
  EXPECT_EQ(per100[2],
            placed({{1, "CODE MEAL   FOOD NAME"}, {37, "SERVING PORTION"}, {62, "PROT..(G)"}}));
  // 10 / 200 * 100 = 5 for the beans and 2 / 100 * 100 = 2 for the rice.
  EXPECT_EQ(per100[4].substr(61), "       5.0");
  EXPECT_EQ(per100[5].substr(61), "       2.0");
  // No new sort is needed: a base of 1000 multiplies both densities by ten and leaves their order
  // alone. The 50 also switches to the mask with three decimals.
  const std::vector<std::string> per1000 = s.ranking(kProtein, SequenceMode::kPer1000Kcal);
  EXPECT_EQ(per1000[0], "FOOD ITEMS SEQUENCED BY DENSITY OF PROTEIN PER 1000 KCAL");
  EXPECT_EQ(per1000[4].substr(61), "    50.000");
}

// Goes through four menu visits in one run: a ranking by amount, a density round that fails, a
// round with nothing chosen, and the exit.
TEST(SequencePrintouts, ADensityErrorKeepsWhatWasPrintedAndReturnsToTheMenu) {
  Sequencing s;
  s.food(101, "BROTH", 0, 1);
  s.food(102, "MEAT", 200, 30);
  // Mode 1 (RETURN), protein chosen: one ranking.
  s.t.keys.then(
      [&] { EXPECT_EQ(s.t.row(3), "                        < Sequence Printout Function >"); });
  s.t.keys.key(key::kEnter).key(" ").key("c").key(key::kEnter);
  // Mode 2, protein: the broth has no calories.
  s.t.keys.key("2").key(key::kEnter).key(" ").key("c").key(key::kEnter);
  s.t.keys.then([&] {
    // The progress notice is on row 5 and the cursor then moves past row 6, which puts the error
    // on row 7. The first round had already moved BROTH to position 2, so the name also shows that
    // the right row is read.
    EXPECT_EQ(s.t.row(7), "** K-CAL DENSITY ERROR - " + name30("BROTH") + "**");
    EXPECT_EQ(s.t.row(9),
              "THIS ITEM CONTAINS NO CALORIES OR HAS NO CALORIE DATA.  SEQUENCE ABORTED.");
    EXPECT_EQ(s.t.row(10), "PRESS RETURN TO CONTINUE");
  });
  // The error screen waits for a whole line, not a single key; an empty one is enough.
  s.t.keys.line("");
  // No nutrient chosen: the message and the menu again.
  std::string shownInPause;
  // The message has to be caught during its pause of 500, because the menu is drawn over it
  // afterwards.
  s.t.clock.onPause = [&](int steps) {
    if (steps == 500) shownInPause = s.t.row(5);
  };
  s.t.keys.key("3").key(key::kEnter).key(key::kEnter);
  s.t.keys.key("4").key(key::kEnter);
  s.run();
  EXPECT_TRUE(s.t.keys.finished());
  EXPECT_EQ(shownInPause, "** NO NUTRIENTS SELECTED **");

  const std::vector<std::string> lines = printedLines(s.t.port->output());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "==< SEQUENCE PRINTOUT >" + std::string(56, '='));
  EXPECT_EQ(lines[2].substr(0, 42), "FOOD ITEMS SEQUENCED BY AMOUNT OF PROTEIN ");
  EXPECT_EQ(lines[6].substr(0, 13), " 102  L  MEAT");
  EXPECT_EQ(lines[7].substr(0, 14), " 101  L  BROTH");
  // The ranking, three empty lines, two more after the round; nothing of mode 2.
  EXPECT_EQ(lines.size(), 13u);
  // The aborted mode 2 round never reached its title, and mode 3 had no nutrient to print.
  EXPECT_EQ(s.t.port->output().find("DENSITY"), std::string::npos);
  // The block keeps the order of the last ranking printed.
  EXPECT_EQ(s.b.foodArray(1, 1), 102);
}

TEST(SequencePrintouts, OneFoodCannotBeSortedAndPrintsNothing) {
  Sequencing s;
  s.food(101, "ONLY", 100, 5);
  s.run();
  EXPECT_EQ(s.t.row(5), "NO SORT POSSIBLE WITH ONLY 1 FOOD ITEM");
  // The total equals the single pause after the message. No keys are queued, as this path returns
  // before it reads one.
  EXPECT_EQ(s.t.clock.steps(), 800);
  // Even the main heading is absent, since the one-food check comes before it.
  EXPECT_EQ(s.t.port->output(), "");
}

TEST(SequencePrintouts, ModeMenuAndHelp) {
  Sequencing s;
  s.food(101, "A", 100, 5);
  s.food(102, "B", 100, 6);
  // The 9 is outside 1 to 4 and must leave the highlight on item 3, which stands on row 9.
  s.t.keys.key("3").key("9");
  s.t.keys.then([&] {
    EXPECT_EQ(s.t.screen().cell(9, 3).bg, 7);  // item 3 highlighted
    EXPECT_EQ(s.t.screen().cell(7, 3).bg, 0);
    EXPECT_EQ(s.t.row(13), "\xBA Press the NUMBER of your selection \xBA");
    EXPECT_EQ(s.t.row(14), "\xBA then press RETURN.    < H >        \xBA");
  });
  // A lower-case h has to open the help as well, although the menu shows a capital.
  s.t.keys.key("h");
  s.t.keys.then([&] { EXPECT_EQ(s.t.row(5).substr(0, 30), "You may choose to have the foo"); });
  s.t.keys.key(key::kEnter);
  // After the help the menu starts again on item 1.
  s.t.keys.then([&] { EXPECT_EQ(s.t.screen().cell(7, 3).bg, 7); });
  // Until RETURN the 4 is just highlighted; both keys are needed to leave the menu and end the
  // run.
  s.t.keys.key("4").key(key::kEnter);
  s.run();
  EXPECT_TRUE(s.t.keys.finished());
}

}  // namespace
}  // namespace tov2::reports
