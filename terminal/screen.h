// The 25 x 80 text screen as a grid of cells. Programs print CP437 bytes into
// it with DOS text-mode behaviour; a terminal backend draws it, tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tov2 {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();

  // Blanks every cell in the current colours; cursor to row 1, column 1.
  void clear();
  // Rows and columns count from 1; values outside the screen are clamped.
  void locate(int row, int col);
  void colour(int fg, int bg);
  // Prints bytes at the cursor. A character written in column 80 moves the
  // cursor to column 1 of the next row; leaving row 25 scrolls the screen up.
  // Byte 7 rings the bell instead of taking a cell.
  void print(const std::string& text);
  // Line end: column 1 of the next row (scrolling below row 25). A line end
  // that directly follows a wrap from column 80 is absorbed, as DOS does.
  void newLine();
  void printLine(const std::string& text) {
    print(text);
    newLine();
  }

  int row() const { return row_; }
  int col() const { return col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The 80 characters of a row, as bytes.
  std::string rowText(int row) const;
  // Characters of a row from col, count of them.
  std::string text(int row, int col, int count) const;
  // Bells rung since the screen was made; a backend compares it to beep.
  unsigned bells() const { return bells_; }
  // Grows whenever a cell, cursor or colour changes; lets a backend skip
  // redrawing an unchanged screen.
  unsigned long version() const { return version_; }

 private:
  void scrollUp();
  void advance();

  std::array<std::array<Cell, kCols>, kRows> cells_;
  int row_ = 1;
  int col_ = 1;
  uint8_t fg_ = 7;
  uint8_t bg_ = 0;
  bool justWrapped_ = false;
  unsigned bells_ = 0;
  unsigned long version_ = 0;
};

}  // namespace tov2
