#include "formats/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tov2 {
namespace {

TEST(PlainNumber, Forms) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {24.0f, " 24 "},
      {-1.0f, "-1 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1.5f, " 1.5 "},
      {1234.0f, " 1234 "},
      {2227.5f, " 2227.5 "},
      {0.1f, " .1 "},
      {0.4f, " .4 "},
      {100.0f, " 100 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {-12345678.0f, "-1.234568E+07 "},
      {123456.7f, " 123456.7 "},
      {0.001f, " .001 "},
      {0.0001f, " .0001 "},
      {1.0f / 30.0f, " 3.333334E-02 "},
      {1e-7f, " .0000001 "},
      {1.5e-7f, " 1.5E-07 "},
      {1e-8f, " 1E-08 "},
      {3e38f, " 3E+38 "},
      {1.4e-45f, " 1.401298E-45 "},
      {-1.17549435e-38f, "-1.175494E-38 "},
      {0.0123f, " .0123 "},
      {-0.0123f, "-.0123 "},
      {std::numeric_limits<float>::infinity(), " 3.402823E+38 "},
      // A value exactly half way between two 7-digit forms rounds away from
      // zero, as the classic interpreters printed it.
      {123456.25f, " 123456.3 "},
      {-123456.25f, "-123456.3 "},
      {12345.625f, " 12345.63 "},
      {1048576.5f, " 1048577 "},
      {1234566.5f, " 1234567 "},
      {1234567.5f, " 1234568 "},
      {123456.24f, " 123456.2 "},
      {0.99999997f, " .9999999 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plainNumber(c.value), c.text);
  }
}

TEST(PlainNumber, AppendsToTheBuffer) {
  std::string out = "CODE:";
  appendPlainNumber(out, 24.0f);
  appendPlainNumber(out, -0.25f);
  appendPlainNumber(out, 1e7f);
  appendPlainNumber(out, 0.0f);
  EXPECT_EQ(out, "CODE: 24 -.25  1E+07  0 ");
}

TEST(PlainNumber, ReadsBackAsTheSameFloat) {
  for (float v : {0.5f, 24.0f, 2227.5f, 0.1f, -1.0f, 0.0123f, 98.6f, 4000.0f, 1e-7f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(numericValue(plainNumber(v)), v);
  }
}

// The 7 digits of floats of every kind: the usual food values, halves that
// round away from zero, a 7th digit that rolls over, the limits of the
// 64-bit road and the floats beyond it (the largest, the least normal, the
// subnormals), and floats just beside a power of ten.
TEST(SevenDigits, Table) {
  struct Case {
    float value;
    bool negative;
    uint32_t digits;
    int pointAt;
  } cases[] = {
      {0.5f, false, 5000000, 0},
      {1.0f, false, 1000000, 1},
      {-1.0f, true, 1000000, 1},
      {250.0f, false, 2500000, 3},
      {123456.25f, false, 1234563, 6},
      {-123456.25f, true, 1234563, 6},
      {1048576.5f, false, 1048577, 7},
      {9999999.5f, false, 1000000, 8},
      {0.1f, false, 1000000, 0},
      {0.01f, false, 1000000, -1},
      {0.001f, false, 1000000, -2},
      {99.9996f, false, 9999960, 2},
      {12.3455f, false, 1234550, 2},
      {1.0f / 3.0f, false, 3333333, 0},
      {16777216.0f, false, 1677722, 8},
      {12345678.0f, false, 1234568, 8},
      {1e15f, false, 1000000, 16},
      {3.4028235e38f, false, 3402823, 39},
      {1.17549435e-38f, false, 1175494, -37},
      {1.4e-45f, false, 1401298, -44},
      {1e-40f, false, 9999946, -40},
      {9.999999e-7f, false, 9999999, -6},
      {0.00049999997f, false, 5000000, -3},
      {std::numeric_limits<float>::infinity(), false, 3402823, 39},
      {0.0f, false, 0, 1},
      {-0.0f, false, 0, 1},
      {std::numeric_limits<float>::quiet_NaN(), false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const SevenDigits d = sevenDigits(c.value);
    EXPECT_EQ(d.negative, c.negative);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.pointAt, c.pointAt);
  }
}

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
      // beyond the usual values: the largest float and a subnormal
      {"#.##", 3.4028235e38f, "%340282300000000000000000000000000000000.00"},
      {"##.###", 1.4e-45f, " 0.000"},
      {"##.###", -1.4e-45f, " 0.000"},
      {"#.#########", 0.000123456789f, "0.000123457"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " with " + std::to_string(c.value));
    EXPECT_EQ(maskedNumber(c.mask, c.value), c.text);
  }
}

// A mask kept for many values appends each text to what the buffer holds,
// also a field wider than the usual ones.
// The mask's field for `value` worked out the slow way from its seven digits:
// rounded in the field's last place, a half away from zero, then laid out in
// the field ("" when it does not fit, where the quick road gives way too).
std::string fieldBySevenDigits(float value, int places, int decimals) {
  const SevenDigits d = sevenDigits(value);
  std::string digits = d.digits == 0 ? "" : std::to_string(d.digits);
  const int x = d.pointAt - 7 + decimals;  // the 7 digits' last place in field units
  if (x >= 0) {
    digits.append(static_cast<size_t>(x), '0');
  } else if (x >= -7) {
    const uint64_t p = static_cast<uint64_t>(std::pow(10.0, -x));
    const uint64_t n = (d.digits + p / 2) / p;
    digits = n == 0 ? "" : std::to_string(n);
  } else {
    digits = "";
  }
  digits.insert(0,
                digits.size() < static_cast<size_t>(decimals + 1)
                    ? static_cast<size_t>(decimals + 1) - digits.size()
                    : 0,
                '0');
  std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  const std::string fraction = digits.substr(whole.size());
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  const std::string sign = d.negative && !zero ? "-" : "";
  if (whole == "0" && sign.size() >= static_cast<size_t>(places)) whole = "";  // no place for it
  if (sign.size() + whole.size() > static_cast<size_t>(places)) return "";
  return std::string(static_cast<size_t>(places) - sign.size() - whole.size(), ' ') + sign + whole +
         (decimals > 0 ? "." + fraction : "");
}

// The quick road of the masks (one multiply in double precision, the seven
// digits only near a half) against the seven-digit road over a seeded sweep:
// values of every size the printouts meet, and values a hair from a half of
// the field's last place, where the two roads could part.
TEST(PrintMask, QuickRoadAgreesWithTheSevenDigitsOverASeededSweep) {
  struct Field {
    const char* mask;
    int places, decimals;
  } fields[] = {{"###.##", 3, 2}, {"#####", 5, 0}, {"#.###", 1, 3},
                {"####.#", 4, 1}, {".##", 0, 2},   {"#########.######", 9, 6},
                {"##.####", 2, 4}};
  std::mt19937 random(20270105);
  std::uniform_real_distribution<double> exponent(-8.0, 8.0);
  std::uniform_int_distribution<int> units(0, 2000000);
  int quick = 0;
  for (const Field& f : fields) {
    SCOPED_TRACE(f.mask);
    const PrintMask mask(f.mask);
    for (int i = 0; i < 20000; ++i) {
      float value = static_cast<float>(std::pow(10.0, exponent(random)));
      if (i % 2 == 1) {  // a half of the last place, nudged to a neighbouring float
        const float half = (static_cast<float>(units(random)) + 0.5f) /
                           static_cast<float>(std::pow(10.0, f.decimals));
        value = i % 4 == 1   ? std::nextafter(half, 0.0f)
                : i % 4 == 3 ? std::nextafter(half, 1e9f)
                             : half;
      }
      if (i % 3 == 0) value = -value;
      char text[PrintMask::kRoom];
      if (!mask.put(text, value)) continue;
      ++quick;
      ASSERT_EQ(std::string(text, mask.width()), fieldBySevenDigits(value, f.places, f.decimals))
          << "value " << value;
    }
  }
  EXPECT_GT(quick, 40000);  // the sweep went through the quick road, not around it
}

// Whole numbers below 10^7 take a quick road of their own in the plain form.
TEST(PlainNumber, WholeNumbersQuickRoadOverASeededSweep) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> whole(-9999999, 9999999);
  for (int i = 0; i < 100000; ++i) {
    const int n = whole(random);
    ASSERT_EQ(plainNumber(static_cast<float>(n)),
              (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " ");
  }
}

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

TEST(Rounding, HalfGoesToTheEvenNeighbour) {
  struct Case {
    float value, rounded;
  } cases[] = {{2.5f, 2.0f},   {3.5f, 4.0f}, {0.5f, 0.0f},       {-2.5f, -2.0f}, {-3.5f, -4.0f},
               {1.5f, 2.0f},   {2.4f, 2.0f}, {2.6f, 3.0f},       {-0.5f, 0.0f},  {-1.2f, -1.0f},
               {-1.7f, -2.0f}, {7.0f, 7.0f}, {0.49999997f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundHalfEven(c.value), c.rounded);
    EXPECT_EQ(roundToInteger(c.value), static_cast<int16_t>(c.rounded));
  }
}

TEST(Rounding, SignificantDigits) {
  struct Case {
    float value;
    int digits;
    float expected;
  } cases[] = {{1234.567f, 7, 1234.567f}, {1234.567f, 5, 1234.6f}, {1234.567f, 4, 1235.0f},
               {.04567f, 2, .046f},       {-12.35f, 3, -12.4f},    {0.0f, 3, 0.0f},
               {-1.0f, 3, -1.0f},         {99.96f, 3, 100.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(significantDigits(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
  }
}

// The rounding is done in integers; the C library's decimal text read back
// (the way it was done before, half to even) must give the same single for
// every value: seeded random magnitudes over the whole range of the foods'
// values and past it both ways, and the exact halves of multiples of 1/8.
TEST(Rounding, SignificantDigitsAsTheDecimalTextReadBack) {
  auto byText = [](float value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    return std::strtof(text, nullptr);
  };
  std::vector<float> values;
  std::mt19937 random(36);
  std::uniform_real_distribution<float> power(-75.0f, 95.0f);
  for (int i = 0; i < 150000; ++i) {
    const float v = std::exp2(power(random));
    values.push_back(i % 2 ? -v : v);
  }
  for (int eighths = 1; eighths < 80000; ++eighths)
    values.push_back(static_cast<float>(eighths) / 8.0f);
  for (float v : {1e-30f, 3.4e38f, -1.17549435e-38f, 1e-45f, 16777215.0f, 9.9999995e6f}) {
    values.push_back(v);
  }
  int differing = 0;
  for (float v : values) {
    for (int digits = 1; digits <= 7; ++digits) {
      const float got = significantDigits(v, digits), want = byText(v, digits);
      if (std::memcmp(&got, &want, sizeof got) != 0 && ++differing <= 10) {
        ADD_FAILURE() << std::hexfloat << v << " to " << digits << ": " << got << ", not " << want;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(Rounding, IntegerLimits) {
  EXPECT_EQ(roundToInteger(40000.0f), 32767);
  EXPECT_EQ(roundToInteger(-40000.0f), -32768);
  EXPECT_EQ(integerPart(-1.5f), -2);
  EXPECT_EQ(integerPart(1.99f), 1);
}

TEST(SinglePrecision, CalorieExampleFloorsTo2227) {
  volatile float basal = 1500.0f, activity = 1.35f, factor = 1.1f;
  float calories = basal * activity * factor;
  EXPECT_EQ(plainNumber(calories), " 2227.5 ");
  EXPECT_EQ(integerPart(calories), 2227);
}

}  // namespace
}  // namespace tov2
