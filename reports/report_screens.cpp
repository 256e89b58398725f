#include "reports/report_screens.h"

#include <string>

#include "common/keys.h"

namespace tov2::reports {

Look reportsLook() {
  Look look;
  look.title = "DIET ANALYSIS SYSTEM";
  look.titleCol = 59;
  return look;
}

void drawBox(Screen& s, int row, int col, int width, int height) {
  const std::string across(static_cast<size_t>(width), '\xCD');
  s.locate(row, col);
  s.print("\xC9" + across + "\xBB");
  for (int r = row + 1; r <= row + height; ++r) {
    s.locate(r, col);
    s.print("\xBA" + std::string(static_cast<size_t>(width), ' ') + "\xBA");
  }
  s.locate(row + height + 1, col);
  s.print("\xC8" + across + "\xBC");
}

void numberPromptBox(Screen& s, int row, int col) {
  drawBox(s, row, col, 36, 2);
  s.locate(row + 1, col + 2);
  s.print("Press the NUMBER of your selection");
  s.locate(row + 2, col + 2);
  s.print("then press RETURN.");
}

void clearRows(Screen& s, int first, int last) {
  for (int r = first; r <= last; ++r) {
    s.locate(r, 1);
    s.print(std::string(80, ' '));
  }
  s.locate(first, 1);
}

void plainReturnWait(Console& console) {
  while (console.waitKey() != key::kEnter) {
  }
}

}  // namespace tov2::reports
