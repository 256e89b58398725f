/*
 * Checks, column by column, which common names usdaCommonNames keeps.
 */
#include <gtest/gtest.h>

#include "importers/usda_source.h"

namespace tov2 {
namespace {

TEST(UsdaCommonNames, TheNamesAUserMayTypeWithoutCutCodesAndNotes) {
  // Stray blanks and empty parts go, as in the soft drink row. A part holding "|" is dropped while
  // its neighbour stays, and a column of nothing but notes gives an empty text.
  struct Case {
    const char* column;
    const char* names;
  } cases[] = {
      {"oatmeal, old-fashioned oats, rolled oats", "oatmeal, old-fashioned oats, rolled oats"},
      {"URMIS #1947", ""},
      {"Beef, Chuck, Short Ribs, URMIS #1127", "Beef, Chuck, Short Ribs"},
      {"Includes USDA commodity food A214", ""},
      {"Include commodity code B367", ""},
      {" soft drink ,pop,, soda ", "soft drink, pop, soda"},
      {"a|b, kasha", "kasha"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(usdaCommonNames(c.column), c.names) << c.column;
}

}  // namespace
}  // namespace tov2
