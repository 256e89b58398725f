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
  // The decimal exponent from the binary one (log10 2 = 0.30103), off by at
  // most one; the loop below corrects it.
  int p = static_cast<int>(std::floor(static_cast<double>(e + 23) * 0.30103));
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int k = 6 - p;
    uint64_t num = m * kPowersOfTen[k > 0 ? k : 0];
    uint64_t den = kPowersOfTen[k < 0 ? -k : 0];
    if (e >= 0) {
      num <<= e;
    } else {
      den <<= -e;
    }
    uint64_t q = num / den;
    const uint64_t r = num % den;
    if (q >= 10000000) {
      ++p;
      continue;
    }
    if (q < 1000000) {
      --p;
      continue;
    }
    if (2 * r >= den) ++q;  // a half rounds away from zero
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

DecimalDigits sevenDigits(float value) {
  DecimalDigits d;
  if (specialDigits(value, d)) return d;
  SevenDigitInteger quick;
  if (!sevenDigitInteger(value, quick)) return sevenDigitsOfExpansion(value);
  char text[7];
  uint32_t q = quick.digits;
  for (int i = 6; i >= 0; --i, q /= 10) text[i] = static_cast<char>('0' + q % 10);
  size_t length = 7;
  while (length > 1 && text[length - 1] == '0') --length;
  d.digits.assign(text, length);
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

std::string plainNumber(float value) {
  DecimalDigits d = sevenDigits(value);
  std::string out = d.negative ? "-" : " ";
  const int k = static_cast<int>(d.digits.size());
  if (d.digits == "0") {
    out += "0";
  } else if (d.pointAt > 7 || (d.pointAt <= 0 && k - d.pointAt > 7)) {
    out += d.digits.substr(0, 1);
    if (k > 1) out += "." + d.digits.substr(1);
    int e = d.pointAt - 1;
    int size = e < 0 ? -e : e;  // at most 45 for a float
    out += e < 0 ? "E-" : "E+";
    out += static_cast<char>('0' + size / 10);
    out += static_cast<char>('0' + size % 10);
  } else if (d.pointAt <= 0) {
    out += "." + std::string(static_cast<size_t>(-d.pointAt), '0') + d.digits;
  } else if (d.pointAt >= k) {
    out += d.digits + std::string(static_cast<size_t>(d.pointAt - k), '0');
  } else {
    out += d.digits.substr(0, static_cast<size_t>(d.pointAt)) + "." +
           d.digits.substr(static_cast<size_t>(d.pointAt));
  }
  return out + " ";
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
