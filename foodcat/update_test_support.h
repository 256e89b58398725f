// Shared pieces of the food name update tests: a machine whose food-name
// hand-over block is filled as the data base editor leaves it, and key
// scripts for the menus.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foodcat/food_name_update.h"
#include "formats/categories.h"
#include "terminal/keys.h"
#include "tests/support/category_foods.h"
#include "tests/support/test_machine.h"

namespace tov2::foodcat {

using testing::placed;

using testing::numberedFoods;

struct UpdateTest {
  UpdateTest() {
    t.shared.colourSet = 7;
    t.shared.modeCode = 2;
    t.shared.names.dimension();
  }

  // A food the data base editor added, still to be filed.
  UpdateTest& pending(const std::string& name, const std::string& serving, int16_t code) {
    FoodNameHandOver& n = t.shared.names;
    ++n.pendingCount;
    n.pendingNames(n.pendingCount, 1) = name;
    n.pendingNames(n.pendingCount, 2) = serving;
    n.pendingCodes(n.pendingCount) = code;
    return *this;
  }
  UpdateTest& category(const std::string& file, const std::vector<CategoryFood>& foods) {
    rewriteCategory(t.drives, file, foods);
    return *this;
  }
  std::vector<CategoryFood> foods(const std::string& file) const {
    return readCategory(t.drives, file);
  }

  // RETURN on category k of the menu (reached with the down arrow).
  UpdateTest& chooseCategory(int k) {
    for (int i = 1; i < k; ++i) t.keys.key(key::kDown);
    t.keys.key(key::kEnter);
    return *this;
  }
  UpdateTest& key(const std::string& k) {
    t.keys.key(k);
    return *this;
  }
  UpdateTest& line(const std::string& text) {
    t.keys.line(text);
    return *this;
  }
  UpdateTest& then(std::function<void()> check) {
    t.keys.then(std::move(check));
    return *this;
  }

  std::string run() {
    FoodNameUpdate program(t.machine);
    std::string next = testing::runUntilHandOver(program);
    // Keys or checks left over mean the program went elsewhere than the
    // script expects, and those checks never ran.
    EXPECT_TRUE(t.keys.finished()) << "the program ended before its key script did";
    return next;
  }

  testing::TestMachine t;
};

}  // namespace tov2::foodcat
