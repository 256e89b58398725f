/*
 * Draws the fixed parts that programs share on the console's screen grid (title and command bars,
 * menus, boxes, entry fields, notices) and turns key texts into menu and list commands. Drawing
 * only changes the grid; the user sees it when the console next reads a key or pauses. Routines
 * that switch to the bar or highlight colours go back to the normal ones before they return, so
 * later printing relies on that. The two decoders at the end keep no state and work on the key
 * text alone.
 */
#include "terminal/screen_routines.h"

#include <array>

#include "terminal/colour_set.h"
#include "terminal/keys.h"

namespace tov2 {

ScreenRoutines::ScreenRoutines(Console& console, int colourSet, Look look)
    : console_(console), colourSet_(colourSet), look_(std::move(look)) {
  // Other colour sets keep the highlight colours the members start with.
  if (colourSet_ == kColour) {
    highlightFg_ = 14;
    highlightBg_ = 4;
  }
}

void ScreenRoutines::titleBar() {
  Screen& s = screen();
  normalColours();
  s.clear();
  barColours();
  if (look_.band >= 80) {
    // The 80th blank wraps to row 2 and the line end right after it is absorbed, so the cursor
    // stands on row 2, not 3.
    s.printLine(std::string(80, ' '));
  } else {
    s.print(std::string(79, ' '));
  }
  barTexts(look_.tag, look_.title, look_.titleCol);
}

void ScreenRoutines::titleBar(const std::string& tag, const std::string& title, int titleCol) {
  Screen& s = screen();
  normalColours();
  s.clear();
  barColours();
  s.print(std::string(79, ' '));
  // The tag starts in column 2, so 79 characters just reach column 80 and none spill onto row 2.
  barTexts(tag.substr(0, kCols - 1), title, titleCol);
}

void ScreenRoutines::barTexts(const std::string& tag, const std::string& title, int titleCol) {
  Screen& s = screen();
  s.locate(1, 2);
  if (!tag.empty()) s.print(tag);
  if (!title.empty()) {
    s.locate(1, titleCol);
    s.print(title);
  }
  // The title ends with a line end, so printing goes on at row 2.
  s.locate(2, 1);
  normalColours();
}

void ScreenRoutines::commandBar(int row, const std::string& text) {
  Screen& s = screen();
  s.locate(row, 1);
  barColours();
  s.print(std::string(79, ' '));
  s.locate(row, 2);
  s.print(text);
  normalColours();
}

void ScreenRoutines::drawMenuItems(const std::vector<std::string>& items,
                                   const std::vector<int>& rows, int col, int current) {
  for (size_t k = 0; k < items.size() && k < rows.size(); ++k) {
    screen().locate(rows[k], col);
    // `current` counts from 1 and k from 0: with current 2, items[1] is highlighted. With 0 no
    // item is.
    if (static_cast<int>(k) + 1 == current) {
      highlightColours();
    } else {
      normalColours();
    }
    screen().print(items[k]);
  }
  normalColours();
}

// Takes four rows. `row` may be at most 21, because the line end after the last text would scroll
// the screen from row 25.
void ScreenRoutines::menuInstructions(int row) {
  Screen& s = screen();
  s.locate(row, 16);
  s.printLine("Press the SPACE BAR to highlight your selection");
  s.locate(row + 1, 21);
  s.printLine("or press the NUMBER of your selection.");
  s.locate(row + 2, 20);
  s.printLine("Press RETURN to confirm your selection.");
  s.locate(row + 3, 38);
  s.printLine("< H >");
}

void ScreenRoutines::helpScreen(const std::vector<std::string>& lines) {
  titleBar();
  for (const auto& line : lines) screen().printLine(line);
  returnWait();
}

void ScreenRoutines::helpText(int row, const std::vector<std::string>& lines) {
  screen().locate(row, 1);
  for (const auto& line : lines) screen().printLine(line);
  returnWait();
}

void ScreenRoutines::failureNotice(int row, const std::string& message) {
  clearLine(row);
  beep();
  screen().print(message);
  returnWait();
}

void ScreenRoutines::returnWait() {
  Screen& s = screen();
  s.locate(look_.waitRow, look_.waitCol);
  s.print(kReturnPrompt);
  if (look_.waitLineEnd) s.newLine();
  // Any other key is dropped, and so is the "" of a read that ended without one.
  while (console_.readKey() != key::kEnter) {
  }
}

void ScreenRoutines::printAt(int row, int col, const std::string& text) {
  screen().locate(row, col);
  screen().print(text);
}

void ScreenRoutines::printTexts(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) printAt(t.row, t.col, t.text);
}

