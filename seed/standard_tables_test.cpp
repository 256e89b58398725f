// The five standards of a new workspace: each table of data/standards read,
// written by the standards writer and read back, with the published values
// of a few persons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/format_error.h"
#include "rda/standards.h"
#include "seed/standard_tables.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

const fs::path kTables = fs::path(TOV2_DATA_DIR) / "standards";

// Nutrient slots (from 0) of the seed nutrients used below.
constexpr int kCalories = 0, kProtein = 1, kCalcium = 9, kPhosphorus = 10, kIron = 11, kSodium = 13,
              kZinc = 14, kVitaminA = 15, kFolate = 22, kRae = 24, kRe = 25, kDfe = 26,
              kMagnesium = 27;

// The subgroup of group g (1 to 3) whose age range holds `age`: the first
// whose maximum age is not below it.
SubgroupValues subgroupFor(const Drives& drives, int standard, int group, float age) {
  StandardHeader h = readStandardHeader(drives, standard);
  for (int k = 1; k <= h.counts[group - 1]; ++k) {
    SubgroupValues s = readSubgroup(drives, standard, subgroupRecord(h, group, k));
    if (s.first >= age) return s;
  }
  ADD_FAILURE() << "no subgroup for age " << age;
  return {};
}

TEST(StandardTables, EachStandardIsWrittenAndReadsBack) {
  testing::TestMachine t;
  writeStandardTables(t.drives, kTables);
  struct Expected {
    int standard;
    std::string name;
    std::array<int16_t, 5> counts;
  };
  const Expected expected[] = {
      {1, "U.S.RDA", {0, 0, 0, 0, 0}}, {2, "RDA", {5, 5, 5, 1, 2}},
      {3, "FAO/WHO", {5, 5, 5, 1, 1}}, {4, "CANADIAN RNI", {5, 8, 8, 1, 1}},
      {5, "DRI", {4, 6, 6, 3, 3}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    StandardHeader h = readStandardHeader(t.drives, e.standard);
    EXPECT_EQ(h, (StandardHeader{static_cast<int16_t>(e.standard), e.name, e.counts}));
    // Every subgroup stored, its values those of the table.
    std::ifstream in(kTables / (standardFileName(e.standard) + ".txt"));
    std::ostringstream text;
    text << in.rdbuf();
    StandardTable table = parseStandardTable(text.str(), "table");
    for (size_t k = 0; k < table.subgroups.size(); ++k) {
      EXPECT_EQ(readSubgroup(t.drives, e.standard, static_cast<long>(k) + 2), table.subgroups[k])
          << k;
    }
  }
}

TEST(StandardTables, PublishedValuesOfAFewPersons) {
  testing::TestMachine t;
  writeStandardTables(t.drives, kTables);
  struct Case {
    int standard, group;
    float age;
    int nutrient;
    float value;
  };
  const Case cases[] = {
      {2, 3, 30, kIron, 15},        // 1989 RDA, woman of 25 to 50
      {5, 3, 30, kIron, 18},        // DRI, woman of 19 to 30
      {5, 3, 50.5f, kIron, 18},     // still 31 to 50
      {5, 3, 51, kIron, 8},         // DRI, woman past 50
      {5, 1, 3.5f, kCalcium, 700},  // DRI, child of 1 to 3
      {5, 1, 3.9f, kCalcium, 700},
      {5, 1, 4, kCalcium, 1000},  // 4 to 8
      {5, 1, 0.5f, kRae, 400},    // 0 to 6 months
      {5, 1, 0.6f, kRae, 500},    // 7 to 12 months
      {5, 1, 1, kRae, 300},       // 1 to 3 years
      {5, 2, 18.9f, kMagnesium, 410},
      {5, 2, 19, kMagnesium, 400},
      {2, 2, 30, kProtein, 63},  // 1989 RDA, man of 25 to 50
      {2, 2, 30, kCalories, 2900},
      {2, 1, 0.3f, kCalories, 49},  // infants: kcal per pound of body weight
      {2, 1, 3.9f, kRe, 400},       // 1989 RDA, child of 1 to 3
      {2, 1, 4, kRe, 500},
      {2, 2, 24.9f, kCalcium, 1200},
      {2, 2, 25, kCalcium, 800},
      {2, 2, 30, kRe, 1000},
      {5, 3, 16, kCalcium, 1300},
      {3, 3, 30, kDfe, 400},
      {4, 2, 30, kProtein, 61},   // Canadian RNI, man of 25 to 49
      {4, 1, 0.4f, kIron, 0.3f},  // 0 to 4 months
      {4, 1, 0.5f, kIron, 7},     // 5 to 12 months
      {4, 2, 30, kRe, 1000},
      {3, 1, 2, kDfe, 160},    // FAO/WHO, child of 1 to 3
      {3, 1, 5, kZinc, 4.8f},  // FAO/WHO zinc of moderate bioavailability
      {3, 2, 16, kZinc, 8.6f},
      {3, 3, 16, kZinc, 7.2f},
      {3, 1, 2, kIron, 3.9f},  // FAO/WHO iron at 15 % bioavailability, as for adults
      {3, 3, 30, kIron, 19.6f},
      {3, 3, 50.9f, kIron, 19.6f},
      {3, 3, 51, kIron, 7.5f},
      // DRI energy: the moderately active person of the group's middle age
      {5, 1, 2, kCalories, 1000},
      {5, 2, 16, kCalories, 2800},
      {5, 3, 25, kCalories, 2200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.standard) + " group " + std::to_string(c.group) + " age " +
                 std::to_string(c.age));
    EXPECT_EQ(subgroupFor(t.drives, c.standard, c.group, c.age).values[c.nutrient], c.value);
  }
  // The U.S.RDA: protein 65 g of low quality, 45 g of high quality.
  EXPECT_EQ(readSubgroup(t.drives, 1, kLowProteinRecord).values[kProtein], 65.0f);
  EXPECT_EQ(readSubgroup(t.drives, 1, kHighProteinRecord).values[kProtein], 45.0f);
  // Pregnancy: whole values in the 1989 RDA, additions in the Canadian RNI.
  StandardHeader rda = readStandardHeader(t.drives, 2);
  SubgroupValues pregnant = readSubgroup(t.drives, 2, subgroupRecord(rda, 4, 1));
  EXPECT_EQ(pregnant.first, kDirectValues);
  EXPECT_EQ(pregnant.values[kIron], 30.0f);
  StandardHeader rni = readStandardHeader(t.drives, 4);
  EXPECT_EQ(readSubgroup(t.drives, 4, subgroupRecord(rni, 4, 1)).first, kAdjustmentValues);
  // DRI pregnancy: a row for each of the mothers' ages, the age kept beside
  // the record in the extras file.
  StandardHeader dri = readStandardHeader(t.drives, 5);
  SubgroupValues driPregnant = readSubgroup(t.drives, 5, subgroupRecord(dri, 4, 1));
  EXPECT_EQ(driPregnant.first, kDirectValues);
  EXPECT_EQ(driPregnant.mothersAge, 18.9f);
  EXPECT_EQ(driPregnant.values[kCalcium], 1300.0f);
  EXPECT_EQ(driPregnant.values[kPhosphorus], 1250.0f);
  EXPECT_EQ(driPregnant.values[kIron], 27.0f);
  EXPECT_EQ(driPregnant.values[kRae], 750.0f);
  EXPECT_EQ(readSubgroup(t.drives, 5, subgroupRecord(dri, 5, 3)).mothersAge, 50.9f);
  // The columns marked for the extras file: without it the records read as
  // they did before those values were given.
  EXPECT_EQ(subgroupFor(t.drives, 5, 2, 30).values[kSodium], 1500.0f);
  t.drives.remove("RDA5.XTR");
  EXPECT_EQ(subgroupFor(t.drives, 5, 2, 30).values[kSodium], -1.0f);
  EXPECT_EQ(subgroupFor(t.drives, 5, 2, 30).values[kMagnesium], 400.0f);
  // A value the standard does not give.
  EXPECT_EQ(subgroupFor(t.drives, 2, 2, 30).values[2], -1.0f);  // fat
}

