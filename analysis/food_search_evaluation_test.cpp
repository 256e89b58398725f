// The food search measured on the shipped foods: for each pair of the
// evaluation tables (what a dietitian types, the USDA number of the food
// meant), where the food comes in the list and how many keys find it.
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "analysis/food_index.h"
#include "formats/categories.h"
#include "importers/usda_food_file.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

struct Pair {
  std::string typed;
  std::string source;  // NDB_No
};

std::vector<Pair> readPairs(const std::string& file) {
  std::ifstream in(std::string(TOV2_TESTS_DATA_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<Pair> pairs;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.find('|');
    EXPECT_NE(bar, std::string::npos) << line;
    if (bar == std::string::npos) continue;
    pairs.push_back({trimmed(line.substr(0, bar)), trimmed(line.substr(bar + 1))});
  }
  return pairs;
}

// The index of the shipped foods as a new workspace holds them (the k-th
// food of the set has code k), with no diet records; and the code of each
// USDA number.
struct ShippedFoods {
  FoodIndex index;
  std::map<std::string, int> codeOf;
};

const ShippedFoods& shippedFoods() {
  static const ShippedFoods shipped = [] {
    const FoodSet set = readFoodFile(std::string(TOV2_DATA_DIR) + "/" + kUsdaFoodFile);
    CategoryTable table = categoryTable();
    nameSpares(table, set.spareNames);
    std::vector<IndexedFood> foods;
    ShippedFoods s;
    for (size_t k = 0; k < set.foods.size(); ++k) {
      const SetFood& f = set.foods[k];
      const int code = static_cast<int>(k) + 1;
      foods.push_back({code, f.name, f.servingSize,
                       trimmed(table[static_cast<size_t>(f.category - 1)].displayName), f.grams,
                       f.description, 0, f.commonNames, f.measures, f.surveyed, f.source});
      s.codeOf[f.source] = code;
    }
    s.index = FoodIndex(std::move(foods));
    return s;
  }();
  return shipped;
}

struct Figures {
  double first = 0, firstThree = 0, keys = 0;
  std::string misses;  // the pairs not first, with what came first
};

// 0-based place of the food of `code` in the search of `typed`; -1: not found.
int placeOf(const FoodIndex& index, const std::string& typed, int code) {
  std::vector<int> found = index.find(typed);
  for (size_t at = 0; at < found.size(); ++at) {
    if (index.foods()[static_cast<size_t>(found[at])].code == code) return static_cast<int>(at);
  }
  return -1;
}

// Keys to find a food: the fewest letters typed (a prefix of the words)
// plus DOWN ARROWS to it, over the prefixes that bring it into the first
// five; a food that none brings there costs all the letters and the arrows
// to it (a whole screen when the words do not find it).
int keysFor(const FoodIndex& index, const std::string& typed, int code) {
  int best = -1;
  for (size_t n = 1; n <= typed.size(); ++n) {
    const int at = placeOf(index, typed.substr(0, n), code);
    const int keys = static_cast<int>(n) + at;
    if (at >= 0 && at < 5 && (best < 0 || keys < best)) best = keys;
  }
  if (best >= 0) return best;
  const int at = placeOf(index, typed, code);
  return static_cast<int>(typed.size()) + (at >= 0 ? at : 14);
}

Figures measure(const std::vector<Pair>& pairs) {
  const ShippedFoods& shipped = shippedFoods();
  Figures f;
  int first = 0, firstThree = 0, keys = 0;
  for (const Pair& p : pairs) {
    auto code = shipped.codeOf.find(p.source);
    EXPECT_NE(code, shipped.codeOf.end()) << "USDA " << p.source << " is not shipped";
    if (code == shipped.codeOf.end()) continue;
    const int at = placeOf(shipped.index, p.typed, code->second);
    first += at == 0;
    firstThree += at >= 0 && at < 3;
    keys += keysFor(shipped.index, p.typed, code->second);
    if (at != 0) {
      std::vector<int> found = shipped.index.find(p.typed);
      std::ostringstream miss;
      miss << "  \"" << p.typed << "\" " << p.source << " at " << (at < 0 ? 0 : at + 1)
           << "; first: "
           << (found.empty() ? "nothing"
                             : shipped.index.foods()[static_cast<size_t>(found[0])].description)
           << "\n";
      f.misses += miss.str();
    }
  }
  const double n = static_cast<double>(pairs.size());
  f.first = 100.0 * first / n;
  f.firstThree = 100.0 * firstThree / n;
  f.keys = keys / n;
  std::cout << std::fixed << std::setprecision(1) << pairs.size() << " pairs: " << f.first
            << " % first, " << f.firstThree << " % in the first three, " << f.keys
            << " keys a food\n"
            << f.misses;
  return f;
}

// The goals are 85 % first, 97 % in the first three and at most 6 keys a
// food. The keys goal is reached; the other two not yet: their floors hold
// what the ranking reaches, so that no change lets it fall back unseen.
TEST(FoodSearchEvaluation, ThePlainFoodMeantComesFirst) {
  const std::vector<Pair> pairs = readPairs("food_search_evaluation.txt");
  ASSERT_GE(pairs.size(), 150u);
  const Figures f = measure(pairs);
  EXPECT_GE(f.first, 73.3) << f.misses;
  EXPECT_GE(f.firstThree, 93.6);
  EXPECT_LE(f.keys, 5.55);
}

// The second table is not tuned on: its figures are reported (in the test's
// output) as they come; only that it still names shipped foods is checked.
TEST(FoodSearchEvaluation, FiguresOfTheUntunedTable) {
  const std::vector<Pair> pairs = readPairs("food_search_untuned.txt");
  ASSERT_EQ(pairs.size(), 100u);
  const Figures f = measure(pairs);
  RecordProperty("first", std::to_string(f.first));
  RecordProperty("first_three", std::to_string(f.firstThree));
  RecordProperty("keys", std::to_string(f.keys));
}

}  // namespace
}  // namespace tov2::analysis
