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
// Each goal is a figure line of the closing table (bench/figure.h); a food
// not found there is one too.
//
//   build/bench/food_find
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/food_finder.h"
#include "analysis/food_index.h"
#include "app/workspace.h"
#include "bench/figure.h"
#include "disks/host_drives.h"
#include "formats/categories.h"
#include "formats/food_details.h"
#include "terminal/keys.h"
#include "terminal/screen_routines.h"
#include "terminal/text.h"
#include "tests/support/test_machine.h"

using namespace tov2;
using namespace tov2::analysis;

namespace {

constexpr double kFirstScreenGoalMs = 20.0;
constexpr double kKeystrokeGoalMs = 0.5;

// A common food: what a user types for it, and the start of its description.
struct CommonFood {
  const char* food;
  const char* typed;
  const char* description;
  const char* nameSearch;  // the part of the name typed at the name search
};
const CommonFood kCommonFoods[] = {
    {"oatmeal cooked", "oats ckd",
     "Cereals, oats, regular and quick, unenriched, cooked with water", "OATS"},
    {"milk 2 %", "milk 2", "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A", "MILK"},
    {"banana", "banana", "Bananas, raw", "BANANA"},
    {"coffee brewed", "coffee brewed tap", "Coffee, brewed from grounds, prepared with tap water",
     "COFFEE"},
    {"honey", "honey", "Honey", "HONEY"},
    {"yogurt plain", "yogurt plain whole", "Yogurt, plain, whole milk", "YOGURT"},
    {"chicken breast roasted", "chick brea rst",
     "Chicken, broilers or fryers, breast, meat only, cooked, roasted", "CHICKEN BRE"},
    {"brown rice cooked", "rice brown long ckd", "Rice, brown, long-grain, cooked", "RICE BROWN"},
    {"broccoli boiled", "broccoli boiled", "Broccoli, cooked, boiled, drained, without salt",
     "BROCCOLI"},
    {"olive oil", "olive oil", "Oil, olive, salad or cooking", "OLIVE"},
    {"apple", "apples raw", "Apples, raw, with skin", "APPLES"},
    {"almonds", "almonds", "Nuts, almonds", "ALMONDS"},
    {"cheddar cheese", "cheddar", "Cheese, cheddar", "CHEDDAR"},
    {"whole-wheat bread", "bread whole wheat", "Bread, whole-wheat, commercially prepared",
     "WHOLE-WHEAT"},
    {"egg hard-boiled", "egg hard", "Egg, whole, cooked, hard-boiled", "HARD"},
    {"orange juice", "orange juice raw", "Orange juice, raw", "ORANGE JUICE"},
    {"salmon baked", "salmon atlantic farmed ckd",
     "Fish, salmon, Atlantic, farmed, cooked, dry heat", "SALMON"},
};

// 1000 foods of a practice, codes 7001 to 8000, filed as MISCELLANEOUS, with
// names made of words of the data base.
void addPracticeFoods(Drives& drives) {
  const char* words[] = {"HOUSE", "SALAD", "SOUP",  "STEW", "BOWL",
                         "PLATE", "MIX",   "BLEND", "BAKE", "ROLL"};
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

// The fewest keys to take a food by the name search, by its rules: the
// category from the one highlighted before (arrows, RETURN), a pass of 200
// foods skipped by Q RETURN and Y, the part of the name and RETURN, N for
// each page of 20 found foods and DOWN ARROWS to it, C; and to leave, Q at
// the found list, Q RETURN at the name prompt and N when the file holds more
// foods. -1 when the part of the name does not find the food.
int nameSearchKeys(const Drives& drives, const std::string& category, int code,
                   const std::string& part, int& highlighted) {
  CategoryTable table = categoryTable();
  nameSpares(table, readSpareNames(drives));
  int at = 0;
  for (int k = 0; k < kCategories; ++k) {
    if (trimmed(table[static_cast<size_t>(k)].displayName) == category) at = k + 1;
  }
  if (at == 0) return -1;
  const int down = (at - highlighted + kCategories) % kCategories;
  int keys = std::min(down, kCategories - down) + 1;
  highlighted = at;
  std::vector<CategoryFood> foods = readCategory(drives, table[static_cast<size_t>(at - 1)].file);
  for (size_t pass = 0; pass * kFoodsPerPass < foods.size(); ++pass) {
    const size_t end = std::min(foods.size(), (pass + 1) * kFoodsPerPass);
    int found = 0;
    for (size_t k = pass * kFoodsPerPass; k < end; ++k) {
      if (foods[k].name.find(part) == std::string::npos) continue;
      if (foods[k].code == code) {
        keys += static_cast<int>(part.size()) + 1 + found / 20 + found % 20 + 1;  // to C
        return keys + 1 + 2 + (end < foods.size() ? 1 : 0);                       // Q, Q RETURN, N
      }
      ++found;
    }
    keys += 3;  // Q RETURN, then Y for the next pass
  }
  return -1;
}

}  // namespace

int main() {
  tov2::testing::TestMachine t;
  std::filesystem::remove_all(t.workspace / "disks");
  ensureWorkspace(t.workspace, WorkspaceData::kFull);
  HostDrives drives(t.workspace);
  addPracticeFoods(drives);
  writeDietRecords(t.workspace);
  ScreenRoutines routines(t.console, 7, Look{.title = "Diet Analysis", .titleCol = 66});

  // The index, built from the files when the food list opens; then the
  // first screen after F.
  std::vector<bench::Times> builds, firsts;
  FoodIndex index;
  for (int r = 0; r < 20; ++r) {
    bench::Stopwatch watch;
    index =
        buildFoodIndex(drives, readFoodDetails(drives), foodUses(t.diets, readFoodDetails(drives)));
    builds.push_back(watch.elapsed());
    t.keys.key(std::string(1, key::kEscape));
    watch.restart();
    FoodFinder(routines, t.console, index).run();
    firsts.push_back(watch.elapsed());
  }
  std::printf("foods in the index: %zu\n", index.foods().size());
  bench::printTimedFigure("find: index of 8000 foods built as the food list opens", builds);
  bench::printTimedFigure("find: first screen after F", firsts, kFirstScreenGoalMs);

  // Each keystroke of the queries: the search alone, and search and screen.
  std::vector<bench::Times> searches, keystrokes;
  for (int round = 0; round < 20; ++round) {
    for (const CommonFood& f : kCommonFoods) {
      const std::string typed = f.typed;
      for (size_t n = 1; n <= typed.size(); ++n) {
        bench::Stopwatch watch;
        std::vector<int> found = index.find(typed.substr(0, n));
        searches.push_back(watch.elapsed());
      }
      FoodFinder finder(routines, t.console, index);
      for (char c : typed) {
        t.keys.key(std::string(1, c));
      }
      t.keys.key(std::string(1, key::kEscape));
      bench::Stopwatch watch;
      finder.run();
      bench::Times spent = watch.elapsed();
      const double keys = static_cast<double>(typed.size() + 1);
      keystrokes.push_back({spent.wall / keys, spent.cpu / keys});
    }
  }
  bench::printTimedFigure("find: search of all 8000 foods, a keystroke", searches,
                          kKeystrokeGoalMs);
  bench::printTimedFigure("find: a keystroke with the screen drawn again", keystrokes);

  // Keys to find and take each food in a workspace of no diet records yet,
  // by the find screen (F RETURN, letters, DOWN ARROWS, RETURN) and by the
  // name search; the servings and the meal code, the same for both, left out.
  index = buildFoodIndex(drives, readFoodDetails(drives), {});
  int total = 0, totalNameSearch = 0;
  bool allFound = true;
  int highlighted = 1;
  std::printf("\nkeys to find and take a food; \">\" is a DOWN ARROW:\n");
  std::printf("  %-24s %-24s %5s   %-30s %5s\n", "food", "find screen: typed", "keys",
              "name search: typed", "keys");
  for (const CommonFood& f : kCommonFoods) {
    const std::string typed = f.typed;
    int best = -1;
    std::string bestTyped;
    const IndexedFood* target = nullptr;
    for (size_t n = 1; n <= typed.size(); ++n) {
      std::vector<int> found = index.find(typed.substr(0, n));
      for (size_t at = 0; at < found.size() && at < FoodFinder::kListRows; ++at) {
        const IndexedFood& food = index.foods()[static_cast<size_t>(found[at])];
        if (food.description.rfind(f.description, 0) != 0) continue;
        int keys = 2 + static_cast<int>(n) + static_cast<int>(at) + 1;
        if (best < 0 || keys < best)
          best = keys, bestTyped = typed.substr(0, n) + std::string(at, '>');
        target = &food;
        break;
      }
    }
    if (best < 0) {
      allFound = false;
      std::printf("  %-24s NOT FOUND by \"%s\"\n", f.food, f.typed);
      continue;
    }
    int byName = nameSearchKeys(drives, target->category, target->code, f.nameSearch, highlighted);
    if (byName < 0) {
      allFound = false;
      std::printf("  %-24s NOT FOUND by the name search of \"%s\"\n", f.food, f.nameSearch);
      continue;
    }
    total += best;
    totalNameSearch += byName;
    std::printf("  %-24s %-24s %5d   %-30s %5d\n", f.food, ("\"" + bestTyped + "\"").c_str(), best,
                ("\"" + std::string(f.nameSearch) + "\" in " + target->category).c_str(), byName);
  }
  totalNameSearch += 2 + 1;  // N RETURN at the food list, Q at the corrections
  std::printf(
      "  all 17: %d keys by the find screen (%.1f a food), %d by the name search (%.1f a food)\n",
      total, total / 17.0, totalNameSearch, totalNameSearch / 17.0);

  bench::printFigure(
      "find: keys for 17 common foods, find screen against name search", "-",
      std::to_string(total) + " against " + std::to_string(totalNameSearch) + " keys", "-",
      allFound ? "-" : "NOT MET (a food not found)");
  return 0;
}
