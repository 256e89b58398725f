// Category file contents for tests of the programs that read and write them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "formats/categories.h"

namespace tov2 {

// Shows a food in a failed comparison.
inline void PrintTo(const CategoryFood& f, std::ostream* os) {
  *os << '{' << f.name << " | " << f.servingSize << " | " << f.code << '}';
}

}  // namespace tov2

namespace tov2::testing {

// Foods "<stem> 1" to "<stem> n" with serving sizes "1 CUP" and codes
// base + 1 to base + n.
inline std::vector<CategoryFood> numberedFoods(int n, const std::string& stem = "FOOD",
                                               int base = 0) {
  std::vector<CategoryFood> foods;
  for (int i = 1; i <= n; ++i) {
    foods.push_back({stem + " " + std::to_string(i), "1 CUP", static_cast<int16_t>(base + i)});
  }
  return foods;
}

}  // namespace tov2::testing
