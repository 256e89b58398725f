// The codes a data disk allows, from its CONFILE (x, o) and the count m of
// its current file: where a new food goes and where a printout from it ends.
#include <gtest/gtest.h>

#include "dbedit/food_codes.h"

namespace tov2::dbedit {
namespace {

TEST(DataDiskCodes, FreeAndPrintableCodesOfADataDisk) {
  struct Case {
    const char* name;
    DiskIdentity disk;
    float count;
    std::optional<float> free;
    PrintableCodes printable;
  } cases[] = {
      {"disk 2 part filled", {12, 0}, 57, 1158.0f, {1157, true}},
      {"disk 2 at a file's end", {12, 0}, 100, 1201.0f, {1200, true}},
      {"disk 2 one food short of full", {40, 0}, 99, 4000.0f, {3999, true}},
      {"disk 2 full", {40, 0}, 100, std::nullopt, {4000, false}},
      {"new disk 3", {41, 40}, 0, 4001.0f, {4000, true}},
      {"disk 3 full", {80, 40}, 100, std::nullopt, {8000, false}},
      // a count below 0 leaves no code a food can have
      {"damaged count", {1, 0}, -3, std::nullopt, {-3, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(freeFoodCode(c.disk, c.count), c.free);
    const PrintableCodes printable = printableCodes(c.disk, c.count);
    EXPECT_EQ(printable.last, c.printable.last);
    EXPECT_EQ(printable.endsDataBase, c.printable.endsDataBase);
  }
}

}  // namespace
}  // namespace tov2::dbedit
