#include "common/print_mask.h"

#include <cstdint>

#include "common/numbers.h"

namespace tov2 {
namespace {

struct Field {
  size_t begin = 0, end = 0;  // the field's characters in the mask
  int places = 0;             // digit places before the point
  bool point = false;
  int decimals = 0;           // digit places after the point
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

// The decimal digits of n, none for 0.
void appendDigits(std::string& out, uint64_t n) {
  char text[20];
  int length = 0;
  for (; n > 0; n /= 10) text[length++] = static_cast<char>('0' + n % 10);
  while (length > 0) out += text[--length];
}

// roundedDigits for the usual values and fields, by integers: the 7 digits
// scaled to `decimals` places, a first dropped digit of 5 or more rounding
// up, exactly as the digit strings do it. False when the value or the field
// lies outside what 64 bits hold.
bool roundedByIntegers(float value, int decimals, bool& negative, std::string& whole,
                       std::string& fraction) {
  SevenDigitInteger d;
  if (decimals > 9 || !sevenDigitInteger(value, d)) return false;
  const int x = d.pointAt - 7 + decimals;
  if (x > 5) return false;
  uint64_t n = 0;
  if (x >= 0) {
    n = d.digits * kPowersOfTen[x];
  } else if (x >= -7) {
    const uint64_t p = kPowersOfTen[-x];
    n = (d.digits + p / 2) / p;
  }
  const uint64_t unit = kPowersOfTen[decimals];
  whole.clear();
  appendDigits(whole, n / unit);
  fraction.clear();
  if (decimals > 0) {
    const uint64_t rest = n % unit;
    for (int place = decimals - 1; place >= 0; --place) {
      fraction += static_cast<char>('0' + (rest / kPowersOfTen[place]) % 10);
    }
  }
  negative = d.negative && n != 0;
  return true;
}

// The magnitude of `value` rounded to `decimals` places, as its integer digits
// (no leading zeros, possibly empty) and exactly `decimals` fraction digits.
void roundedDigits(float value, int decimals, bool& negative, std::string& whole,
                   std::string& fraction) {
  if (roundedByIntegers(value, decimals, negative, whole, fraction)) return;
  DecimalDigits d = sevenDigits(value);
  negative = d.negative;
  std::string all = d.digits;  // `point` integer digits, then the fraction
  int point = d.pointAt;
  if (point <= 0) {
    all = std::string(static_cast<size_t>(-point), '0') + all;
    point = 0;
  } else if (point > static_cast<int>(all.size())) {
    all += std::string(static_cast<size_t>(point) - all.size(), '0');
  }
  const size_t keep = static_cast<size_t>(point + decimals);
  if (all.size() > keep) {
    bool up = all[keep] >= '5';
    all.resize(keep);
    if (up) {
      size_t i = all.size();
      while (i > 0 && all[i - 1] == '9') all[--i] = '0';
      if (i == 0) {
        all.insert(all.begin(), '1');
        ++point;
      } else {
        ++all[i - 1];
      }
    }
  } else {
    all.resize(keep, '0');
  }
  whole = all.substr(0, static_cast<size_t>(point));
  fraction = all.substr(static_cast<size_t>(point));
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "" : whole.substr(nz);
  if (whole.empty() && fraction.find_first_not_of('0') == std::string::npos) negative = false;
}

}  // namespace

std::string maskedNumber(std::string_view mask, float value) {
  Field f;
  if (!findField(mask, f)) return literal(mask);
  bool negative = false;
  std::string whole, fraction;
  roundedDigits(value, f.decimals, negative, whole, fraction);
  const size_t sign = negative ? 1 : 0;
  const size_t room = static_cast<size_t>(f.places);
  std::string out = literal(mask.substr(0, f.begin));
  out.reserve(mask.size() + 4);
  // What stands before the point: too wide for its places, "%" and all of it.
  if (sign + whole.size() > room) {
    out += '%';
    if (negative) out += '-';
    if (whole.empty()) whole = "0";
    out += whole;
  } else {
    if (whole.empty() && sign + 1 <= room) whole = "0";
    out.append(room - sign - whole.size(), ' ');
    if (negative) out += '-';
    out += whole;
  }
  if (f.point) {
    out += '.';
    out += fraction;
  }
  out += literal(mask.substr(f.end));
  return out;
}

}  // namespace tov2
