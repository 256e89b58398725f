/*
 * Keeps the looks of all screens in one table and finds an entry by using the ProgramLook value as
 * its index. The two orders must therefore stay the same: an entry moved in only one of them
 * compiles, but gives programs each other's titles and wait positions.
 */
#include "system/program_looks.h"

#include <array>
#include <cstddef>

namespace tov2 {
namespace {

// In the order of ProgramLook.
const std::array<Look, 13>& looks() {
  // Built at the first call and kept to the end of the run, so references to its entries stay
  // valid. A field an entry leaves out keeps the default Look gives it. A new program needs the
  // array size raised as well.
  static const std::array<Look, 13> table = {{
      Look{.band = 79, .title = "", .waitRow = 23, .waitCol = 1, .waitLineEnd = true},
      Look{.title = "Diet Analysis", .titleCol = 66},
      Look{.band = 80,
           .title = "Food Name Search Function",
           .titleCol = 53,
           .waitRow = 24,
           .waitCol = 1},
      Look{.band = 80,
           .tag = "TOV2 Food Selection Correction           Code   Portion  (Servings)     Meal",
           .title = "",
           .titleCol = 53,
           .waitRow = 24,
           .waitCol = 1},
      Look{.title = "DIET ANALYSIS SYSTEM", .titleCol = 59},
      Look{.band = 79,
           .tag = "TOV2 Data Base File Editor",
           .title = "",
           .waitRow = 24,
           .waitCol = 25},
      Look{.band = 80,
           .title = "Food Name Update Function",
           .titleCol = 53,
           .waitRow = 24,
           .waitCol = 1},
      Look{.title = "Utility Options", .titleCol = 64},
      Look{.band = 79,
           .title = "Dietary Standards Editor",
           .titleCol = 55,
           .waitRow = 23,
           .waitCol = 1,
           .waitLineEnd = true},
      Look{.band = 79,
           .title = "Client Printout Message Editor",
           .titleCol = 49,
           .waitRow = 23,
           .waitCol = 26,
           .waitLineEnd = true},
      Look{.title = "Nutrient Addition Utility", .titleCol = 53},
      Look{.title = "Data Disk Initialization Utility", .titleCol = 46},
      Look{.title = "Client Printout", .titleCol = 65},
  }};
  return table;
}

}  // namespace

// For example kReports is 4, the fifth entry, titled "DIET ANALYSIS SYSTEM".
const Look& programLook(ProgramLook program) { return looks()[static_cast<size_t>(program)]; }

}  // namespace tov2
