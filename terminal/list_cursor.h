// The cursor of the lists shown in pages of 20 (the found foods, the
// correction screen, a category being edited): list line k stands on screen
// row k + 2 and shows entry k + page offset; the cursor line carries the mark
// (character 176) in column 1.
#pragma once

#include "terminal/screen.h"

namespace tov2 {

struct ListCursor {
  int pageOffset = 0;  // 0, 20, 40, ...
  int cursorLine = 1;  // 1 to 20
  int pageLines = 0;   // lines on the current page

  // The entry (from 1) on the cursor line.
  int entry() const { return cursorLine + pageOffset; }
  // Lines on the page that starts at the page offset, for `entries` entries.
  void fitPage(int entries);
  // The mark on the cursor line; the cursor is left at column 1 of it.
  void mark(Screen& screen) const;
  // Blanks the mark and moves one line up or down within the page: it stops
  // at the first and the last line and never turns the page.
  void move(Screen& screen, int step);
};

}  // namespace tov2
