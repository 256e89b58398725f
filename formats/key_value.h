// The "key = value" text of the settings and the diet records: one line a
// key and its value, blanks around both dropped, blank lines and comments
// ("#") skipped, a UTF-8 byte-order mark at the start ignored.
#pragma once

#include <string>
#include <vector>

namespace tov2 {

struct KeyValueLine {
  int number = 0;      // from 1
  bool isPair = true;  // false: a line with no "=" (key and value are empty)
  std::string key;
  std::string value;
};

enum class Comments {
  kWholeLines,  // only a line starting with "#" is a comment ("#" may stand in a value)
  kLineEnds,    // "#" anywhere starts a comment to the end of the line
};

// Every line that is neither blank nor a comment, in order.
std::vector<KeyValueLine> keyValueLines(const std::string& text, Comments comments);

}  // namespace tov2
