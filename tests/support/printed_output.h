// Printer output as a test reads it: the lines (CR LF ends), and a line
// built from {column, text} pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tov2::testing {

inline std::vector<std::string> printedLines(const std::string& output) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = output.find("\r\n"); end != std::string::npos; end = output.find("\r\n", from)) {
    lines.push_back(output.substr(from, end - from));
    from = end + 2;
  }
  if (from < output.size()) lines.push_back(output.substr(from));
  return lines;
}

// columns({{1, "NAME"}, {16, "(G)"}}): each text from its column (from 1).
inline std::string columns(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string line;
  for (const auto& [col, text] : pieces) {
    line.resize(static_cast<size_t>(col - 1), ' ');
    line += text;
  }
  return line;
}

}  // namespace tov2::testing
