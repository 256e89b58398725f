// The five standards a new workspace is made with, as the analysis gives
// them to clients: for persons on both sides of every group boundary, infants,
// pregnant and lactating mothers of 16, 25 and 35, the value the analysis
// takes beside the value the published table gives; and the recommended
// calories of infants and young children against a hand computation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/client_standard.h"
#include "handover/codes.h"
#include "reports/computations.h"
#include "seed/standard_tables.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// Nutrient numbers of the seed nutrient list.
enum Nutrient {
  kKcal = 1,
  kProtein = 2,
  kCalcium = 10,
  kPhosphorus = 11,
  kIron = 12,
  kPotassium = 13,
  kSodium = 14,
  kZinc = 15,
  kVitaminC = 20,
  kFolate = 23,
  kRae = 25,
  // Standard 2 is checked through kRe and standard 5 through kRae, each with its own figures: at
  // 1.0 year the rows expect 400 under the one and 300 under the other.
  kRe = 26,
  kMagnesium = 28,
  kVitaminE = 29,
  kVitaminD = 30,
  // The highest number here, equal to the 31 that the tests pass to standardForClient and set as
  // nutrientCount; it is read from index 30 of the values.
  kSelenium = 31
};

constexpr int16_t M = kMale, F = kFemale;
constexpr int16_t kNone = kNotPregnant;

struct Case {
  int standard;
  // Years with a fraction, which tells infants apart: under standard 4 iron goes from 0.3 at 0.45
  // to 7 at 0.5.
  float age;
  int16_t sex, state;
  int nutrient;
  // -1 means the standard gives no value, as for iron in pregnancy under standard 3; the test then
  // expects -1 itself from the analysis, not an error.
  float published;
};

