// The reader fuzzer: random, cut-off and mutated bytes in place of a sound
// file of each format, read with the project's reader. Only a read or a
// FormatError may come out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/file_readers.h"

namespace tov2::fuzz {

struct ReaderFuzzResult {
  std::string format;
  long files = 0;  // files tried
  double seconds = 0;
  std::vector<std::string> failures;
  bool passed() const { return failures.empty(); }
};

ReaderFuzzResult fuzzReader(const FileFormat& format, std::uint64_t seed, long files);

}  // namespace tov2::fuzz
