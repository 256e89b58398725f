#include "formats/numbers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tov2 {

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

// 10^n for n = 0 to 19, and 5^n for n = 0 to 55 (all that 128 bits hold).
constexpr uint64_t kTen[] = {1,
                             10,
                             100,
                             1000,
                             10000,
                             100000,
                             1000000,
                             10000000,
                             100000000,
                             1000000000,
                             10000000000,
                             100000000000,
                             1000000000000,
                             10000000000000,
                             100000000000000,
                             1000000000000000,
                             10000000000000000,
                             100000000000000000,
                             1000000000000000000,
                             10000000000000000000u};
__extension__ typedef unsigned __int128 Wide;
constexpr int kMostFives = 55;
constexpr auto kFives = [] {
  std::array<Wide, kMostFives + 1> fives{};
  fives[0] = 1;
  for (int i = 1; i <= kMostFives; ++i) fives[i] = fives[i - 1] * 5;
  return fives;
}();
Wide tenTo(int n) { return n < 20 ? Wide{kTen[n]} : kFives[n] << n; }

// 10^-45 to 10^38 as the nearest floats: a guess of a value's decimal
// exponent, which the exact arithmetic corrects where it is off.
constexpr int kLeastFloatPower = 45;
constexpr int kMostFloatPower = 38;
constexpr auto kFloatPowers = [] {
  std::array<float, kLeastFloatPower + kMostFloatPower + 1> powers{};
  for (int p = -kLeastFloatPower; p <= kMostFloatPower; ++p) {
    double v = 1.0;
    for (int i = 0; i < (p < 0 ? -p : p); ++i) v = p < 0 ? v / 10.0 : v * 10.0;
    powers[p + kLeastFloatPower] = static_cast<float>(v);
  }
  return powers;
}();

}  // namespace

// |value| = m 2^e (m and e from the float's bits) times 10^k, k chosen so
// that the whole part has 7 digits; the remainder decides the rounding. The
// values printouts print (from 10^-6 to below 2^24) take one 64-bit
// multiply and shift; the others the same arithmetic in 128 bits, which hold
// every float.
SevenDigits sevenDigits(float value) {
  SevenDigits d;
  if (std::isnan(value) || value == 0.0f) return d;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  d.negative = value < 0.0f;
  const float magnitude = std::fabs(value);
  uint32_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 23);
  const uint64_t m = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
  const int e = (biased == 0 ? 1 : biased) - 150;
  // The decimal exponent from the binary one (log10 2 = 1233 / 4096 nearly)
  // and one comparison with the next power of ten.
  int p = ((e + 23) * 1233) >> 12;
  if (p < -kLeastFloatPower) p = -kLeastFloatPower;
  if (p < kMostFloatPower && magnitude >= kFloatPowers[p + 1 + kLeastFloatPower]) ++p;
  for (;;) {
    const int k = 6 - p;
    uint64_t q = 0;
    bool up = false;
    if (k >= 0 && k <= 12 && e <= 0 && e > -64) {
      const uint64_t num = m * kTen[k];  // below 2^64
      q = num >> -e;
      up = e < 0 && ((num >> (-e - 1)) & 1) != 0;
    } else if (k >= 0) {
      // m 5^k 2^k / 2^-e: m 5^k shifted by -e - k.
      if (k > kMostFives || m > ~Wide{0} / kFives[k]) {
        ++p;  // a product that large has 8 digits or more
        continue;
      }
      const Wide num = m * kFives[k];
      const int shift = -e - k;
      const Wide whole = shift <= 0 ? num << -shift : shift < 128 ? num >> shift : 0;
      q = whole > Wide{UINT64_MAX} ? UINT64_MAX : static_cast<uint64_t>(whole);
      up = shift > 0 && shift <= 128 && ((num >> (shift - 1)) & 1) != 0;
    } else {
      // m 2^e / 10^-k.
      Wide num = m, den = tenTo(-k);
      if (e >= 0) {
        num <<= e;
      } else {
        den <<= -e;
      }
      const Wide whole = num / den, rest = num % den;
      q = whole > Wide{UINT64_MAX} ? UINT64_MAX : static_cast<uint64_t>(whole);
      up = rest >= den - rest;
    }
    if (q >= 10000000) {
      ++p;
      continue;
    }
    if (q < 1000000) {
      --p;
      continue;
    }
    q += up ? 1 : 0;  // a half rounds away from zero
    if (q == 10000000) {
      q = 1000000;
      ++p;
    }
    d.digits = static_cast<uint32_t>(q);
    d.pointAt = p + 1;
    return d;
  }
}