// Editions: U.S.RDA, the labelling reference values (21 CFR 101.9) before
// the 2016 revision; RDA, 10th edition (1989); FAO/WHO, Vitamin and mineral
// requirements in human nutrition, 2nd edition (2004), with the 2007 protein
// and 2001 energy reports; Canadian RNI, Nutrition Recommendations (1990);
// DRI, the National Academies' tables (1997-2011, potassium and sodium
// 2019).
const Case kCases[] = {
    // U.S.RDA: one set for everyone (the low quality protein set here).
    {1, 30, M, kNone, kProtein, 65},
    {1, 30, M, kNone, kIron, 18},
    {1, 30, M, kNone, kPotassium, 3500},
    {1, 30, M, kNone, kMagnesium, 400},
    {1, 30, M, kNone, kSelenium, 70},
    {1, 30, M, kNone, kVitaminD, 10},
    {1, 0.5f, F, kNone, kCalcium, 1000},
    {1, 25, F, kPregnant, kIron, 18},

    // RDA 1989
    {2, 0.5f, M, kNone, kCalcium, 400},
    {2, 0.5f, M, kNone, kRe, 375},
    {2, 0.9f, F, kNone, kCalcium, 600},
    {2, 0.95f, F, kNone, kCalcium, 600},
    {2, 0.95f, F, kNone, kIron, 10},
    {2, 1.0f, F, kNone, kCalcium, 800},
    {2, 1.0f, F, kNone, kRe, 400},
    {2, 3.95f, M, kNone, kRe, 400},
    {2, 4.0f, M, kNone, kRe, 500},
    {2, 6.95f, M, kNone, kProtein, 24},
    {2, 7.0f, M, kNone, kProtein, 28},
    {2, 8.95f, M, kNone, kRe, 700},
    {2, 9.0f, M, kNone, kRe, 700},
    {2, 10.95f, M, kNone, kCalcium, 800},
    {2, 11.0f, M, kNone, kCalcium, 1200},
    {2, 13.95f, M, kNone, kMagnesium, 270},
    {2, 18.95f, M, kNone, kMagnesium, 400},
    {2, 19.0f, M, kNone, kMagnesium, 350},
    {2, 24.95f, F, kNone, kCalcium, 1200},
    {2, 25.0f, F, kNone, kCalcium, 800},
    {2, 50.5f, F, kNone, kIron, 15},
    {2, 51.0f, F, kNone, kIron, 10},
    {2, 70.5f, M, kNone, kProtein, 63},
    {2, 30, M, kNone, kSelenium, 70},
    {2, 16, F, kPregnant, kIron, 30},
    {2, 25, F, kPregnant, kFolate, 400},
    {2, 35, F, kPregnant, kCalcium, 1200},
    {2, 16, F, kLactating, kRe, 1300},
    {2, 25, F, kLactating, kCalcium, 1200},
    {2, 35, F, kLactating, kVitaminC, 95},

    // FAO/WHO
    {3, 0.5f, M, kNone, kCalcium, 300},
    {3, 0.5f, M, kNone, kSelenium, 6},
    {3, 0.9f, F, kNone, kIron, 6.2f},
    {3, 0.95f, F, kNone, kIron, 6.2f},
    {3, 0.95f, F, kNone, kCalcium, 400},
    {3, 1.0f, F, kNone, kIron, 3.9f},
    {3, 1.0f, F, kNone, kCalcium, 500},
    {3, 3.95f, M, kNone, kCalcium, 500},
    {3, 4.0f, M, kNone, kCalcium, 600},
    {3, 8.95f, M, kNone, kIron, 5.9f},
    {3, 9.0f, M, kNone, kIron, 5.9f},
    {3, 10.0f, M, kNone, kCalcium, 1300},
    {3, 12.0f, M, kNone, kIron, 9.7f},
    {3, 13.95f, M, kNone, kIron, 9.7f},
    {3, 15.0f, M, kNone, kIron, 12.5f},
    {3, 18.95f, M, kNone, kIron, 12.5f},
    {3, 19.0f, M, kNone, kIron, 9.1f},
    {3, 12.0f, F, kNone, kIron, 9.3f},
    {3, 16.0f, F, kNone, kIron, 20.7f},
    {3, 50.5f, F, kNone, kIron, 19.6f},
    {3, 51.0f, F, kNone, kIron, 7.5f},
    {3, 65.5f, M, kNone, kVitaminD, 10},
    {3, 70.5f, M, kNone, kVitaminD, 15},
    {3, 16, F, kPregnant, kIron, -1},
    {3, 25, F, kPregnant, kIron, -1},
    {3, 35, F, kPregnant, kCalcium, 1200},
    {3, 16, F, kLactating, kIron, 10},
    {3, 25, F, kLactating, kCalcium, 1000},
    {3, 35, F, kLactating, kZinc, 9.5f},

    // Canadian RNI 1990: pregnancy and lactation are additions to the woman's
    // own values.
    {4, 0.4f, M, kNone, kIron, 0.3f},
    {4, 0.45f, M, kNone, kIron, 0.3f},
    {4, 0.5f, M, kNone, kIron, 7},
    {4, 0.95f, F, kNone, kCalcium, 400},
    {4, 1.0f, F, kNone, kCalcium, 500},
    {4, 1.95f, F, kNone, kCalcium, 500},
    {4, 2.0f, F, kNone, kCalcium, 550},
    {4, 3.95f, M, kNone, kCalcium, 550},
    {4, 4.0f, M, kNone, kCalcium, 600},
    {4, 8.95f, M, kNone, kCalcium, 700},
    {4, 9.0f, M, kNone, kCalcium, 700},
    {4, 13.95f, M, kNone, kCalcium, 1100},
    {4, 18.95f, M, kNone, kCalcium, 900},
    {4, 19.0f, M, kNone, kCalcium, 800},
    {4, 50.5f, M, kNone, kProtein, 60},
    {4, 70.5f, F, kNone, kProtein, 47},
    {4, 16, F, kPregnant, kCalcium, 1200},
    {4, 25, F, kPregnant, kIron, 18},
    {4, 35, F, kPregnant, kProtein, 64},
    {4, 16, F, kLactating, kCalcium, 1200},
    {4, 25, F, kLactating, kIron, 13},
    {4, 35, F, kLactating, kVitaminC, 55},

    // DRI
    {5, 0.5f, M, kNone, kCalcium, 200},
    {5, 0.5f, M, kNone, kIron, 0.27f},
    {5, 0.5f, M, kNone, kSodium, 110},
    {5, 0.5f, M, kNone, kVitaminE, 4},
    {5, 0.5f, M, kNone, kVitaminD, 10},
    {5, 0.5f, M, kNone, kSelenium, 15},
    {5, 0.9f, F, kNone, kCalcium, 260},
    {5, 0.95f, M, kNone, kCalcium, 260},
    {5, 0.95f, M, kNone, kIron, 11},
    {5, 0.95f, M, kNone, kRae, 500},
    {5, 0.95f, M, kNone, kSodium, 370},
    {5, 1.0f, M, kNone, kCalcium, 700},
    {5, 1.0f, M, kNone, kIron, 7},
    {5, 1.0f, M, kNone, kRae, 300},
    {5, 3.95f, F, kNone, kCalcium, 700},
    {5, 3.95f, F, kNone, kVitaminE, 6},
    {5, 4.0f, F, kNone, kCalcium, 1000},
    {5, 4.0f, F, kNone, kSelenium, 30},
    {5, 8.95f, M, kNone, kMagnesium, 130},
    {5, 9.0f, M, kNone, kMagnesium, 240},
    {5, 9.0f, M, kNone, kSodium, 1200},
    {5, 9.0f, M, kNone, kVitaminE, 11},
    {5, 13.95f, F, kNone, kIron, 8},
    {5, 13.95f, F, kNone, kSelenium, 40},
    {5, 14.0f, F, kNone, kIron, 15},
    {5, 14.0f, F, kNone, kMagnesium, 360},
    {5, 18.95f, M, kNone, kMagnesium, 410},
    {5, 19.0f, M, kNone, kMagnesium, 400},
    {5, 30, M, kNone, kSodium, 1500},
    {5, 30, M, kNone, kVitaminE, 15},
    {5, 30, M, kNone, kVitaminD, 15},
    {5, 30, M, kNone, kSelenium, 55},
    {5, 50.5f, F, kNone, kIron, 18},
    {5, 51.0f, F, kNone, kIron, 8},
    {5, 70.5f, M, kNone, kCalcium, 1000},
    {5, 70.5f, M, kNone, kVitaminD, 15},
    {5, 71.0f, M, kNone, kCalcium, 1200},
    {5, 71.0f, M, kNone, kVitaminD, 20},
    {5, 16, F, kPregnant, kMagnesium, 400},
    {5, 16, F, kPregnant, kRae, 750},
    {5, 16, F, kPregnant, kZinc, 12},
    {5, 16, F, kPregnant, kVitaminC, 80},
    {5, 16, F, kPregnant, kCalcium, 1300},
    {5, 16, F, kPregnant, kSelenium, 60},
    {5, 25, F, kPregnant, kMagnesium, 350},
    {5, 25, F, kPregnant, kRae, 770},
    {5, 25, F, kPregnant, kZinc, 11},
    {5, 25, F, kPregnant, kCalcium, 1000},
    {5, 35, F, kPregnant, kMagnesium, 360},
    {5, 35, F, kPregnant, kIron, 27},
    {5, 16, F, kLactating, kMagnesium, 360},
    {5, 16, F, kLactating, kRae, 1200},
    {5, 16, F, kLactating, kVitaminC, 115},
    {5, 16, F, kLactating, kVitaminE, 19},
    {5, 25, F, kLactating, kMagnesium, 310},
    {5, 25, F, kLactating, kIron, 9},
    {5, 25, F, kLactating, kSelenium, 70},
    {5, 35, F, kLactating, kMagnesium, 320},
    {5, 35, F, kLactating, kRae, 1300},
};

