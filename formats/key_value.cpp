/*
 * Splits a text into numbered key and value lines, keeping lines without "=" so that the caller
 * can decide about them.
 */
#include "formats/key_value.h"

#include <sstream>

#include "terminal/text.h"

namespace tov2 {

std::vector<KeyValueLine> keyValueLines(const std::string& text, Comments comments) {
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream in(text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                            ? text.substr(kByteOrderMark.size())
                            : text);
  std::vector<KeyValueLine> out;
  std::string raw;
  // Skipped lines are counted too, so the number matches the line's place in the text.
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string line =
        trimmed(comments == Comments::kLineEnds ? raw.substr(0, raw.find('#')) : raw);
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) {
      out.push_back({number, false, "", ""});
      continue;
    }
    // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
    out.push_back({number, true, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1))});
  }
  return out;
}

}  // namespace tov2