namespace {

// "00" to "99", the digits of a printed number two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of n, written to end at `end`; returns where they
// begin (no digit for 0).
char* writeDigits(char* end, uint64_t n) {
  char* at = end;
  for (; n >= 10; n /= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n > 0) *--at = static_cast<char>('0' + n);
  return at;
}

}  // namespace

// Written into a fixed buffer: every unmasked number of a printout passes
// here.
void appendPlainNumber(std::string& out, float value) {
  // Whole numbers below 10^7 (codes, counts, -1) are their own 7 digits.
  const float magnitude = std::fabs(value);
  if (magnitude < 1e7f) {
    const auto whole = static_cast<uint32_t>(magnitude);
    if (static_cast<float>(whole) == magnitude) {
      char text[10];
      char* const end = text + sizeof text - 1;
      *end = ' ';
      char* begin = whole == 0 ? end - 1 : writeDigits(end, whole);
      if (whole == 0) *begin = '0';
      *--begin = value < 0.0f ? '-' : ' ';
      out.append(begin, static_cast<size_t>(text + sizeof text - begin));
      return;
    }
  }
  const SevenDigits d = sevenDigits(value);
  // The 7 digits, trailing zeros cut ("0" for zero).
  char digits[7] = {'0'};
  size_t k = 1;
  if (d.digits != 0) {
    writeDigits(digits + 7, d.digits);
    k = 7;
    while (k > 1 && digits[k - 1] == '0') --k;
  }
  const int pointAt = d.pointAt;
  // At most 14 characters: "-d.ddddddE+XX ".
  char text[16];
  size_t n = 0;
  auto put = [&](char c) { text[n++] = c; };
  auto putDigits = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) put(digits[i]);
  };
  put(d.negative ? '-' : ' ');
  const int length = static_cast<int>(k);
  if (d.digits == 0) {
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

namespace {

__extension__ typedef unsigned __int128 Wide;

// Decimal rounding by the C library, then the nearest single: the reference
// the exact arithmetic below keeps to, and its road for the values beyond it.
float significantDigitsByText(float value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
  return std::strtof(text, nullptr);
}

Wide wideTenTo(int n) {
  Wide p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactTens = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A positive finite float between 2^-60 and 2^84 rounded to `digits` decimal
// digits, a half to even as the C library rounds: n x 10^p exactly, from the
// float's own bits (m x 2^k) in 128-bit integers. False outside that range.
bool decimalDigits(float magnitude, int digits, uint32_t& n, int& p) {
  int exponent = 0;
  const float fraction = std::frexp(magnitude, &exponent);
  const auto m = static_cast<uint32_t>(std::ldexp(fraction, 24));
  const int k = exponent - 24;
  if (k < -84 || k > 60) return false;
  int e10 = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
  const Wide lowest = wideTenTo(digits - 1), highest = lowest * 10;
  for (int tries = 0; tries < 3; ++tries) {
    p = e10 - digits + 1;
    Wide num = k >= 0 ? Wide{m} << k : Wide{m};
    Wide den = k >= 0 ? Wide{1} : Wide{1} << -k;
    if (p >= 0) {
      den *= wideTenTo(p);
    } else {
      num *= wideTenTo(-p);
    }
    Wide q = num / den;
    const Wide r = num % den;
    if (q < lowest) {
      --e10;
      continue;
    }
    if (q >= highest) {
      ++e10;
      continue;
    }
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
    n = static_cast<uint32_t>(q);
    return true;
  }
  return false;
}

}  // namespace

float significantDigits(float value, int digits) {
  if (!std::isfinite(value) || value == 0.0f) return value;
  if (digits < 1) digits = 1;
  if (digits > 7) digits = 7;
  // The decimal rounding exactly in integers, then the nearest single in one
  // double operation: that double rounds to the right single unless it falls
  // just on the midpoint of two, which takes the road through text.
  uint32_t n = 0;
  int p = 0;
  const float magnitude = std::fabs(value);
  if (!decimalDigits(magnitude, digits, n, p) || p > 22 || p < -22) {
    return significantDigitsByText(value, digits);
  }
  const double near = p >= 0 ? static_cast<double>(n) * kExactTens[static_cast<size_t>(p)]
                             : static_cast<double>(n) / kExactTens[static_cast<size_t>(-p)];
  const auto single = static_cast<float>(near);
  if (static_cast<double>(single) != near) {
    const float other =
        std::nextafter(single, near > single ? std::numeric_limits<float>::infinity() : 0.0f);
    if ((static_cast<double>(single) + static_cast<double>(other)) / 2.0 == near) {
      return significantDigitsByText(value, digits);
    }
  }
  return value < 0.0f ? -single : single;
}

// --- print masks ---

namespace {

struct Field {
  size_t begin = 0, end = 0;  // the field's characters in the mask
  int places = 0;             // digit places before the point
  bool point = false;
  int decimals = 0;  // digit places after the point
};

bool findField(std::string_view mask, Field& f) {
  size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] == '_') {
      i += 2;
      continue;
    }
    if (mask[i] == '#' || (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#')) break;
    ++i;
  }
  if (i >= mask.size()) return false;
  f.begin = i;
  while (i < mask.size() && mask[i] == '#') {
    ++f.places;
    ++i;
  }
  if (i < mask.size() && mask[i] == '.') {
    f.point = true;
    ++i;
    while (i < mask.size() && mask[i] == '#') {
      ++f.decimals;
      ++i;
    }
  }
  f.end = i;
  return true;
}

// Literal text of a piece of the mask, with "_" taking the next character.
std::string literal(std::string_view part) {
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '_' && i + 1 < part.size()) ++i;
    out += part[i];
  }
  return out;
}

