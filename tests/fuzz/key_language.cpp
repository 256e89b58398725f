/*
 * Holds a fixed table of menu letters and typed lines for four programs, and looks a program up in
 * it by exact name.
 */
#include "tests/fuzz/key_language.h"

#include <map>

namespace tov2::fuzz {

const KeyLanguage* keyLanguageOf(const std::string& program) {
  // Built once and never changed, so returned pointers stay valid. Letters and lines must not be
  // empty, because the fuzzer picks an index up to size minus one.
  static const std::map<std::string, KeyLanguage> languages = {
      {"REPORTS",
       {"YNQCSDAHBL ",
        {"FILE1.DAT", "WEEK1", "JONES.WK", "FILE12.DAT", "FILE41.DAT", "A:FILE2.DAT", "B:FILE1.DAT",
         "DAY", "RDA", "LBS"}}},
      {"STDEDIT", {"YNQADHP", {"U.S.RDA", "DRI", "OWN", "100", "60", "2000"}}},
      {"DBEDIT", {"QRICEYN", {"FIG", "APPLE", "CE", "RI", "99", "150", "1.5"}}},
      {"ANALYSIS",
       {"YNQCSDAHBLMFPX",
        {"FILE1.DAT", "FILE13.DAT", "B:FILE40.DAT", "TOM", "LBS", "KG", "IN", "CM", "DAY", "1.75",
         "150 G"}}},
  };
  auto found = languages.find(program);
  return found == languages.end() ? nullptr : &found->second;
}

}  // namespace tov2::fuzz
