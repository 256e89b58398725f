// Time of one pass of the name search: reading the next 200 foods of a
// category file of 600 (each pass reads the file from the start and skips
// the foods of the passes before) and searching them for a part of a name.
// Reports the mean and the slowest time of each of the three passes; the
// goal is under 1 ms a pass, and a slower pass fails the run.
//
//   build/bench/category_passes
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "common/categories.h"
#include "foodfind/name_match.h"
#include "tests/support/test_machine.h"

using namespace tov2;

namespace {

constexpr int kFoods = 600;
constexpr int kRounds = 500;
constexpr double kGoalMs = 1.0;

// Names of the length a category holds, the searched word in every tenth.
std::vector<CategoryFood> sampleFoods() {
  const char* words[] = {"WHOLE", "SKIM", "LOWFAT", "CANNED", "FROZEN", "FRESH", "DRIED", "RAW"};
  std::vector<CategoryFood> foods;
  for (int i = 1; i <= kFoods; ++i) {
    std::string name = std::string(words[i % 8]) + " " + words[(i / 8) % 8] +
                       (i % 10 == 0 ? " MILK DRINK " : " FOOD ITEM ") + std::to_string(i);
    foods.push_back({name, "1 CUP (8 FL OZ)", static_cast<int16_t>(i)});
  }
  return foods;
}

}  // namespace

int main() {
  tov2::testing::TestMachine machine;
  Drives& drives = machine.drives;
  rewriteCategory(drives, "DAIRY", sampleFoods());

  bool met = true;
  int start = 0;
  for (int pass = 1; pass <= 3; ++pass) {
    double total = 0;
    double slowest = 0;
    size_t found = 0;
    int next = 0;
    for (int r = 0; r < kRounds; ++r) {
      auto t0 = std::chrono::steady_clock::now();
      CategoryPass loaded = readCategoryPass(drives, "DAIRY", start);
      std::vector<int> hits = foodfind::matchingFoods(loaded.foods, "milk");
      auto t1 = std::chrono::steady_clock::now();
      double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
      total += ms;
      slowest = std::max(slowest, ms);
      found = hits.size();
      next = loaded.foodsBeforeNextPass;
    }
    double mean = total / kRounds;
    std::printf("pass %d (foods %d-%d, %zu found): mean %.3f ms, slowest %.3f ms\n", pass,
                start + 1, start + 200, found, mean, slowest);
    met = met && mean < kGoalMs;
    start = next;
  }
  std::printf(met ? "goal of %.1f ms a pass met\n" : "goal of %.1f ms a pass NOT met\n", kGoalMs);
  return met ? 0 : 1;
}