TEST(StandardTables, EachStandardGivesVitaminAAndFolateOnlyInItsOwnForm) {
  testing::TestMachine t;
  writeStandardTables(t.drives, kTables);
  struct Forms {
    int standard;
    bool iu, rae, re, folate, dfe;
  };
  const Forms forms[] = {{1, true, false, false, true, false},
                         {2, false, false, true, true, false},
                         {3, false, false, true, false, true},
                         {4, false, false, true, true, false},
                         {5, false, true, false, false, true}};
  for (const Forms& f : forms) {
    SCOPED_TRACE(f.standard);
    StandardHeader h = readStandardHeader(t.drives, f.standard);
    long records = f.standard == 1 ? 2 : h.counts[0] + h.counts[1] + h.counts[2];
    for (long r = 2; r < 2 + records; ++r) {
      SubgroupValues s = readSubgroup(t.drives, f.standard, r);
      EXPECT_EQ(s.values[kVitaminA] >= 0, f.iu) << r;
      EXPECT_EQ(s.values[kRae] >= 0, f.rae) << r;
      EXPECT_EQ(s.values[kRe] >= 0, f.re) << r;
      EXPECT_EQ(s.values[kFolate] >= 0, f.folate) << r;
      EXPECT_EQ(s.values[kDfe] >= 0, f.dfe) << r;
    }
  }
}

TEST(StandardTables, ATableThatIsNotRightIsRefusedWithItsLine) {
  const std::string head =
      "standard 2\nname RDA\ngroup first kcal prot fat satfat monofat polyfat "
      "chol carb fiber calcium phos iron potas sodium zinc vita thiamin ribo "
      "niacin vitc b6 b12 folate panto rae re dfe magnes vite vitd selen\n";
  const std::string values =
      " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31\n";
  const std::pair<std::string, std::string> cases[] = {
      {"standard 2\nname RDA\ngroup first prot kcal\n", "TABLE LINE 3"},
      {head + "ELDERLY 70" + values, "TABLE LINE 4"},
      {head + "MALE 50" + values + "INFANT/CHILD 1" + values, "TABLE LINE 5"},
      {head + "MALE fifty" + values, "TABLE LINE 4"},
      {head + "MALE 50 1 2 3\n", "TABLE LINE 4"},
      {head + "PREGNANCY 1" + values, "TABLE LINE 4"},
      {"name RDA\n", "TABLE"},
  };
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    try {
      parseStandardTable(text, "TABLE");
      ADD_FAILURE() << "taken";
    } catch (const FormatError& e) {
      EXPECT_EQ(e.file(), where);
    }
  }
}

}  // namespace
}  // namespace tov2
