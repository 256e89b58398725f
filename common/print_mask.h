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

}  // namespace tov2