analysis::ClientData person(const Case& c) {
  analysis::ClientData p;
  p.standard = static_cast<int16_t>(c.standard);
  p.age = c.age;
  p.sex = c.sex;
  p.pregnancy = c.state;
  // The 65 expected for protein under standard 1 belongs to this choice; another protein set would
  // need its own expected value.
  p.proteinSet = analysis::kLowProtein;
  return p;
}

// The rows share one workspace, written once. A wrong value does not stop the loop, so one run
// lists every mismatch together with the row behind it.
TEST(PublishedValues, EveryPersonGetsThePublishedValueOfEachStandard) {
  testing::TestMachine t;
  // Has to come before the first lookup, which gets its standards through these drives.
  writeStandardTables(t.drives, TOV2_DATA_DIR "/standards");
  for (const Case& c : kCases) {
    analysis::ClientStandard got = analysis::standardForClient(t.drives, person(c), 31);
    // Ends the test at a failed lookup, since values that come with an error cannot be relied on
    // and the index below might not exist.
    ASSERT_EQ(got.error, "");
    // Nutrient numbers start at 1 and the values at index 0, so kIron, 12, is read at index 11.
    // The comparison allows a few units in the last place, which fractions such as 6.2 may need.
    EXPECT_FLOAT_EQ(got.values.values[static_cast<size_t>(c.nutrient - 1)], c.published)
        << "standard " << c.standard << ", age " << c.age << (c.sex == M ? " male" : " female")
        << (c.state == kPregnant    ? ", pregnant"
            : c.state == kLactating ? ", lactating"
                                    : "")
        << ", nutrient " << c.nutrient;
  }
}