// The blanks wipe a longer old value; the text itself is not cut to `width`.
void ScreenRoutines::field(int row, int col, int width, const std::string& text) {
  printAt(row, col, std::string(static_cast<size_t>(width), ' '));
  printAt(row, col, text);
}

void ScreenRoutines::fieldLine(int row, int col, int width, const std::string& text) {
  field(row, col, width, text);
  screen().newLine();
}

// Returns the entry of `letters` that matched, not the typed byte. With empty `letters` it would
// never return.
char ScreenRoutines::waitForLetter(const std::string& letters) {
  for (;;) {
    const std::string key = console_.readKey();
    for (char letter : letters) {
      if (isLetter(key, letter)) return letter;
    }
  }
}

void ScreenRoutines::blankRows(int first, int last) {
  normalColours();
  for (int row = first; row <= last; ++row) {
    // Column 80 of row 25 stays: writing it would scroll the screen.
    printAt(row, 1, std::string(row < kRows ? kCols : kCols - 1, ' '));
  }
  screen().locate(first, 1);
}

// Blanks in the colours now set, unlike blankRows, and stops at column 79 so that row 25 does not
// scroll.
void ScreenRoutines::clearLine(int row) {
  Screen& s = screen();
  s.locate(row, 1);
  s.print(std::string(79, ' '));
  s.locate(row, 1);
}

// Width and height measure the inside: box(5, 10, 20, 3) covers rows 5 to 9 and columns 10 to 31.
void ScreenRoutines::box(int row, int col, int width, int height) {
  const std::string rule(static_cast<size_t>(width), '\xCD');
  printAt(row, col, "\xC9" + rule + "\xBB");
  for (int r = row + 1; r <= row + height; ++r) {
    printAt(r, col, "\xBA" + std::string(static_cast<size_t>(width), ' ') + "\xBA");
  }
  printAt(row + height + 1, col, "\xC8" + rule + "\xBC");
}

void ScreenRoutines::completionPause() { console_.pause(kCompletionPause); }

// `row` must be 1 to 25, since cell() does not clamp it as locate() does.
void ScreenRoutines::momentNotice(int row, const std::string& text) {
  Screen& s = screen();
  std::array<Cell, kCols> under;
  for (int c = 1; c <= kCols; ++c) under[static_cast<size_t>(c - 1)] = s.cell(row, c);
  const int cursorRow = s.row(), cursorCol = s.col(), fg = s.fg(), bg = s.bg();
  blankRows(row, row);
  printAt(row, 1, ("** " + text + " **").substr(0, kCols - 1));
  console_.pause(kMomentPause);
  // Cell by cell, because each may have its own colours.
  for (int c = 1; c <= kCols; ++c) {
    const Cell& cell = under[static_cast<size_t>(c - 1)];
    s.locate(row, c);
    s.colour(cell.fg, cell.bg);
    s.print(std::string(1, static_cast<char>(cell.ch)));
  }
  s.colour(fg, bg);
  s.locate(cursorRow, cursorCol);
}

void ScreenRoutines::exitingScreen() {
  normalColours();
  screen().clear();
  screen().print(kExiting);
  completionPause();
}

MenuKey decodeMenuKey(const std::string& key, int itemCount) {
  if (key == " ") return {MenuKey::kNext};
  if (key == key::kEnter) return {MenuKey::kConfirm};
  if (isLetter(key, 'H')) return {MenuKey::kHelp};
  if (isLetter(key, 'Q')) return {MenuKey::kExitItem};
  // With four items "4" gives item 4 and "5" falls through to the empty result. Items past the
  // ninth have no digit.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9' && key[0] - '0' <= itemCount) {
    return {MenuKey::kItem, key[0] - '0'};
  }
  return {};
}

ListKey decodeListKey(const std::string& key) {
  if (key::isExtended(key)) {
    // Without the unsigned step, scan codes above 127 could turn negative.
    int scan = static_cast<unsigned char>(key[1]);
    if (scan == key::kScanUp) return {ListKey::kUp};
    if (scan == key::kScanDown) return {ListKey::kDown};
    return {};
  }
  if (key.size() == 1) return {ListKey::kChar, key[0]};
  return {};
}

}  // namespace tov2
