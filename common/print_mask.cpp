#include "common/print_mask.h"

#include <cstdint>
#include <cstring>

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

// "00" to "99", the digits of a printed number two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of n to end there: its last `decimals` digits
// (all of them, zeros included) from `point` on, the rest (none for 0)
// before it. Returns where the digits begin.
template <class Unsigned>
char* writeDigits(char* end, Unsigned n, int decimals, char*& point) {
  char* at = end;
  int place = 0;
  for (; place + 2 <= decimals; place += 2, n /= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (n % 100), 2);
  }
  if (place < decimals) {
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  point = at;
  for (; n >= 10; n /= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n > 0) *--at = static_cast<char>('0' + n);
  return at;
}

// The rounding for the usual values and fields, by integers: the 7 digits
// scaled to `decimals` places, a first dropped digit of 5 or more rounding
// up, exactly as the digit strings do it. The printouts round every value
// they print, so the digits go into the caller's buffer, `whole` (no leading
// zeros, possibly empty) and `fraction` (exactly `decimals` digits) pointing
// into it. False when the value or the field lies outside what 64 bits hold.
bool roundedByIntegers(float value, int decimals, char (&digits)[32], bool& negative,
                       std::string_view& whole, std::string_view& fraction) {
  SevenDigitInteger d;
  if (decimals > 9 || !sevenDigitInteger(value, d)) return false;
  const int x = d.pointAt - 7 + decimals;
  if (x > 5) return false;
  uint64_t n = 0;
  if (x >= 0) {
    n = d.digits * kPowersOfTen[x];
  } else if (x >= -7) {
    // digits + a half is below 1.5 10^7, so below 2^24.
    const auto p = static_cast<uint32_t>(kPowersOfTen[-x]);
    n = (d.digits + p / 2) / p;
  }
  negative = d.negative && n != 0;
  // n has at most 13 digits; they are written from the end, fraction first,
  // two at a time (half the chain of divisions, the cost of every value),
  // in 32 bits where n fits (the quicker arithmetic).
  char* const end = digits + sizeof digits;
  char* point = end;
  char* const at = n <= UINT32_MAX
                       ? writeDigits(end, static_cast<uint32_t>(n), decimals, point)
                       : writeDigits(end, n, decimals, point);
  whole = std::string_view(at, static_cast<size_t>(point - at));
  fraction = std::string_view(point, static_cast<size_t>(end - point));
  return true;
}

// The same rounding by digit strings, for every value and field.
void roundedByDigitStrings(float value, int decimals, bool& negative, std::string& whole,
                           std::string& fraction) {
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
}

void PrintMask::append(std::string& out, float value) const {
  if (!field_) {
    out.append(before_);
    return;
  }
  char digits[32];
  bool negative = false;
  std::string_view whole, fraction;
  if (roundedByIntegers(value, decimals_, digits, negative, whole, fraction)) {
    appendText(out, negative, whole, fraction);
    return;
  }
  std::string wholeDigits, fractionDigits;
  roundedByDigitStrings(value, decimals_, negative, wholeDigits, fractionDigits);
  appendText(out, negative, wholeDigits, fractionDigits);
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
    for (char c : piece) *at++ = c;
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
