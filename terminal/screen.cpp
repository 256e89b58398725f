/*
 * Models the text screen as a grid with a cursor: print stores each byte and advance moves on,
 * wrapping after column 80 and scrolling below row 25. A wrap sets a flag that newLine uses up, so
 * a full row followed by a line end moves down once; locate and clear drop the flag.
 */
#include "terminal/screen.h"

#include <algorithm>

namespace tov2 {

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& r : cells_) r.fill(Cell{' ', fg_, bg_});
  row_ = col_ = 1;
  justWrapped_ = false;
  ++version_;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  justWrapped_ = false;
  ++version_;
}

void Screen::colour(int fg, int bg) {
  fg_ = static_cast<uint8_t>(fg & 15);
  bg_ = static_cast<uint8_t>(bg & 15);
}

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  // The new bottom row is 7 on 0, whatever colours are set.
  cells_[kRows - 1].fill(Cell{' ', 7, 0});
}

void Screen::advance() {
  if (col_ < kCols) {
    ++col_;
    justWrapped_ = false;
    return;
  }
  col_ = 1;
  if (row_ < kRows) {
    ++row_;
  } else {
    scrollUp();
  }
  justWrapped_ = true;
}

void Screen::print(const std::string& text) {
  for (char c : text) {
    if (c == '\a') {
      ++bells_;
      continue;
    }
    cells_[row_ - 1][col_ - 1] = Cell{static_cast<uint8_t>(c), fg_, bg_};
    advance();
  }
  ++version_;
}

void Screen::newLine() {
  if (justWrapped_) {
    justWrapped_ = false;
    return;
  }
  col_ = 1;
  if (row_ < kRows) {
    ++row_;
  } else {
    scrollUp();
  }
  ++version_;
}

std::string Screen::rowText(int row) const { return text(row, 1, kCols); }

std::string Screen::text(int row, int col, int count) const {
  std::string out;
  if (row < 1 || row > kRows) return out;
  // Columns outside 1 to 80 are skipped, so the result can be shorter than count: col 79 with
  // count 5 gives 2 characters.
  for (int c = col; c < col + count && c <= kCols; ++c) {
    if (c >= 1) out += static_cast<char>(cells_[row - 1][c - 1].ch);
  }
  return out;
}

}  // namespace tov2
