// A small day for the client page's tests, its findings worked out by hand:
// 14 nutrients (calories to sodium), the RDA with protein 50 g, fiber 25 g,
// calcium 1000 mg and iron 18 mg, 2200 kcal recommended, age 30; and a
// suggestion file of seven foods.
//
//   food          kcal prot fat sat chol fiber calcium iron sodium
//   10 MILK        120   8   5   3   20    0     300   0.1    100
//   20 CHEESE      110   7   9   6   30    0     200   0.2    180
//   30 HAM         300  25  20   7   80    0      50   2     2300
//   40 BREAD       160   6   2  0.5   0    3     100   1.6    300
//   total          690  46  36 16.5 130    3     650   3.9   2880
//
// Short: fiber 12 % (BREAD 100 %), iron 22 % (HAM and BREAD 92 %), calcium
// 65 % (MILK and CHEESE 77 %). Past its limit: sodium, 2880 of 2400 mg, 120 %
// (HAM and BREAD 90 %). Ranked by distance: fiber, iron, calcium, sodium.
//
// Suggestions: for fiber 1.5 CUP LENTILS COOKED (23.4 g) and 3 CUP KALE
// COOKED (7.8 g); for iron 2.5 CUP LENTILS (16.5 mg) and 3 CUP KALE (3.6
// mg); for calcium 1 CUP YOGURT PLAIN (415 mg), 2 CUP KALE (360 mg) and 3
// CUP LENTILS (114 mg).
// YOGURT FRUIT shares its first word with YOGURT PLAIN; SARDINES would add
// 400 mg sodium to the day past its limit (more than 5 % of it); CHEESE
// SWISS is high in saturated fat (5 g a serving, above 20 % of 24.4 g);
// ORANGE JUICE FORTIFIED is a specialty food, not needed where everyday
// foods supply calcium; YOGURT PLAIN for iron would add 330 mg sodium.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "formats/suggestion_file.h"
#include "handover/shared_block.h"