// The recommended calories as the printout run works them out from what the
// analysis put into the block.
float recommendedCalories(const Drives& drives, int standard, float age, int16_t sex, float pounds,
                          int16_t centimetres, int16_t activity) {
  analysis::ClientData p;
  p.standard = static_cast<int16_t>(standard);
  p.age = age;
  p.sex = sex;
  p.proteinSet = analysis::kLowProtein;
  analysis::ClientStandard s = analysis::standardForClient(drives, p, 31);
  // EXPECT, because ASSERT returns without a value and does not compile in a function that returns
  // a float. After an error the computation still runs, but the failure is already recorded.
  EXPECT_EQ(s.error, "");
  AnalysisBlock b;
  b.dimension();
  b.nutrientCount = 31;
  b.age = age;
  b.sex = sex;
  b.weightA = pounds;
  // Kilograms are kept to one decimal: 22 lb is 9.979 kg, which times 10 rounds to 100 and gives
  // 10.0 kg, the weight the hand computation uses.
  b.weightB = std::round(pounds * 0.45359237f * 10.0f) / 10.0f;
  b.heightCentimetres = centimetres;
  b.activityLevel = activity;
  // The computation below receives only the block, so the standard's number and values have to be
  // in it first.
  analysis::putStandard(b, s.standard, s.values);
  // Differs from every expected result in the cases, so a computation that handed back the day's
  // total in place of the recommendation would fail.
  b.nutrientTotals(1) = 500;
  reports::computeRecommendedCalories(b);
  return b.recommendedCalories;
}

// Below one year the expected figure for standards 2 to 5 is a rate per pound times the weight:
// under standard 5, 16 lb at 0.5 years gives 37 * 16 = 592. At 1.0 year these standards share one
// formula result, so the rows at 0.95 and 1.0 pin the switch between the two methods.
TEST(PublishedValues, InfantCaloriesAreThoseOfAHandComputation) {
  testing::TestMachine t;
  writeStandardTables(t.drives, TOV2_DATA_DIR "/standards");
  // From a year on, Harris-Benedict: a boy of 1 year, 22 lb (10.0 kg), 76 cm,
  // activity 1: (66.473 + 13.7516 * 10 + 5.0033 * 76 - 6.755) * 1.3 * 1.1.
  const float yearOld = std::floor((66.473f + 137.516f + 380.2508f - 6.755f) * 1.3f * 1.1f);
  // Checks the hand computation before it is used: the sum is 577.4848, times 1.43 is about 825.8,
  // and the fraction is dropped.
  ASSERT_EQ(yearOld, 825.0f);
  struct Calories {
    int standard;
    float age;
    int16_t sex;
    float pounds;
    // Given before rounding down, so it may hold a fraction: 44.5 * 21 is 934.5, and 934 is
    // compared.
    float expected;
  } cases[] = {
      {5, 0.5f, M, 16, 37 * 16},  {5, 0.9f, F, 19, 36 * 19},     {5, 0.95f, M, 20, 36 * 20},
      {2, 0.3f, F, 12, 49 * 12},  {2, 0.95f, M, 21, 44.5f * 21}, {3, 0.95f, F, 20, 36 * 20},
      {4, 0.45f, M, 15, 45 * 15}, {4, 0.95f, F, 20, 45 * 20},    {5, 1.0f, M, 22, yearOld},
      {2, 1.0f, M, 22, yearOld},  {3, 1.0f, M, 22, yearOld},     {4, 1.0f, M, 22, yearOld},
      {1, 0.5f, M, 16, 2000},  // the U.S.RDA always asks 2000
  };
  for (const Calories& c : cases) {
    // Also names the case for a failure raised inside recommendedCalories, whose own message would
    // not show the row.
    SCOPED_TRACE("standard " + std::to_string(c.standard) + ", age " + std::to_string(c.age));
    // Height 76 and activity 1 are the same for every row because yearOld was worked out with
    // them.
    EXPECT_EQ(recommendedCalories(t.drives, c.standard, c.age, c.sex, c.pounds, 76, 1),
              std::floor(c.expected));
  }
}

}  // namespace
}  // namespace tov2
