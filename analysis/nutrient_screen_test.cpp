// The nutrient screen alone, over a context of its own.
#include <gtest/gtest.h>

#include "analysis/analysis_screens.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

struct NutrientScreenTest : ::testing::Test {
  NutrientScreenTest() {
    AnalysisBlock& b = t.shared.analysis;
    b.dimension();
    b.nutrientCount = 3;
    b.nutrientNames(1, 1) = "KCALORIES";
    b.nutrientNames(2, 1) = "PROTEIN";
    b.nutrientNames(3, 1) = "CALCIUM";
  }
  int flag(int n) { return t.shared.analysis.analysisNutrientFlags(n); }

  // Must stay declared before context, which is built from its machine member.
  tov2::testing::TestMachine t;
  AnalysisContext context{t.machine};
};

TEST_F(NutrientScreenTest, ANumberLeavesANutrientOutAndTypedAgainUsesIt) {
  // Nutrient 2 is drawn on row 5 because the list starts with nutrient 1 on row 4.
  t.keys.line("2").then([&] {
    EXPECT_EQ(t.row(5), "  2 PROTEIN      LEFT OUT");
    EXPECT_EQ(t.row(6), "  3 CALCIUM      USED");
  });
  // Typing 3 twice flips its flag to 1 and back to 0; the empty line then ends the screen.
  t.keys.line("3").line("3").line("");
  nutrientScreen(context);
  EXPECT_EQ(flag(1), 0);
  EXPECT_EQ(flag(2), 1);
  EXPECT_EQ(flag(3), 0);
  EXPECT_TRUE(t.keys.finished());
}

TEST_F(NutrientScreenTest, OneNutrientStaysInUseAndAUsesThemAll) {
  // Leaving out all three makes the empty line that follows show the message instead of returning.
  t.keys.line("1 2 3").line("").then(
      [&] { EXPECT_EQ(t.row(23), "** AT LEAST ONE NUTRIENT MUST BE USED **"); });
  // With three nutrients 9 is out of range, so a message must appear for A to clear.
  t.keys.line("9").then([&] { EXPECT_NE(t.row(23), ""); });
  t.keys.line("A").then([&] { EXPECT_EQ(t.row(23), ""); });
  t.keys.line("");
  nutrientScreen(context);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(flag(n), 0) << n;
  // "Q" abandons the analysis from this screen as from every other.
  t.keys.line("Q");
  // The screen has no handler of its own, so Abandoned passes through to the caller.
  EXPECT_THROW(nutrientScreen(context), Abandoned);
}

}  // namespace
}  // namespace tov2::analysis