// Exact division by 10^j (j = 0 to 9) of a 32-bit number by a multiply and
// a shift: the roundings and splits of the usual fields without a division.
struct Divisor {
  uint64_t factor;
  int shift;
};
constexpr auto kDivide = [] {
  std::array<Divisor, 10> d{};
  for (int j = 0; j <= 9; ++j) {
    int bits = 0;
    while ((uint64_t{1} << bits) < kTen[j]) ++bits;
    const int shift = 32 + bits;
    d[j] = {static_cast<uint64_t>(((Wide{1} << shift) + kTen[j] - 1) / kTen[j]), shift};
  }
  return d;
}();
uint32_t divideByTen(uint32_t x, int j) {
  return static_cast<uint32_t>((Wide{x} * kDivide[j].factor) >> kDivide[j].shift);
}

}  // namespace

PrintMask::PrintMask(std::string_view mask) {
  Field f;
  if (!findField(mask, f)) {
    before_ = literal(mask);
    return;
  }
  field_ = true;
  before_ = literal(mask.substr(0, f.begin));
  after_ = literal(mask.substr(f.end));
  places_ = f.places;
  point_ = f.point;
  decimals_ = f.decimals;
  const size_t width =
      before_.size() + static_cast<size_t>(places_ + (point_ ? 1 : 0) + decimals_) + after_.size();
  if (width <= sizeof layout_ && places_ <= 9 && decimals_ <= 6) {
    std::string layout = before_ + std::string(static_cast<size_t>(places_), ' ') +
                         (point_ ? "." : "") + std::string(static_cast<size_t>(decimals_), '0') +
                         after_;
    layout.copy(layout_, sizeof layout_);
    width_ = static_cast<uint8_t>(width);
    scale_ = static_cast<double>(kTen[decimals_]);
  }
}

// The rounded magnitude of a usual value (below 10^7 in units of the
// field's last place), as a whole number of those units: the value's 7
// digits rounded there, a half away from zero. t = |value| x 10^decimals is
// exact in a double; it rounds as its 7 digits would unless it lies within
// half a unit of their last digit (at most t 10^-6) of a half, where the 7
// digits are worked out and rounded in turn. False where the number is
// too large for this road.
namespace {

// The rounding of a value near a half of the field's last place: its 7
// digits worked out and rounded there in turn.
[[gnu::noinline]] uint32_t roundedBySevenDigits(float value, int decimals) {
  const SevenDigits d = sevenDigits(value);
  const int x = d.pointAt - 7 + decimals;  // here below 1
  return x < -7  ? 0
         : x < 0 ? divideByTen(d.digits + static_cast<uint32_t>(kTen[-x] / 2), -x)
                 : d.digits;
}

}  // namespace

