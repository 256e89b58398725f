/*
 * Checks the number forms against fixed tables and against each other: printed text and rounded
 * values against expected ones, a printed number read back against the float it came from, and the
 * quick seven-digit routine against the slow full expansion. Floats are compared exactly, with no
 * tolerance, so an expected value must be the very float that single precision gives. The tests
 * share no state.
 */
#include "common/numbers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tov2 {
namespace {

// Pins where the fixed form gives way to the scaled one: 1e-7 needs seven places after the point
// and stays .0000001, while 1.5e-7 would need eight and becomes 1.5E-07. Infinity prints as the
// largest finite float, and negative zero loses its sign.
TEST(PlainNumber, Forms) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, " .5 "},       {-0.5f, "-.5 "},          {24.0f, " 24 "},
      {-1.0f, "-1 "},       {0.0f, " 0 "},            {-0.0f, " 0 "},
      {1.5f, " 1.5 "},      {1234.0f, " 1234 "},      {2227.5f, " 2227.5 "},
      {0.1f, " .1 "},       {0.4f, " .4 "},           {100.0f, " 100 "},
      {1.0f / 3.0f, " .3333333 "},                    {2.0f / 3.0f, " .6666667 "},
      {9999999.0f, " 9999999 "},                      {10000000.0f, " 1E+07 "},
      {12345678.0f, " 1.234568E+07 "},                {-12345678.0f, "-1.234568E+07 "},
      {123456.7f, " 123456.7 "},                      {0.001f, " .001 "},
      {0.0001f, " .0001 "},                           {1.0f / 30.0f, " 3.333334E-02 "},
      {1e-7f, " .0000001 "},                          {1.5e-7f, " 1.5E-07 "},
      {1e-8f, " 1E-08 "},                             {3e38f, " 3E+38 "},
      {0.0123f, " .0123 "},                           {-0.0123f, "-.0123 "},
      {std::numeric_limits<float>::infinity(), " 3.402823E+38 "},
      // A value exactly half way between two 7-digit forms rounds away from
      // zero, as the classic interpreters printed it.
      {123456.25f, " 123456.3 "},                     {-123456.25f, "-123456.3 "},
      {12345.625f, " 12345.63 "},                     {1048576.5f, " 1048577 "},
      {1234566.5f, " 1234567 "},                      {1234567.5f, " 1234568 "},
      {123456.24f, " 123456.2 "},                     {0.99999997f, " .9999999 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plainNumber(c.value), c.text);
  }
}

// A minus sign takes the place of the leading blank, so one blank parts 24 from -.25, but two part
// -.25 from 1E+07: the trailing one and the next number's leading one.
TEST(PlainNumber, AppendsToTheBuffer) {
  std::string out = "CODE:";
  appendPlainNumber(out, 24.0f);
  appendPlainNumber(out, -0.25f);
  appendPlainNumber(out, 1e7f);
  appendPlainNumber(out, 0.0f);
  EXPECT_EQ(out, "CODE: 24 -.25  1E+07  0 ");
}

TEST(PlainNumber, ReadsBackAsTheSameFloat) {
  // These values have short decimal forms. Seven digits do not tell all neighbouring floats apart,
  // so an arbitrary float need not survive this round trip.
  for (float v : {0.5f, 24.0f, 2227.5f, 0.1f, -1.0f, 0.0123f, 98.6f, 4000.0f, 1e-7f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(numericValue(plainNumber(v)), v);
  }
}

// The quick road to the 7 digits against the float's whole decimal
// expansion: over floats of every magnitude, densely where the digits roll
// over, and at the halves of the usual food values.
TEST(SevenDigits, QuickDigitsAreThoseOfTheExpansion) {
  std::vector<float> values;
  // The fixed seed gives the same floats on each run, so a failure can be repeated.
  std::mt19937 random(16);
  for (int i = 0; i < 40000; ++i) {
    const auto bits = static_cast<uint32_t>(random());
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  // Steps down 200 neighbouring floats from each power of ten, where digits of nines roll over
  // into a new pointAt. The exponents reach past both ends of the range that sevenDigitInteger
  // accepts, 0.001 and 1e15.
  for (int e = -4; e <= 15; ++e) {
    float f = std::pow(10.0f, static_cast<float>(e));
    for (int i = 0; i < 200; ++i, f = std::nextafter(f, 0.0f)) values.push_back(f);
  }
  for (int q = 1; q < 20000; ++q) {
    values.push_back(static_cast<float>(q) / 8.0f);
    values.push_back(static_cast<float>(-q) + 0.5f);
    values.push_back(static_cast<float>(q) / 1000.0f);
  }
  values.push_back(9999999.5f);
  int failures = 0;
  for (float v : values) {
    const DecimalDigits quick = sevenDigits(v);
    const DecimalDigits exact = sevenDigitsOfExpansion(v);
    if (quick.digits == exact.digits && quick.pointAt == exact.pointAt &&
        quick.negative == exact.negative) {
      continue;
    }
    ADD_FAILURE() << v << ": " << quick.digits << "e" << quick.pointAt << " instead of "
                  << exact.digits << "e" << exact.pointAt;
    if (++failures == 10) break;
  }
}

TEST(Rounding, HalfGoesToTheEvenNeighbour) {
  struct Case {
    float value, rounded;
  } cases[] = {{2.5f, 2.0f},   {3.5f, 4.0f},   {0.5f, 0.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f},
               {1.5f, 2.0f},   {2.4f, 2.0f},   {2.6f, 3.0f},   {-0.5f, 0.0f},  {-1.2f, -1.0f},
               {-1.7f, -2.0f}, {7.0f, 7.0f},   {0.49999997f, 0.0f}};
  // 0.49999997 rules out rounding by adding a half: in single precision that sum is already 1. The
  // -0.5 case accepts a negative zero, which compares equal to 0.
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

TEST(Rounding, IntegerLimits) {
  EXPECT_EQ(roundToInteger(40000.0f), 32767);
  EXPECT_EQ(roundToInteger(-40000.0f), -32768);
  EXPECT_EQ(integerPart(-1.5f), -2);
  EXPECT_EQ(integerPart(1.99f), 1);
}

TEST(SinglePrecision, CalorieExampleFloorsTo2227) {
  // volatile makes the factors be read at run time, so the product is computed then and not folded
  // beforehand. 1500 x 1.35 is 2025, and x 1.1 gives 2227.5, whose integer part is 2227 where
  // roundHalfEven would give 2228.
  volatile float basal = 1500.0f, activity = 1.35f, factor = 1.1f;
  float calories = basal * activity * factor;
  EXPECT_EQ(plainNumber(calories), " 2227.5 ");
  EXPECT_EQ(integerPart(calories), 2227);
}

}  // namespace
}  // namespace tov2
