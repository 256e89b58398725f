// Number forms of the system: reading a number from typed text, the plain
// number form every unmasked number is printed and written in, and the
// roundings. All arithmetic of the system is single precision.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace tov2 {

// The numeric value of a text as the line entry reads it: leading blanks
// skipped, an optional sign, digits with an optional decimal point and
// exponent; reading stops at the first character that does not fit. A text
// with no number in front has the value 0.
float numericValue(const std::string& text);

// Reads a decimal number at the very start of `text` (optional sign, digits
// with an optional point, an optional exponent E or D with digits) into
// `value`; returns how many characters it took, 0 when none form a number.
// An exponent letter without digits is not taken. A value beyond single
// precision comes back infinite.
size_t scanDecimal(std::string_view text, float& value);

// The plain number form: a blank (or "-" when negative), the shortest decimal
// form with at most 7 significant digits and no 0 before the point (".5",
// "-.25"), then a blank: " 24 ", "-1 ", " 2227.5 ".
// The scaled form "d.ddddddE+XX" is used when the fixed form would need more
// than 7 digits, leading zeros after the point counted (the rule of the
// classic single-precision interpreters): " 1E+07 ", " 1.234568E+07 ",
// " .0001 ", " 3.333334E-02 " (1/30).
std::string plainNumber(float value);
// The same text appended to `out`, for printouts that reuse one buffer.
void appendPlainNumber(std::string& out, float value);

// A float as 7 significant decimal digits, a half in the 7th digit rounded
// away from zero: value = 0.d1d2...dk x 10^pointAt, trailing zeros cut
// (k >= 1; zero is digits "0", pointAt 1). The base of the plain number form
// and of the print masks.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointAt = 1;
};
DecimalDigits sevenDigits(float value);
// 10^n for n = 0 to 12, for the integer roads of the number forms.
inline constexpr uint64_t kPowersOfTen[] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000,
    100000000000, 1000000000000};
// The same 7 digits as a whole number, for the values food data holds
// (magnitudes from 0.001 up to below 1e15): value = +-digits x 10^(pointAt -
// 7), digits from 1000000 to 9999999 (trailing zeros kept). False outside
// that range, where sevenDigits gives the digits.
struct SevenDigitInteger {
  bool negative = false;
  uint32_t digits = 0;
  int pointAt = 1;
};
bool sevenDigitInteger(float value, SevenDigitInteger& out);
// The same digits from the float's whole decimal expansion: the reference
// form, slow; sevenDigits takes a quicker exact road for the values that
// food data holds.
DecimalDigits sevenDigitsOfExpansion(float value);

// The value rounded to `digits` significant decimal digits (1 to 7), as near
// as single precision comes: 1234.567 to 4 digits is 1235, .0456 to 2 is .046.
float significantDigits(float value, int digits);

// Rounds to the nearest whole number, a half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float roundHalfEven(float value);

// roundHalfEven as an integer of the system; values beyond -32768 and 32767
// give the nearest of those two (the classic interpreters stopped with an
// overflow there; the system never stores such an integer).
int16_t roundToInteger(float value);

// The whole part (floor: -1.5 -> -2), where a rule says "integer part";
// limited to the integer range as roundToInteger is.
int16_t integerPart(float value);

}  // namespace tov2
