// Shared pieces of the name search tests: a machine whose analysis block is
// filled as the analysis front end leaves it, category files written with
// the system's own writer, and key scripts for the paths every test takes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foodfind/food_find.h"
#include "formats/categories.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/category_foods.h"
#include "tests/support/test_machine.h"

namespace tov2::foodfind {

using testing::numberedFoods;

using testing::placed;

struct SearchTest {
  explicit SearchTest(int16_t colourSet = 7) {
    t.shared.colourSet = colourSet;
    t.shared.modeCode = 3;
    testing::fillAnalysis(t);
  }

  // The analysis list as the front end passes it in: n foods with codes
  // 501, 502, ..., servings 1.5 and meal code "B".
  SearchTest& passIn(int n) {
    for (int i = 1; i <= n; ++i)
      testing::addFood(t.shared.analysis, static_cast<float>(500 + i), 1.5f, "B");
    return *this;
  }

  SearchTest& category(const std::string& file, const std::vector<CategoryFood>& foods) {
    rewriteCategory(t.drives, file, foods);
    return *this;
  }

  // From the category menu: RETURN on category k (1 to 16, reached with the
  // down arrow).
  SearchTest& chooseCategory(int k) {
    for (int i = 1; i < k; ++i) t.keys.key(key::kDown);
    t.keys.key(key::kEnter);
    return *this;
  }
  // Runs `check` when the program reads its next key.
  SearchTest& then(std::function<void()> check) {
    t.keys.then(std::move(check));
    return *this;
  }
  SearchTest& key(const std::string& k) {
    t.keys.key(k);
    return *this;
  }
  // A line typed at the name prompt.
  SearchTest& search(const std::string& name) {
    t.keys.line(name);
    return *this;
  }
  SearchTest& down(int n) {
    for (int i = 0; i < n; ++i) t.keys.key(key::kDown);
    return *this;
  }
  // C on the cursor line of the found list, the servings typed and RETURN,
  // then the meal key (none when the servings withdraw the choice).
  SearchTest& choose(const std::string& servings, const std::string& meal = "\r") {
    t.keys.key("C").line(servings);
    if (!meal.empty()) t.keys.key(meal);
    return *this;
  }

  std::string run() {
    FoodFind program(t.machine);
    std::string next = testing::runUntilHandOver(program);
    // Keys or checks left over mean the program went elsewhere than the
    // script expects, and those checks never ran.
    EXPECT_TRUE(t.keys.finished()) << "the program ended before its key script did";
    return next;
  }

  // The screen text at (row, col) as long as `expected`, to compare with it.
  std::string shown(int row, int col, const std::string& expected) const {
    return t.console.screen().text(row, col, static_cast<int>(expected.size()));
  }

  float count() const { return t.shared.analysis.foodCount; }
  float code(int i) const { return t.shared.analysis.foodArray(i, 1); }
  float servings(int i) const { return t.shared.analysis.foodArray(i, 2); }
  const std::string& meal(int i) const { return t.shared.analysis.mealCodes(i); }

  testing::TestMachine t;
};

}  // namespace tov2::foodfind
