#include "analyte/nutrient_addition.h"
#include "terminal/keys.h"

namespace tov2::analyte {

// Key-by-key entry on one row, always redrawn from column 1. Backspace covers
// the removed position with "." (the dots of the short name template); a text
// of one character is rubbed out with a blank. Extended and other control keys
// are ignored, and so is a key beyond the maximum length.
bool NutrientAddition::lineEditor(int row, int maxLength) {
  Screen& s = screen();
  typed_.clear();
  for (;;) {
    std::string k = m_.console.readKey();
    if (k.size() != 1) continue;  // no key, or an extended key
    const char c = k[0];
    if (c == key::kCtrlQ) return false;
    if (c == key::kBackspace) {
      if (typed_.empty()) continue;
      typed_.pop_back();
      s.locate(row, 1);
      s.print(typed_.empty() ? std::string(" ") : typed_ + ".");
      continue;
    }
    if (c == key::kReturn) {
      s.locate(row, 1);
      s.printLine(typed_);
      return true;
    }
    if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
    if (static_cast<int>(typed_.size()) >= maxLength) continue;
    typed_ += c;
    s.locate(row, 1);
    s.print(typed_);
  }
}

}  // namespace tov2::analyte
