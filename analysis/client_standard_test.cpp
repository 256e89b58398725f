/*
 * Checks the choice of standard values, the allowance table and basal calories, then the energy
 * analyzer and the number masks. The standard tests write small standard files to the drives of a
 * test machine and read them back through loadStandard, so the file format is exercised along with
 * the rules. The analyzer tests work on an AnalysisBlock directly, or on the check functions
 * alone, and need no disk.
 */
#include "analysis/client_standard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy_analyzer.h"
#include "analysis/fixed_items.h"
#include "analysis/standard_fixture.h"
#include "formats/numbers.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

// Sets only what the choice of a subgroup depends on; tests that need a standard or a protein set
// add it themselves.
ClientData client(float age, int16_t sex, int16_t pregnancy = 0) {
  ClientData c;
  c.age = age;
  c.sex = sex;
  c.pregnancy = pregnancy;
  return c;
}

TEST(ClientStandard, StandardForClientGivesTheValuesOrSaysWhyTheFileFails) {
  tov2::testing::TestMachine t;
  testing::writeSmallStandard(t.drives);
  ClientData c = client(30, 1);
  c.standard = 2;
  ClientStandard good = standardForClient(t.drives, c, 3);
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.standard.header.name, "RDA");
  EXPECT_EQ(good.values.values[0], 2700.0f);  // male, up to 50
  // The joined call must give the same values as its two steps made by hand.
  EXPECT_EQ(good.values.values, clientValues(loadStandard(t.drives, 2, 3), c).values);

  c.standard = 3;
  // Removed only if present, so the test holds whether or not the machine starts with this file.
  // The missing file gives the CANNOT BE READ message; the rewritten one below opens but does not
  // parse, which gives IS DAMAGED.
  if (t.drives.exists("RDA3")) t.drives.remove("RDA3");
  EXPECT_EQ(standardForClient(t.drives, c, 3).error,
            "THE FILE OF DIETARY STANDARD 3 CANNOT BE READ");
  t.drives.rewrite("RDA3", "NOT A STANDARD\r\n");
  EXPECT_EQ(standardForClient(t.drives, c, 3).error, "THE FILE OF DIETARY STANDARD 3 IS DAMAGED");
}

TEST(ClientStandard, TheSubgroupAndThePregnancyRulesGiveTheClientsValues) {
  tov2::testing::TestMachine t;
  testing::writeSmallStandard(t.drives);
  LoadedStandard rda = loadStandard(t.drives, 2, 3);
  struct Case {
    const char* what;
    ClientData client;
    std::array<float, 3> values;
  };
  // Maximum ages are inclusive: 0.5, 10 and 50 still belong to the subgroup that ends there.
  // Against the female values 2000 and 46, the pregnant client of 30 gets 300 and 30 added, while
  // the third nutrient stays -1 because the female set has none. The lactating client's values
  // come from her subgroup alone.
  const Case cases[] = {
      {"infant", client(0.3f, 1), {100, 10, -1}},
      {"age on the first boundary", client(0.5f, 2), {100, 10, -1}},
      {"child on the last infant age", client(10, 2), {1800, 20, 5}},
      {"just past the children: male", client(10.5f, 1), {2800, 50, 8}},
      {"female on a boundary", client(50, 2), {2000, 46, -1}},
      {"above the last age", client(80, 1), {2700, 56, 10}},
      {"pregnant: adjustment added where a value exists", client(30, 2, 1), {2300, 76, -1}},
      {"lactating: direct values replace the whole set", client(17, 2, 2), {2500, 65, -1}},
  };
  for (const Case& c : cases) {
    ClientValues v = clientValues(rda, c.client);
    EXPECT_EQ(v.error, "") << c.what;
    for (size_t j = 0; j < 3; ++j)
      EXPECT_EQ(v.values[j], c.values[j]) << c.what << ", nutrient " << j + 1;
    // Only three nutrients are read, and clientValues copies the whole record, so the record
    // itself must carry -1 from the fourth on.
    EXPECT_EQ(v.values[3], -1.0f) << c.what;
  }
}

TEST(ClientStandard, TheUsRdaGivesTheChosenProteinSetAndNoAllowanceTable) {
  tov2::testing::TestMachine t;
  testing::writeUsRda(t.drives);
  LoadedStandard us = loadStandard(t.drives, 1, 3);
  ClientData c = client(30, 2);
  // The client is the same in both halves; only the protein set moves the second nutrient from 65
  // to 45.
  c.proteinSet = kLowProtein;
  EXPECT_EQ(clientValues(us, c).values[1], 65.0f);
  c.proteinSet = kHighProtein;
  EXPECT_EQ(clientValues(us, c).values[1], 45.0f);
  EXPECT_TRUE(calorieAllowance(us).empty());
}

