/*
 * Converts between table words and floats, with "-" standing for no value in both directions.
 */
#include "seed/table_values.h"

#include <charconv>

#include "formats/format_error.h"

namespace tov2 {

float tableValue(const std::string& word, const std::string& where) {
  if (word == "-") return -1.0f;
  float value = 0.0f;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "50x" is refused although 50 was read.
  if (ec != std::errc() || end != word.data() + word.size()) {
    throw FormatError(where, "NOT A NUMBER: " + word);
  }
  return value;
}

std::string tableWord(float value) {
  if (value < 0.0f) return "-";
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;
  return std::string(buf, end);
}

}  // namespace tov2
