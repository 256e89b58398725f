/*
 * Checks which message numbers an analysis calls for, one table row at a time. A row starts from a
 * diet that meets its standards, changes the few values its rule looks at and compares the
 * complete list, so an extra finding fails as surely as a missing one. Several rules are tried on
 * both sides of their bound.
 */
#include "advice/findings.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/analysis_fixture.h"

namespace tov2::advice {
namespace {

// 24 nutrients, each eaten exactly at its standard, calories at the
// recommended 2200; fat gives a quarter of the calories from protein,
// carbohydrate and fat.
ClientPrintoutFile atStandard() {
  ClientPrintoutFile f;
  f.summary = testing::sampleSummary();
  f.standardValues.assign(24, 10.0f);
  // Calories have no standard value; their rules compare the total with the recommended calories
  // of the summary instead.
  f.standardValues[0] = -1.0f;
  f.standardValues[1] = 46.0f;     // protein, g
  f.standardValues[2] = 60.0f;     // fat, g
  f.standardValues[6] = 300.0f;    // cholesterol, mg
  f.standardValues[7] = 350.0f;    // carbohydrate, g
  f.standardValues[13] = 2400.0f;  // sodium, mg
  // The copy has to follow the last standard value and come before the calories are set, which
  // would otherwise stay at -1. Fat then gives 540 of 184 + 1400 + 540 = 2124 kcal, about 25 %.
  f.totals = f.standardValues;
  f.totals[0] = 2200.0f;
  return f;
}

// Nutrient numbers count from 1, so the vectors are indexed with one less.
constexpr int kCalcium = 10, kIron = 12, kZinc = 15;

// A standard that gives vitamin A as ug RAE and folate as ug DFE only (the
// DRI): the IU and total folate, and the RE, have no standard value.
void rae(ClientPrintoutFile& f, float vitaminAIu, float vitaminARae, float folate, float dfe) {
  // Slots 25 to 27 must exist before they are written below. The list of used nutrients stays at
  // 24 entries, and a nutrient past its end counts as used.
  f.standardValues.resize(27, -1.0f);
  f.totals.resize(27, -1.0f);
  // With no value for nutrients 16 and 23, the search for a form moves on to 25 and 27. A total of
  // 500 against 900 is then low, and so is 200 against 400, whatever the IU and the total folate
  // say.
  f.standardValues[15] = f.standardValues[22] = f.standardValues[25] = -1.0f;
  f.standardValues[24] = 900.0f;
  f.standardValues[26] = 400.0f;
  f.totals[15] = vitaminAIu;
  f.totals[24] = vitaminARae;
  f.totals[22] = folate;
  f.totals[26] = dfe;
}

TEST(Findings, TheMessagesAnAnalysisCallsFor) {
  // The bounds themselves do not count as findings. Two thirds of 46 g protein is 30.67, so 30 is
  // low and 31 is not; twice 46 is 92, so 93 is high and 92 is not.
  struct Case {
    const char* what;
    std::function<void(ClientPrintoutFile&, std::vector<bool>&)> change;
    std::vector<int> messages;
  } cases[] = {
      {"at every standard", [](auto&, auto&) {}, {24, 26, 27, 28, 29}},
      {"protein below 2/3", [](auto& f, auto&) { f.totals[1] = 30.0f; }, {1, 26, 27, 28, 29}},
      {"protein just over 2/3", [](auto& f, auto&) { f.totals[1] = 31.0f; }, {24, 26, 27, 28, 29}},
      {"protein above twice", [](auto& f, auto&) { f.totals[1] = 93.0f; }, {2, 26, 27, 28, 29}},
      {"protein at twice", [](auto& f, auto&) { f.totals[1] = 92.0f; }, {24, 26, 27, 28, 29}},
      {"fat over 30 % of the calories",
       [](auto& f, auto&) { f.totals[2] = 80.0f; },
       {3, 26, 27, 28, 29}},
      {"fat under 30 % of the calories",
       [](auto& f, auto&) { f.totals[2] = 75.0f; },
       {24, 26, 27, 28, 29}},
      {"fat of 31 % within the DRI range of 20 to 35 %",
       [](auto& f, auto&) {
         // 80 g of fat gives 720 of 2304 kcal, or 31.25 %. That is over the 30 % used for other
         // standards but under the 35 % that standard number 5 brings.
         f.summary.standardNumber = 5;
         f.totals[2] = 80.0f;
       },
       {24, 26, 27, 28, 29}},
      {"fat of 36 % above the DRI range",
       [](auto& f, auto&) {
         // 100 g gives 900 of 2484 kcal, 36.2 %, over the higher bound too.
         f.summary.standardNumber = 5;
         f.totals[2] = 100.0f;
       },
       {3, 26, 27, 28, 29}},
      {"cholesterol above 300 mg",
       [](auto& f, auto&) { f.totals[6] = 301.0f; },
       {4, 26, 27, 28, 29}},
      {"sodium above 2400 mg",
       [](auto& f, auto&) { f.totals[13] = 2401.0f; },
       {10, 26, 27, 28, 29}},
      {"phosphorus above twice", [](auto& f, auto&) { f.totals[10] = 21.0f; }, {7, 26, 27, 28, 29}},
      {"folacin and pantothenic acid low",
       [](auto& f, auto&) { f.totals[22] = f.totals[23] = 1; },
       {19, 20, 26, 27, 28, 29}},
      // Vitamin A and folate against the form the standard gives: a carrot
      // day is rich in IU but not in RAE; a fortified day has less total
      // folate than DFE.
      {"vitamin A and folate low in the standard's form",
       [](auto& f, auto&) { rae(f, 30000, 500, 500, 200); },
       {12, 19, 26, 27, 28, 29}},
      {"vitamin A and folate enough in the standard's form",
       [](auto& f, auto&) { rae(f, 1000, 800, 150, 400); },
       {24, 26, 27, 28, 29}},
      {"calories above 120 %", [](auto& f, auto&) { f.totals[0] = 2641.0f; }, {23, 26, 27, 28, 29}},
      {"calories at 120 %", [](auto& f, auto&) { f.totals[0] = 2640.0f; }, {24, 26, 27, 28, 29}},
      {"three low nutrients, low calories",
       [](auto& f, auto&) {
         // Each of the three is at half its standard. Calories at 1400 / 2200 = 0.64 are below
         // 2/3, so message 21 is added.
         f.totals[kCalcium - 1] = f.totals[kIron - 1] = f.totals[kZinc - 1] = 5.0f;
         f.totals[0] = 1400.0f;
       },
       {6, 8, 11, 21, 26, 27, 28, 29}},
      {"three low nutrients, high calories",
       [](auto& f, auto&) {
         f.totals[kCalcium - 1] = f.totals[kIron - 1] = f.totals[kZinc - 1] = 5.0f;
         // 2700 / 2200 = 1.23 is above 1.2, which brings both 22, for the low nutrients together
         // with high calories, and 23, for the calories alone.
         f.totals[0] = 2700.0f;
       },
       {6, 8, 11, 22, 23, 26, 27, 28, 29}},
      {"two low nutrients, low calories",
       [](auto& f, auto&) {
         // Two low nutrients are one short of the three that message 21 needs, though the calories
         // are as low as before.
         f.totals[kCalcium - 1] = f.totals[kIron - 1] = 5.0f;
         f.totals[0] = 1400.0f;
       },
       {6, 8, 26, 27, 28, 29}},
      {"pregnant", [](auto& f, auto&) { f.summary.pregnancyState = 1; }, {24, 25, 26, 27, 28, 29}},
      {"lactating, protein low",
       [](auto& f, auto&) {
         f.summary.pregnancyState = 2;
         f.totals[1] = 10.0f;
       },
       {1, 25, 26, 27, 28, 29}},
      {"a nutrient the analysis did not use",
       [](auto& f, auto& used) {
         // A total of 0 would be low if the nutrient were used.
         f.totals[kCalcium - 1] = 0.0f;
         used[kCalcium - 1] = false;
       },
       {24, 26, 27, 28, 29}},
      {"a nutrient with no standard value",
       [](auto& f, auto&) { f.totals[kCalcium - 1] = 0.0f, f.standardValues[kCalcium - 1] = -1; },
       {24, 26, 27, 28, 29}},
      {"no recommended calories",
       [](auto& f, auto&) {
         // Without recommended calories there is no share to work out, so even 9000 calories give
         // no finding.
         f.summary.recommendedCalories = 0.0f;
         f.totals[0] = 9000.0f;
       },
       {24, 26, 27, 28, 29}},
      {"an analysis of 8 nutrients, nothing beyond them",
       [](auto& f, auto& used) {
         // Eight nutrients still include carbohydrate, the last one the fat rule needs.
         f.totals.resize(8);
         f.standardValues.resize(8);
         used.resize(8);
       },
       {24, 26, 27, 28, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh file and list for each row keep one row's changes from reaching the next.
    ClientPrintoutFile file = atStandard();
    std::vector<bool> used(24, true);
    c.change(file, used);
    EXPECT_EQ(findingsOf(file, used), c.messages);
  }
}

}  // namespace
}  // namespace tov2::advice