TEST(ClientStandard, AStandardWithoutTheClientsGroupIsNamed) {
  tov2::testing::TestMachine t;
  // Only the male group has a subgroup. The man of 30 therefore gets values, while the woman
  // reaches an empty group and gets the error that names it.
  writeStandardHeader(t.drives, StandardHeader{3, "FAO/WHO", {0, 1, 0, 0, 0}});
  writeSubgroup(t.drives, 3, 2, testing::subgroupOf(120, 2500, 40, 10));
  LoadedStandard fao = loadStandard(t.drives, 3, 3);
  EXPECT_EQ(clientValues(fao, client(30, 1)).values[0], 2500.0f);
  EXPECT_EQ(clientValues(fao, client(30, 2)).error, "THE STANDARD HOLDS NO FEMALE VALUES");
}

TEST(ClientStandard, TheAllowanceTableTakesCaloriesOfBothSexesInAscendingAge) {
  tov2::testing::TestMachine t;
  // Female ages that differ from the male ones get rows of their own.
  writeStandardHeader(t.drives, StandardHeader{2, "RDA", {1, 2, 1, 0, 0}});
  // Records follow the header's counts {1, 2, 1, 0, 0}: 2 is the child, 3 and 4 are male, 5 is
  // female.
  writeSubgroup(t.drives, 2, 2, testing::subgroupOf(3, 1300, 0, 0));
  writeSubgroup(t.drives, 2, 3, testing::subgroupOf(18, 2800, 0, 0));
  writeSubgroup(t.drives, 2, 4, testing::subgroupOf(50, 2700, 0, 0));
  writeSubgroup(t.drives, 2, 5, testing::subgroupOf(22, 2100, 0, 0));
  std::vector<AllowanceRow> rows = calorieAllowance(loadStandard(t.drives, 2, 3));
  // At 22 the male calories come from the subgroup up to 50, hence 2700. At 50 the woman is past
  // her last age of 22 and keeps 2100.
  std::vector<AllowanceRow> expected = {
      {1300, 1300, 3}, {2800, 2100, 18}, {2700, 2100, 22}, {2700, 2100, 50}};
  EXPECT_EQ(rows, expected);
}

TEST(ClientStandard, BasalCaloriesFollowTheHarrisBenedictEquation) {
  // A man of 70 kg, 178 cm and 30 years; a woman of 59 kg, 165 cm and 30.
  EXPECT_NEAR(basalCalories(70, 178, 30, 1), 1717.0f, 1.0f);
  // 655.1 + 564.2 + 305.2 - 140.3 = about 1384.3.
  EXPECT_NEAR(basalCalories(59, 165, 30, 2), 1384.3f, 1.0f);
}

TEST(EnergyAnalyzer, ExerciseIsTheCostAboveRestAndDigestionAShareOfTheDay) {
  AnalysisBlock b;
  // The activity tables are used below, so the block is dimensioned first; the results test
  // further down reads plain items only and does without.
  b.dimension();
  b.basalCalories = 1400;
  // Sleeping (at rest), desk work 8 hours given in two parts, brisk walking.
  putEnergyAnalysis(b, {{1, 8}, {5, 6}, {17, 1}, {5, 2}}, 60);
  // Four entries make three activities, because the two for activity 5 are joined. The list keeps
  // the order in which each was first given.
  EXPECT_EQ(b.activityTable(0, 1), 3.0f);
  EXPECT_EQ(b.entryList(1), 1);
  EXPECT_EQ(b.entryList(2), 5);
  EXPECT_EQ(b.activityTable(5, 2), 8.0f);
  EXPECT_EQ(b.activityNames(17), "WALKING, BRISK");
  // The factors are the costs above rest: 240 for desk work and 198 for walking, together 438.
  // Sleeping adds nothing, so its percentage is 0 and the other two share the whole 100.
  EXPECT_FLOAT_EQ(b.exerciseCalories, 0.5f * 60 * 8 + 3.3f * 60 * 1);
  EXPECT_FLOAT_EQ(b.entryPercents(1), 0.0f);
  EXPECT_NEAR(b.entryPercents(2) + b.entryPercents(3), 100.0f, 0.01f);
  // A tenth of 1400 + 438 is 183.8, which brings the total to 2021.8.
  EXPECT_FLOAT_EQ(b.digestionCalories, 0.1f * (1400 + b.exerciseCalories));
  EXPECT_FLOAT_EQ(b.totalExpenditure, 1400 + b.exerciseCalories + b.digestionCalories);
  EXPECT_EQ(b.recommendedCalories, b.totalExpenditure);
  EXPECT_EQ(b.energyAnalyzerFlag, 2);
  // The printout and the screen give a name 19 places.
  for (const Activity& a : activities()) EXPECT_LE(std::string(a.name).size(), 19u) << a.name;
}

