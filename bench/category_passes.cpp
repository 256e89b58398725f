// Time of one pass of the name search: reading the next 200 foods of a
// category file of 600 (each pass reads the file from the start and skips
// the foods of the passes before) and searching them for a part of a name.
// The goal is every pass under 1 ms: each of the three passes has a figure
// that is met only when the slowest of its rounds took less (CPU time, so
// that a round the machine's other work delayed shows in the wall spread but
// does not count).
//
//   build/bench/category_passes
#include <cstdio>
#include <string>
#include <vector>

#include "bench/figure.h"
#include "foodfind/name_match.h"
#include "formats/categories.h"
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

  int start = 0;
  for (int pass = 1; pass <= 3; ++pass) {
    std::vector<double> wall, cpu;
    size_t found = 0;
    int next = 0;
    for (int r = 0; r < kRounds; ++r) {
      bench::Stopwatch watch;
      CategoryPass loaded = readCategoryPass(drives, "DAIRY", start);
      std::vector<int> hits = foodfind::matchingFoods(loaded.foods, "milk");
      const bench::Times t = watch.elapsed();
      wall.push_back(t.wall);
      cpu.push_back(t.cpu);
      found = hits.size();
      next = loaded.foodsBeforeNextPass;
    }
    const bench::Spread w = bench::spreadOf(wall), c = bench::spreadOf(cpu);
    char what[96], median[64], spread[64];
    std::snprintf(what, sizeof what, "name search pass %d (foods %d-%d, %zu found, %d rounds)",
                  pass, start + 1, start + 200, found, kRounds);
    std::snprintf(median, sizeof median, "%.3f ms wall, %.3f ms CPU", w.median, c.median);
    std::snprintf(spread, sizeof spread, "%.3f-%.3f ms wall, slowest %.3f ms CPU", w.low, w.high,
                  c.high);
    bench::printFigure(what, "every round < 1 ms CPU", median, spread,
                       c.high < kGoalMs ? "met" : "NOT MET");
    start = next;
  }
  return 0;
}
