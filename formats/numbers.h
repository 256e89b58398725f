// Number forms of the system: reading a number from typed text, the plain
// number form every unmasked number is printed and written in, the print
// masks, and the roundings, all on one rounding to 7 significant digits.
// All arithmetic of the system is single precision.
#pragma once

#include <cstddef>
#include <cstdint>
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
// away from zero: |value| = digits x 10^(pointAt - 7), digits from 1000000
// to 9999999 (trailing zeros kept); zero and NaN give digits 0. Exact for
// every float (123456.25 gives 1234563, 1e-45 its own 7 digits); an
// infinity counts as the largest float of its sign. The one base of the
// plain number form and of the print masks.
struct SevenDigits {
  bool negative = false;
  uint32_t digits = 0;
  int pointAt = 1;
};
SevenDigits sevenDigits(float value);

// Print masks: a number printed into a field described by a mask such as
// "###.##", "####_%" or " ##.###  ".
//
//   "#"  a digit place; leading zeros print as blanks, except the one 0 before
//        the point of a number below 1 when a place is free ("  0.40");
//   "."  the decimal point, when it stands in or just after the digit places
//        (a mask may start with it: ".##");
//   "_"  prints the character after it as it is ("_%" prints "%");
// every other character prints as it is. A mask holds one number field; the
// first "#" (or "." before a "#") starts it.
//
// The number is rounded in its last place, a half away from zero, working on
// its 7 significant digits (what the plain number form shows), so 9.9999 in
// "#######.###" prints "     10.000". A minus sign takes a digit place in
// front of the first digit. A rounded value of 0 prints without a sign.
//
// A number too wide for its field prints as the classic mask printers did:
// "%" and then the whole number with the mask's decimals, the field growing
// to hold it ("##" with 123 prints "%123", "#.##" with -12.5 prints "%-12.50").
std::string maskedNumber(std::string_view mask, float value);

// A mask taken apart once: a printout that prints thousands of values by the
// same mask keeps one and appends each value's text to a buffer it reuses,
// instead of reading the mask and making a string for every value.
class PrintMask {
 public:
  explicit PrintMask(std::string_view mask);
  // Appends maskedNumber(mask, value) to `out`.
  void append(std::string& out, float value) const;
  // The same text for a usual value of a field that has its room: exactly
  // width() characters at `at`, where kRoom characters may be written. False,
  // writing nothing, for any other value or field (append() takes it).
  static constexpr size_t kRoom = 32;
  bool put(char* at, float value) const;
  size_t width() const { return width_; }

 private:
  // The rounded magnitude of a usual value, in units of the field's last
  // place; false for the values that take the general road.
  bool rounded(float value, uint32_t& n) const;
  // The field for a magnitude of `whole` (no leading zeros, possibly empty)
  // and `fraction` (exactly the field's decimals) between the literals.
  void appendText(std::string& out, bool negative, std::string_view whole,
                  std::string_view fraction) const;

  std::string before_, after_;  // the literal text around the field
  bool field_ = false;          // without a field, before_ is the whole text
  int places_ = 0;              // digit places before the point
  bool point_ = false;
  int decimals_ = 0;  // digit places after the point
  // The text of a usual value before its digits are filled in: the literals,
  // blanks and the point, `width_` characters (0: the field takes the
  // general road always).
  char layout_[kRoom] = {};
  uint8_t width_ = 0;
  double scale_ = 1.0;  // 10^decimals_
};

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
