// Printer output as a test reads it: the lines (CR LF ends), the check of
// them against the lines expected, and a line built from {column, text}
// pieces.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tov2::testing {

inline std::vector<std::string> printedLines(const std::string& output) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = output.find("\r\n"); end != std::string::npos;
       end = output.find("\r\n", from)) {
    lines.push_back(output.substr(from, end - from));
    from = end + 2;
  }
  if (from < output.size()) lines.push_back(output.substr(from));  // an unfinished line
  return lines;
}

// Each printed line against the one expected; a missing line shows as
// "<none>".
inline void expectLines(const std::string& output, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = printedLines(output);
  for (size_t k = 0; k < std::max(lines.size(), expected.size()); ++k) {
    EXPECT_EQ(k < lines.size() ? lines[k] : "<none>", k < expected.size() ? expected[k] : "<none>")
        << "line " << k + 1;
  }
}

}  // namespace tov2::testing
