#include "common/print_mask.h"

#include <gtest/gtest.h>

namespace tov2 {
namespace {

TEST(PrintMask, Table) {
  struct Case {
    const char* mask;
    float value;
    const char* text;
  } cases[] = {
      // food cost and totals
      {"###.##", 0.4f, "  0.40"},
      {"###.##", 0.0f, "  0.00"},
      {"###.##", 12.345f, " 12.35"},
      {"###.##", 999.999f, "%1000.00"},
      // percent masks
      {"####_%", 25.0f, "  25%"},
      {"####_%", 100.0f, " 100%"},
      {"###_%", 7.0f, "  7%"},
      {"####.#_%", 50.0f, "  50.0%"},
      {"####", 100.0f, " 100"},
      {"####", 1234.0f, "1234"},
      {"####", 12345.0f, "%12345"},
      // amount masks
      {"#######.###", 9.9999f, "     10.000"},
      {"#######.###", 5.0f, "      5.000"},
      {"#########.#", 10.0f, "       10.0"},
      {"######.###", 50.0f, "    50.000"},
      {"########.#", 5.0f, "       5.0"},
      {"#####.#", 0.05f, "    0.1"},
      {"#####.#", 0.04f, "    0.0"},
      {"##.#", 1.5f, " 1.5"},
      // a half in the last place goes away from zero, also beyond 7 digits
      {"######.#", 123456.25f, "123456.3"},
      {"#######", 1048576.5f, "1048577"},
      {"######.##", -12345.625f, "-12345.63"},
      // the food data printout's value fields
      {" ##.###  ", -1.0f, " -1.000  "},
      {" ##.###  ", 12.5f, " 12.500  "},
      {" ######  ", 250.0f, "    250  "},
      // sign, leading zero, overflow
      {"#.##", -0.5f, "-.50"},
      {"##.##", -0.5f, "-0.50"},
      {".##", 0.5f, ".50"},
      {".##", 0.999f, "%1.00"},
      {"##", 123.0f, "%123"},
      {"#.##", -12.5f, "%-12.50"},
      {"##", -5.0f, "-5"},
      {"##.#", -0.04f, " 0.0"},
      {"###", 2.5f, "  3"},
      {"###", -2.5f, " -3"},
      {"###.", 12.0f, " 12."},
      // tiny, wide and many-decimal values, near the limits of the quick path
      {"  #.######", 0.0004567f, "  0.000457"},
      {"#.###", 0.0015f, "0.002"},
      {"#.#########", 1.5f, "1.500000000"},
      {"##########.##########", 3.25f, "         3.2500000000"},
      {" ##.###  ", 99.9996f, " %100.000  "},
      {"#######.##", 123456789.0f, "%123456800.00"},
      {"##.##", 9.995f, "10.00"},  // the float below 9.995 is 9.995 in 7 digits
      {"#", 9.5f, "%10"},
      {"######", 999999.5f, "%1000000"},
      {"########", 12345678.0f, "12345680"},
      // literals around the field
      {"TOTAL ##.# G", 3.25f, "TOTAL  3.3 G"},
      {"_#### ETC.", 42.0f, "# 42 ETC."},
      {"NO FIELD", 1.0f, "NO FIELD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " with " + std::to_string(c.value));
    EXPECT_EQ(maskedNumber(c.mask, c.value), c.text);
  }
}

// A mask kept for many values appends each text to what the buffer holds,
// also a field wider than the usual ones.
TEST(PrintMask, AppendsToTheBuffer) {
  const PrintMask amount("###.##");
  std::string out = "COST:";
  amount.append(out, 0.4f);
  amount.append(out, -12.5f);
  amount.append(out, 1234.5f);
  EXPECT_EQ(out, "COST:  0.40-12.50%1234.50");

  const std::string wide(100, '#');
  out = "=";
  PrintMask(wide + ".#").append(out, -3.25f);
  EXPECT_EQ(out, "=" + std::string(98, ' ') + "-3.3");
}

}  // namespace
}  // namespace tov2
