// Number forms of the system: reading a number from typed text.
#pragma once

#include <string>

namespace tov2 {

// The numeric value of a text as the line entry reads it: leading blanks
// skipped, an optional sign, digits with an optional decimal point and
// exponent; reading stops at the first character that does not fit. A text
// with no number in front has the value 0.
float numericValue(const std::string& text);

}  // namespace tov2
