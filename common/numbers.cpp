#include "common/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tov2 {
namespace {

// Significant digits that hold any float exactly.
constexpr int kExactDigits = 112;

}  // namespace

size_t scanDecimal(std::string_view text, float& value) {
  size_t i = 0;
  std::string number;
  auto digitsFrom = [&](size_t& at, std::string& into) {
    bool any = false;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      into += text[at++];
      any = true;
    }
    return any;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = digitsFrom(i, number);
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    digits = digitsFrom(i, number) || digits;
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    if (digitsFrom(j, exponent)) {
      number += exponent;
      i = j;
    }
  }
  value = std::strtof(number.c_str(), nullptr);
  return i;
}

float numericValue(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  float value = 0.0f;
  if (scanDecimal(std::string_view(text).substr(i), value) == 0) return 0.0f;
  // Out of single-precision range: the largest value of that sign.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  return value;
}

namespace {

// Zero, NaN and infinities as the number forms show them; false for every
// other value.
bool specialDigits(float& value, DecimalDigits& d) {
  if (std::isnan(value) || value == 0.0f) {
    d.digits = "0";
    return true;
  }
  // A value beyond single precision cannot arise from the system's arithmetic
  // on stored data; shown as the largest value of its sign.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  d.negative = value < 0.0f;
  return false;
}

}  // namespace

// 10^-3 to 10^15 as floats, a first guess of a value's decimal exponent.
constexpr int kLeastFloatPower = 3;
constexpr float kFloatPowersOfTen[] = {1e-3f, 1e-2f, 1e-1f, 1e0f,  1e1f,  1e2f,  1e3f,
                                       1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f,  1e10f,
                                       1e11f, 1e12f, 1e13f, 1e14f, 1e15f};

// |value| = m 2^e (m of 24 bits, from the float's bits) is scaled by 10^k so
// that its whole part has 7 digits, and the remainder decides the rounding.
// In the range taken every number stays below 2^60.
bool sevenDigitInteger(float value, SevenDigitInteger& out) {
  const float magnitude = std::fabs(value);
  if (!(magnitude >= 1e-3f && magnitude < 1e15f)) return false;
  uint32_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;  // normal floats only in this range
  const int e = static_cast<int>((bits >> 23) & 0xFFu) - 127 - 23;
  // The decimal exponent: from the binary one (log10 2 = 1233 / 4096 nearly)
  // and one comparison with the next power of ten, so that the loop below,
  // which corrects any guess, seldom has to (a retry is a costly branch).
  int p = ((e + 23) * 1233) >> 12;
  p += magnitude >= kFloatPowersOfTen[p + 1 + kLeastFloatPower] ? 1 : 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int k = 6 - p;
    uint64_t q = 0, r = 0, den = 1;
    if (k >= 0 && e <= 0) {
      // Every value below 10^7: the divisor is a power of two, so a shift
      // does the division that every printed number needs.
      const uint64_t num = m * kPowersOfTen[k];
      den = uint64_t{1} << -e;
      q = num >> -e;
      r = num & (den - 1);
    } else {
      uint64_t num = m * kPowersOfTen[k > 0 ? k : 0];
      den = kPowersOfTen[k < 0 ? -k : 0];
      if (e >= 0) {
        num <<= e;
      } else {
        den <<= -e;
      }
      q = num / den;
      r = num % den;
    }
    if (q >= 10000000) {
      ++p;
      continue;
    }
    if (q < 1000000) {
      --p;
      continue;
    }
    q += 2 * r >= den ? 1 : 0;  // a half rounds away from zero (no branch: either is common)
    if (q == 10000000) {
      q = 1000000;
      ++p;
    }
    out.negative = value < 0.0f;
    out.digits = static_cast<uint32_t>(q);
    out.pointAt = p + 1;
    return true;
  }
  return false;
}

