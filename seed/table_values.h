// Numbers in the project's readable data tables (the standards tables, the
// compact food file): decimal text, "-" for no value (-1).
#pragma once

#include <string>

namespace tov2 {

// The value of a word. Throws FormatError naming `where` for a word that is
// neither "-" nor a decimal number.
float tableValue(const std::string& word, const std::string& where);

// The word of a value: "-" for a negative value (no value), else the
// shortest decimal text that reads back as the same float.
std::string tableWord(float value);

}  // namespace tov2
