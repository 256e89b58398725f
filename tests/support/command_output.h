// What a shell command writes to its standard output, for tests that read
// files back with outside tools (pdftotext, pdfinfo).
#pragma once

#include <cstdio>
#include <string>

namespace tov2::testing {

inline std::string commandOutput(const std::string& command) {
  std::string text;
  std::FILE* p = ::popen(command.c_str(), "r");
  if (!p) return text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) text.append(buffer, n);
  ::pclose(p);
  return text;
}

}  // namespace tov2::testing