TEST(EnergyAnalyzer, TheResultsShowTheTotalWholeAndItsPartsRoundedHalfToEven) {
  AnalysisBlock b;
  // The total is cut, 1879.6 to 1879, while the parts are rounded: both halves, 1384.5 and 324.5,
  // go down to the even number and 170.6 goes up to 171. The parts shown then add up to the total
  // shown.
  b.totalExpenditure = 1879.6f;
  b.basalCalories = 1384.5f;
  b.exerciseCalories = 324.5f;
  b.digestionCalories = 170.6f;
  std::vector<EnergyResultLine> lines = energyResultLines(b);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].row, 6);
  EXPECT_EQ(lines[0].text, "TOTAL EXPENDITURE   1879 KCAL");
  EXPECT_EQ(lines[1].text, "BASAL METABOLISM    1384 KCAL");
  EXPECT_EQ(lines[2].text, "PHYSICAL EXERCISE   324 KCAL");
  EXPECT_EQ(lines[3].text, "DIGESTION OF FOOD   171 KCAL");
  EXPECT_EQ(lines[3].row, 10);
}

TEST(EnergyAnalyzer, ActivitiesAreTakenByNumberAndTheDayKeptToTwentyFourHours) {
  const int count = static_cast<int>(activities().size());
  // Zero, a decimal, a letter and an empty answer all get the one message that states the range.
  for (const char* text : {"0", "1.5", "X", ""}) {
    EXPECT_EQ(checkActivityNumber(text).error,
              "THE ACTIVITY NUMBER IS 1 TO " + std::to_string(count))
        << text;
  }
  EXPECT_EQ(checkActivityNumber(std::to_string(count + 1)).error, checkActivityNumber("0").error);
  EXPECT_EQ(checkActivityNumber(std::to_string(count)).value, count);
  // `entered` is the hours already given for the day. 20 and 4 make exactly 24 and pass; 20 and
  // 4.5 do not. An empty answer is accepted as 0 hours, whereas a typed 0 is refused.
  struct Case {
    const char* text;
    float entered;
    float hours;
    const char* error;
  } cases[] = {
      {"", 10, 0, ""},
      {"1.5", 0, 1.5f, ""},
      {"4", 20, 4, ""},
      {"4.5", 20, 4.5f, "THE HOURS OF THE DAY MAY NOT PASS 24"},
      {"0", 0, 0, "THE HOURS ARE A NUMBER ABOVE 0"},
      {"-2", 0, 0, "THE HOURS ARE A NUMBER ABOVE 0"},
      {"TWO", 0, 0, "THE HOURS ARE A NUMBER ABOVE 0"},
  };
  for (const Case& c : cases) {
    Checked<float> h = checkActivityHours(c.text, c.entered);
    EXPECT_EQ(h.error, c.error) << c.text;
    // A refused value is not compared, so `hours` in those cases has no effect.
    if (h.ok()) {
      EXPECT_EQ(h.value, c.hours) << c.text;
    }
  }
  // Two columns, the second starting with the activity after the first's last.
  std::vector<std::string> table = activityTableLines();
  // Rounding up puts the extra activity of an odd count into the first column.
  ASSERT_EQ(table.size(), static_cast<size_t>((count + 1) / 2));
  EXPECT_EQ(table[0].substr(0, 40), " 1 SLEEPING             0.95            ");
  EXPECT_EQ(table[0].substr(40, 2), std::to_string(table.size() + 1));
}

// The significant digits a masked field shows.
int significant(const std::string& field) {
  // Zeros count only after the first digit from 1 to 9: "0.00123" has three significant digits and
  // "10.0" also has three.
  int digits = 0;
  bool started = false;
  for (char c : field) {
    if (c >= '1' && c <= '9') started = true;
    if (started && c >= '0' && c <= '9') ++digits;
  }
  return digits;
}

TEST(ValueMasks, EachShowsThreeSignificantDigitsOfItsRangeInTenCharacters) {
  struct Case {
    int mask;
    float amount;
  };
  // The amounts sit near the ends of each mask's range. 0.00000123 needs eight decimals to show
  // three digits, which fills the ten characters, and 10.0 needs one decimal to reach three.
  const Case cases[] = {{0, 0.00000123f}, {0, 0.000999f}, {1, 0.00123f}, {1, 0.5f},
                        {1, 9.99f},       {2, 10.0f},     {2, 123.4f},   {2, 9999999.0f}};
  for (const Case& c : cases) {
    std::string field = maskedNumber(kValueMasks[static_cast<size_t>(c.mask)], c.amount);
    EXPECT_EQ(field.size(), 10u) << c.amount;
    EXPECT_GE(significant(field), 3) << c.amount << " -> \"" << field << "\"";
  }
  // The text for a missing value has the same ten characters, so columns stay aligned.
  EXPECT_EQ(kNoDataText, "        --");
}

}  // namespace
}  // namespace tov2::analysis
