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
#pragma once

#include <string>
#include <string_view>

namespace tov2 {

std::string maskedNumber(std::string_view mask, float value);

// A mask taken apart once: a printout that prints thousands of values by the
// same mask keeps one and appends each value's text to a buffer it reuses,
// instead of reading the mask and making a string for every value.
class PrintMask {
 public:
  explicit PrintMask(std::string_view mask);
  // Appends maskedNumber(mask, value) to `out`.
  void append(std::string& out, float value) const;

 private:
  // The field's text for the rounded magnitude (`whole` without leading
  // zeros, `fraction` of exactly the field's decimals) between the literals.
  void appendText(std::string& out, bool negative, std::string_view whole,
                  std::string_view fraction) const;

  std::string before_, after_;  // the literal text around the field
  bool field_ = false;          // without a field, before_ is the whole text
  int places_ = 0;              // digit places before the point
  bool point_ = false;
  int decimals_ = 0;            // digit places after the point
};

}  // namespace tov2
