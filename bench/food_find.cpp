// Speed of the find screen of the food list, in a workspace with the USDA
// foods and 1000 foods of a practice's own (8000 foods in all) and 20 diet
// records:
//   - the index built from the category files, the food details and the diet
//     records (once, as the food list opens), and the first screen after F,
//     drawn from it (goal 20 ms);
//   - a keystroke: the search of all 8000 foods for what is typed so far, one
//     letter after another of the queries below (goal: median 0.5 ms), and
//     the same with the screen drawn again, as the find screen does it;
//   - the keys to find and take each of 17 common foods: F and RETURN, the
//     letters typed until the food shows on the first screen of the list, the
//     DOWN ARROWS to it and RETURN.
// A figure past its goal fails the run.
//
//   build/bench/food_find
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "common/categories.h"
#include "common/food_details.h"
#include "common/keys.h"
#include "common/screen_routines.h"
#include "outside/analysis/food_finder.h"
#include "outside/analysis/food_index.h"
#include "tests/support/test_machine.h"

using namespace tov2;
using namespace tov2::analysis;

namespace {

constexpr double kFirstScreenGoalMs = 20.0;
constexpr double kKeystrokeGoalMs = 0.5;

using Steady = std::chrono::steady_clock;
double msSince(Steady::time_point t0) {
  return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// A common food: what a user types for it, and the start of its description.
struct CommonFood {
  const char* food;
  const char* typed;
  const char* description;
};
const CommonFood kCommonFoods[] = {
    {"oatmeal cooked", "oats ckd", "Cereals, oats, regular and quick, unenriched, cooked with water"},
    {"milk 2 %", "milk 2", "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A"},
    {"banana", "banana", "Bananas, raw"},
    {"coffee brewed", "coffee brewed tap", "Coffee, brewed from grounds, prepared with tap water"},
    {"honey", "honey", "Honey"},
    {"yogurt plain", "yogurt plain whole", "Yogurt, plain, whole milk"},
    {"chicken breast roasted", "chick brea rst", "Chicken, broilers or fryers, breast, meat only, cooked, roasted"},
    {"brown rice cooked", "rice brown long ckd", "Rice, brown, long-grain, cooked"},
    {"broccoli boiled", "broccoli boiled", "Broccoli, cooked, boiled, drained, without salt"},
    {"olive oil", "olive oil", "Oil, olive, salad or cooking"},
    {"apple", "apples raw", "Apples, raw, with skin"},
    {"almonds", "almonds", "Nuts, almonds"},
    {"cheddar cheese", "cheddar", "Cheese, cheddar"},
    {"whole-wheat bread", "bread whole wheat", "Bread, whole-wheat, commercially prepared"},
    {"egg hard-boiled", "egg hard", "Egg, whole, cooked, hard-boiled"},
    {"orange juice", "orange juice raw", "Orange juice, raw"},
    {"salmon baked", "salmon atlantic farmed ckd", "Fish, salmon, Atlantic, farmed, cooked, dry heat"},
};

// 1000 foods of a practice, codes 7001 to 8000, filed as MISCELLANEOUS, with
// names made of words of the data base.
void addPracticeFoods(Drives& drives) {
  const char* words[] = {"HOUSE", "SALAD", "SOUP", "STEW", "BOWL", "PLATE", "MIX", "BLEND", "BAKE", "ROLL"};
  std::vector<CategoryFood> foods;
  for (int i = 0; i < 1000; ++i) {
    std::string name = std::string("CLINIC ") + words[i % 10] + " " + words[(i / 10) % 10] + " " +
                       std::to_string(i);
    foods.push_back({name, "1 PORTION", static_cast<int16_t>(7001 + i)});
  }
  appendCategoryFoods(drives, "MISC", foods);
}

void writeDietRecords(const std::filesystem::path& workspace) {
  std::filesystem::create_directories(workspace / "diets");
  for (int r = 0; r < 20; ++r) {
    std::ofstream out(workspace / "diets" / ("client" + std::to_string(r)));
    for (int f = 0; f < 17; ++f) out << "food = " << 100 + (r * 37 + f * 101) % 7000 << " 1\n";
  }
}

}  // namespace

int main() {
  tov2::testing::TestMachine t;
  std::filesystem::remove_all(t.workspace / "disks");
  ensureWorkspace(t.workspace, WorkspaceData::kFull);
  Drives drives(t.workspace);
  addPracticeFoods(drives);
  writeDietRecords(t.workspace);
  ScreenRoutines routines(t.console, 7, Look{.title = "Diet Analysis", .titleCol = 66});

  // The index, built from the files when the food list opens; then the
  // first screen after F.
  std::vector<double> builds, firsts;
  FoodIndex index;
  for (int r = 0; r < 20; ++r) {
    Steady::time_point t0 = Steady::now();
    index = buildFoodIndex(drives, readFoodDetails(t.workspace), foodUses(t.workspace));
    builds.push_back(msSince(t0));
    t.keys.key(std::string(1, key::kEscape));
    t0 = Steady::now();
    FoodFinder(routines, t.console, index).run();
    firsts.push_back(msSince(t0));
  }
  std::printf("foods in the index: %zu\n", index.foods().size());
  const double first = median(firsts);
  std::printf("index built from the files as the food list opens: median %.2f ms, slowest %.2f ms\n",
              median(builds), *std::max_element(builds.begin(), builds.end()));
  std::printf("first screen after F: median %.3f ms, slowest %.3f ms (goal %.0f ms)\n", first,
              *std::max_element(firsts.begin(), firsts.end()), kFirstScreenGoalMs);

  // Each keystroke of the queries: the search alone, and search and screen.
  std::vector<double> searches, keystrokes;
  for (int round = 0; round < 20; ++round) {
    for (const CommonFood& f : kCommonFoods) {
      const std::string typed = f.typed;
      for (size_t n = 1; n <= typed.size(); ++n) {
        Steady::time_point t0 = Steady::now();
        std::vector<int> found = index.find(typed.substr(0, n));
        searches.push_back(msSince(t0));
      }
      FoodFinder finder(routines, t.console, index);
      for (char c : typed) {
        t.keys.key(std::string(1, c));
      }
      t.keys.key(std::string(1, key::kEscape));
      Steady::time_point t0 = Steady::now();
      finder.run();
      keystrokes.push_back(msSince(t0) / static_cast<double>(typed.size() + 1));
    }
  }
  const double search = median(searches);
  std::printf("search of all foods per keystroke: median %.3f ms, slowest %.3f ms (goal %.1f ms)\n", search,
              *std::max_element(searches.begin(), searches.end()), kKeystrokeGoalMs);
  std::printf("keystroke with the screen drawn again: median %.3f ms\n", median(keystrokes));

  // Keys to find and take each food in a workspace of no diet records yet:
  // F RETURN, letters, DOWN ARROWS, RETURN.
  index = buildFoodIndex(drives, readFoodDetails(t.workspace), {});
  int total = 0;
  bool allFound = true;
  std::printf("\nkeys to find and take a food (F RETURN, letters, DOWN ARROWS, RETURN):\n");
  for (const CommonFood& f : kCommonFoods) {
    const std::string typed = f.typed;
    int best = -1;
    std::string bestTyped;
    for (size_t n = 1; n <= typed.size(); ++n) {
      std::vector<int> found = index.find(typed.substr(0, n));
      for (size_t at = 0; at < found.size() && at < FoodFinder::kListRows; ++at) {
        const std::string& d = index.foods()[static_cast<size_t>(found[at])].description;
        if (d.rfind(f.description, 0) != 0) continue;
        int keys = 2 + static_cast<int>(n) + static_cast<int>(at) + 1;
        if (best < 0 || keys < best) best = keys, bestTyped = typed.substr(0, n) + std::string(at, '>');
        break;
      }
    }
    if (best < 0) {
      allFound = false;
      std::printf("  %-24s NOT FOUND by \"%s\"\n", f.food, f.typed);
      continue;
    }
    total += best;
    std::printf("  %-24s typed \"%s\"  %d keys\n", f.food, bestTyped.c_str(), best);
  }
  std::printf("  (\">\" is a DOWN ARROW)  all 17: %d keys, %.1f a food\n", total, total / 17.0);

  bool met = first <= kFirstScreenGoalMs && search <= kKeystrokeGoalMs && allFound;
  std::printf("%s\n", met ? "goals met" : "GOALS NOT MET");
  return met ? 0 : 1;
}