namespace {

// The 7 digits of a SevenDigitInteger as text, trailing zeros cut; returns
// how many.
size_t digitText(uint32_t digits, char (&text)[7]) {
  for (int i = 6; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
  size_t length = 7;
  while (length > 1 && text[length - 1] == '0') --length;
  return length;
}

}  // namespace

DecimalDigits sevenDigits(float value) {
  DecimalDigits d;
  if (specialDigits(value, d)) return d;
  SevenDigitInteger quick;
  if (!sevenDigitInteger(value, quick)) return sevenDigitsOfExpansion(value);
  char text[7];
  d.digits.assign(text, digitText(quick.digits, text));
  d.pointAt = quick.pointAt;
  return d;
}

DecimalDigits sevenDigitsOfExpansion(float value) {
  DecimalDigits d;
  if (specialDigits(value, d)) return d;
  // Every float has an exact decimal expansion of at most 112 significant
  // digits; it is cut to 7 with a half rounded away from zero, as the classic
  // interpreters did (123456.25 shows as 123456.3).
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.*e", kExactDigits - 1, static_cast<double>(std::fabs(value)));
  // buf is "d.ddd...de+XX"
  std::string mantissa = std::string(1, buf[0]) + std::string(buf + 2, 6);
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (buf[8] >= '5') {
    size_t i = mantissa.size();
    while (i > 0 && mantissa[i - 1] == '9') mantissa[--i] = '0';
    if (i == 0) {
      mantissa = "1000000";
      ++exponent;
    } else {
      ++mantissa[i - 1];
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  d.digits = mantissa;
  d.pointAt = exponent + 1;
  return d;
}

// Written into a fixed buffer, from the integer digits where they apply:
// every unmasked number of a printout passes here.
void appendPlainNumber(std::string& out, float value) {
  char digits[7];
  size_t k = 0;
  int pointAt = 1;
  bool negative = false;
  SevenDigitInteger quick;
  if (value != 0.0f && sevenDigitInteger(value, quick)) {
    k = digitText(quick.digits, digits);
    pointAt = quick.pointAt;
    negative = quick.negative;
  } else {
    const DecimalDigits d = sevenDigits(value);  // zero, tiny, huge, NaN
    k = d.digits.copy(digits, sizeof digits);
    pointAt = d.pointAt;
    negative = d.negative;
  }
  // At most 14 characters: "-d.ddddddE+XX ".
  char text[16];
  size_t n = 0;
  auto put = [&](char c) { text[n++] = c; };
  auto putDigits = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) put(digits[i]);
  };
  put(negative ? '-' : ' ');
  const int length = static_cast<int>(k);
  if (k == 1 && digits[0] == '0') {
    put('0');
  } else if (pointAt > 7 || (pointAt <= 0 && length - pointAt > 7)) {
    put(digits[0]);
    if (k > 1) {
      put('.');
      putDigits(1, k);
    }
    const int e = pointAt - 1;
    const int size = e < 0 ? -e : e;  // at most 45 for a float
    put('E');
    put(e < 0 ? '-' : '+');
    put(static_cast<char>('0' + size / 10));
    put(static_cast<char>('0' + size % 10));
  } else if (pointAt <= 0) {
    put('.');
    for (int i = 0; i < -pointAt; ++i) put('0');
    putDigits(0, k);
  } else if (pointAt >= length) {
    putDigits(0, k);
    for (int i = length; i < pointAt; ++i) put('0');
  } else {
    putDigits(0, static_cast<size_t>(pointAt));
    put('.');
    putDigits(static_cast<size_t>(pointAt), k);
  }
  put(' ');
  out.append(text, n);
}

std::string plainNumber(float value) {
  std::string out;
  appendPlainNumber(out, value);
  return out;
}

float roundHalfEven(float value) {
  if (!std::isfinite(value)) return value;
  float whole = std::floor(value);
  float fraction = value - whole;  // exact for floats
  if (fraction > 0.5f) return whole + 1.0f;
  if (fraction < 0.5f) return whole;
  return std::fmod(whole, 2.0f) == 0.0f ? whole : whole + 1.0f;
}

namespace {

int16_t toInteger(float whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 32767.0f) return 32767;
  if (whole <= -32768.0f) return -32768;
  return static_cast<int16_t>(whole);
}

}  // namespace

int16_t roundToInteger(float value) { return toInteger(roundHalfEven(value)); }

int16_t integerPart(float value) { return toInteger(std::floor(value)); }

float significantDigits(float value, int digits) {
  if (!std::isfinite(value) || value == 0.0f) return value;
  if (digits < 1) digits = 1;
  if (digits > 7) digits = 7;
  // Decimal rounding by the C library, then the nearest single.
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
  return std::strtof(text, nullptr);
}

}  // namespace tov2