[[gnu::always_inline]] inline bool PrintMask::rounded(float value, uint32_t& n) const {
  const double t = std::fabs(static_cast<double>(value)) * scale_;
  if (!(t < 1e7)) return false;
  const auto whole = static_cast<uint32_t>(t);
  const double fraction = t - whole;
  n = std::fabs(fraction - 0.5) > 0.5e-6 * t ? whole + (fraction > 0.5 ? 1 : 0)
                                             : roundedBySevenDigits(value, decimals_);
  return true;
}

bool PrintMask::put(char* at, float value) const {
  uint32_t n = 0;
  if (width_ == 0 || !rounded(value, n)) return false;
  const bool negative = value < 0.0f && n != 0;
  const uint32_t whole = divideByTen(n, decimals_);
  const int room = places_ - (negative ? 1 : 0);
  if (room < 0 || whole >= kTen[room]) return false;
  // The layout of blanks and literals, then in place the fraction, the whole
  // part ("0" when a place is free) and the sign.
  std::memcpy(at, layout_, sizeof layout_);
  char* const end = at + before_.size() + places_;
  if (point_) {
    uint32_t fraction = n - whole * static_cast<uint32_t>(kTen[decimals_]);
    char* digit = end + 1 + decimals_;
    for (int left = decimals_; left >= 2; left -= 2, fraction /= 100) {
      digit -= 2;
      std::memcpy(digit, kDigitPairs + 2 * (fraction % 100), 2);
    }
    if (digit > end + 1) *--digit = static_cast<char>('0' + fraction);
  }
  char* begin = end;
  if (whole != 0) {
    begin = writeDigits(end, whole);
  } else if (room > 0) {
    *--begin = '0';
  }
  if (negative) begin[-1] = '-';
  return true;
}

void PrintMask::append(std::string& out, float value) const {
  if (!field_) {
    out.append(before_);
    return;
  }
  char text[kRoom];
  if (put(text, value)) {
    out.append(text, width_);
    return;
  }
  // Any other field or value: the digits and their zeros as text.
  const SevenDigits d = sevenDigits(value);
  const int x = d.pointAt - 7 + decimals_;
  std::string all;
  char digits[8];
  if (x >= 0) {
    all.assign(writeDigits(digits + 8, d.digits), digits + 8);
    all.append(static_cast<size_t>(x), '0');
  } else if (x >= -7) {
    const uint64_t p = kTen[-x];
    all.assign(writeDigits(digits + 8, (d.digits + p / 2) / p), digits + 8);
  }
  if (all.size() < static_cast<size_t>(decimals_)) {
    all.insert(0, static_cast<size_t>(decimals_) - all.size(), '0');
  }
  const size_t point = all.size() - static_cast<size_t>(decimals_);
  const bool zero = all.find_first_not_of('0') == std::string::npos;
  appendText(out, d.negative && !zero, std::string_view(all).substr(0, point),
             std::string_view(all).substr(point));
}

void PrintMask::appendText(std::string& out, bool negative, std::string_view whole,
                           std::string_view fraction) const {
  // The text is put together in a buffer on the stack (one that holds every
  // usual mask) and appended in one piece.
  char small[96];
  std::string large;
  const size_t room = static_cast<size_t>(places_);
  const size_t most = before_.size() + room + whole.size() + fraction.size() + after_.size() + 4;
  char* const text = most <= sizeof small ? small : (large.resize(most), large.data());
  char* at = text;
  auto put = [&at](std::string_view piece) {
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  };
  put(before_);
  // What stands before the point: too wide for its places, "%" and all of it.
  const size_t sign = negative ? 1 : 0;
  if (sign + whole.size() > room) {
    *at++ = '%';
    if (negative) *at++ = '-';
    put(whole.empty() ? "0" : whole);
  } else {
    if (whole.empty() && sign + 1 <= room) whole = "0";
    for (size_t i = sign + whole.size(); i < room; ++i) *at++ = ' ';
    if (negative) *at++ = '-';
    put(whole);
  }
  if (point_) {
    *at++ = '.';
    put(fraction);
  }
  put(after_);
  out.append(text, static_cast<size_t>(at - text));
}

std::string maskedNumber(std::string_view mask, float value) {
  std::string out;
  PrintMask(mask).append(out, value);
  return out;
}

}  // namespace tov2
