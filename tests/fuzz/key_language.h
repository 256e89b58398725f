// Each program's key language for the key fuzzer: the keys its screens take
// (menu letters, digits, RETURN, short numbers and file names typed as lines,
// arrows, the drive bay), so a seeded run gets deep into a big program instead
// of leaving it at its first prompt. A program without an entry gets the plain
// random source only.
#pragma once

#include <string>
#include <vector>

namespace tov2::fuzz {

struct KeyLanguage {
  std::string letters;             // the letters of its menus and prompts
  std::vector<std::string> lines;  // words it takes as typed lines (file names, codes)
  int percent = 75;                // share of keys from this language, the rest plain random
};

// The language of `program`, or nullptr when it has none.
const KeyLanguage* keyLanguageOf(const std::string& program);

}  // namespace tov2::fuzz
