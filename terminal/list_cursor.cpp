/*
 * Keeps a list cursor within its page; move relies on the line count that fitPage set last.
 */
#include "terminal/list_cursor.h"

#include <algorithm>

namespace tov2 {

void ListCursor::fitPage(int entries) { pageLines = std::min(20, entries - pageOffset); }

void ListCursor::mark(Screen& screen) const {
  screen.locate(cursorLine + 2, 1);
  screen.print("\xB0");
  screen.locate(cursorLine + 2, 1);
}

void ListCursor::move(Screen& screen, int step) {
  screen.locate(cursorLine + 2, 1);
  screen.print(" ");
  // An empty page still gives clamp a valid range, 1 to 1.
  cursorLine = std::clamp(cursorLine + step, 1, std::max(pageLines, 1));
}

}  // namespace tov2