namespace tov2::testing {

inline constexpr int kDayNutrients = 14;

inline AnalysisBlock clientDay() {
  AnalysisBlock a;
  a.dimension();
  a.nutrientCount = kDayNutrients;
  const char* names[kDayNutrients][2] = {
      {"CALORIES", "CALORIES."},    {"PROTEIN", "PROT..(G)"},      {"FAT", "FAT...(G)"},
      {"SAT FAT", "SATFAT(G)"},     {"MONO FAT", "MONOFA(G)"},     {"POLY FAT", "POLYFA(G)"},
      {"CHOLESTEROL", "CHOLE(MG)"}, {"CARBOHYDRATE", "CARBOH(G)"}, {"FIBER", "FIBER.(G)"},
      {"CALCIUM", "CALCI(MG)"},     {"PHOSPHORUS", "PHOSP(MG)"},   {"IRON", "IRON.(MG)"},
      {"POTASSIUM", "POTAS(MG)"},   {"SODIUM", "SODIU(MG)"}};
  for (int n = 1; n <= kDayNutrients; ++n) {
    a.nutrientNames(n, 1) = names[n - 1][0];
    a.nutrientNames(n, 2) = names[n - 1][1];
    a.analysisNutrientFlags(n) = 0;
    a.standardValues(n) = -1.0f;
  }
  a.standardValues(2) = 50.0f;
  a.standardValues(9) = 25.0f;
  a.standardValues(10) = 1000.0f;
  a.standardValues(12) = 18.0f;
  a.standardNumber = 2;
  a.standardName = "RDA";
  a.recommendedCalories = 2200.0f;
  a.age = 30.0f;
  a.sex = 2;
  a.clientName = "JANE DOE";
  a.dateText = "12/24/2026";
  a.dataForType = 1;
  a.programDrivePrefix = "A:";
  struct Food {
    float code;
    const char* name;
    std::vector<std::pair<int, float>> values;
  };
  const Food foods[] = {
      {10, "MILK", {{1, 120}, {2, 8}, {3, 5}, {4, 3}, {7, 20}, {10, 300}, {12, 0.1f}, {14, 100}}},
      {20, "CHEESE", {{1, 110}, {2, 7}, {3, 9}, {4, 6}, {7, 30}, {10, 200}, {12, 0.2f}, {14, 180}}},
      {30, "HAM", {{1, 300}, {2, 25}, {3, 20}, {4, 7}, {7, 80}, {10, 50}, {12, 2}, {14, 2300}}},
      {40,
       "BREAD",
       {{1, 160}, {2, 6}, {3, 2}, {4, 0.5f}, {9, 3}, {10, 100}, {12, 1.6f}, {14, 300}}},
  };
  int i = 0;
  for (const Food& f : foods) {
    ++i;
    a.foodArray(i, 1) = f.code;
    a.foodArray(i, 2) = 1;
    a.foodTexts(i, 1) = f.name + std::string(30 - std::string(f.name).size(), ' ');
    a.foodTexts(i, 2) = "1 SERVING";
    for (int n = 1; n <= kDayNutrients; ++n) a.foodValues(i, n) = 0.0f;
    for (auto [n, v] : f.values) a.foodValues(i, n) = v;
    for (int n = 1; n <= kDayNutrients; ++n) a.nutrientTotals(n) += a.foodValues(i, n);
  }
  a.foodCount = static_cast<float>(i);
  return a;
}

inline std::vector<SuggestedFood> clientDaySuggestions() {
  struct Food {
    float code;
    const char* name;
    const char* serving;
    SuggestionKind kind;
    std::vector<std::pair<int, float>> values;
  };
  const Food foods[] = {
      {100,
       "YOGURT PLAIN",
       "1 CUP",
       SuggestionKind::kEveryday,
       {{1, 150}, {3, 4}, {4, 2.5f}, {7, 15}, {10, 415}, {12, 0.2f}, {14, 110}}},
      {101,
       "YOGURT FRUIT",
       "1 CUP",
       SuggestionKind::kEveryday,
       {{1, 230}, {3, 3}, {4, 2}, {7, 10}, {10, 400}, {14, 100}}},
      {102,
       "SARDINES CANNED",
       "3 OZ",
       SuggestionKind::kEveryday,
       {{1, 180}, {3, 10}, {4, 1.3f}, {7, 120}, {10, 325}, {12, 2.5f}, {14, 400}}},
      {103,
       "KALE COOKED",
       "1 CUP",
       SuggestionKind::kEveryday,
       {{1, 36}, {3, 0.5f}, {9, 2.6f}, {10, 180}, {12, 1.2f}, {14, 30}}},
      {104,
       "CHEESE SWISS",
       "1 OZ",
       SuggestionKind::kEveryday,
       {{1, 110}, {3, 8}, {4, 5}, {7, 26}, {10, 224}, {14, 54}}},
      {105,
       "ORANGE JUICE FORTIFIED",
       "1 CUP",
       SuggestionKind::kSpecialty,
       {{1, 110}, {10, 350}, {14, 0}}},
      {106,
       "LENTILS COOKED",
       "1 CUP",
       SuggestionKind::kEveryday,
       {{1, 230}, {3, 0.8f}, {9, 15.6f}, {10, 38}, {12, 6.6f}, {14, 4}}},
  };
  std::vector<SuggestedFood> out;
  for (const Food& f : foods) {
    SuggestedFood s;
    s.code = f.code;
    s.kind = f.kind;
    s.food.name = f.name;
    s.food.servingSize = f.serving;
    for (int n = 1; n <= kDayNutrients; ++n) s.food.values[static_cast<size_t>(n - 1)] = 0.0f;
    for (auto [n, v] : f.values) s.food.values[static_cast<size_t>(n - 1)] = v;
    out.push_back(s);
  }
  return out;
}

}  // namespace tov2::testing
