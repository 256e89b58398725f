// The screen routines every program of the system repeats: title bar, command
// bar, highlight menu, cursor-list keys, help screen, RETURN wait, the wait
// for one of some letters, beep, printing at a place, static screens as
// placed texts, fields, blank rows, the double-line box and the "< EXITING >"
// screen (the text tests are in terminal/text.h). Each program passes its own entries (its Look)
// and the colour set it found in the shared block.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "terminal/console.h"
#include "terminal/text.h"

namespace tov2 {

inline const std::string kProductTag = "TOV2 Version 4.0";
inline const std::string kReturnPrompt = "< Press RETURN to continue >";
inline const std::string kExiting = "< EXITING >";
// The pause of a completion message: about a second.
inline constexpr int kCompletionPause = 1000;

// A text of a static screen at its place.
struct PlacedText {
  int row;
  int col;
  const char* text;
};

// A program's entries in the tables of the screen conventions.
struct Look {
  int band = 79;                  // title band: 79 blanks, or 80 with a line end
  std::string tag = kProductTag;  // text at column 2 of row 1
  std::string title;              // program title, none when empty
  int titleCol = 0;
  int waitRow = 24;  // where "< Press RETURN to continue >" stands
  int waitCol = 1;
  bool waitLineEnd = false;
};

class ScreenRoutines {
 public:
  ScreenRoutines(Console& console, int colourSet, Look look);

  void normalColours() { screen().colour(7, 0); }
  void barColours() { screen().colour(0, colourSet_); }
  void highlightColours() { screen().colour(highlightFg_, highlightBg_); }
  int highlightFg() const { return highlightFg_; }
  int highlightBg() const { return highlightBg_; }

  // Clears the screen and draws row 1; printing continues on row 2.
  void titleBar();
  // The same with a screen's own texts: a band of 79 blanks, `tag` from
  // column 2 (cut at the end of the row), `title` from `titleCol`.
  void titleBar(const std::string& tag, const std::string& title, int titleCol);
  // A band of 79 blanks on `row` with the command text from column 2.
  void commandBar(int row, const std::string& text);
  // Prints item k of `items` at (rows[k], col), the current one (from 1)
  // in the highlight colours.
  void drawMenuItems(const std::vector<std::string>& items, const std::vector<int>& rows, int col,
                     int current);
  // The instructions of a highlight menu (SPACE BAR, NUMBER, RETURN) and the
  // help marker, one per row from `row` on, centred as the master menu has them.
  void menuInstructions(int row);
  // Title bar, the lines (each printed with a line end; "" is an empty
  // line), then the RETURN wait.
  void helpScreen(const std::vector<std::string>& lines);
  // The lines of a help screen from `row`, column 1, each with a line end,
  // then the RETURN wait; for help screens below a bar of the program's own.
  void helpText(int row, const std::vector<std::string>& lines);
  // A failure message on `row` (cleared first) after a beep, confirmed with
  // the RETURN wait.
  void failureNotice(int row, const std::string& message);
  // "< Press RETURN to continue >" at the program's place; waits for RETURN.
  void returnWait();
  // Bell, printed on the line of the message that follows.
  void beep() { screen().print("\a"); }

  // The text at (row, col), without a line end.
  void printAt(int row, int col, const std::string& text);
  // Each text of a static screen at its place.
  void printTexts(std::span<const PlacedText> texts);
  // A field of `width` columns from (row, col) blanked, then `text` written
  // from its start: nothing of what stood there before shows beside it.
  void field(int row, int col, int width, const std::string& text);
  // The same, then a line end: what is printed next starts on the row below.
  void fieldLine(int row, int col, int width, const std::string& text);
  // Waits for a key that is one of `letters` (upper case; either case
  // counts) and returns it in upper case; every other key is ignored.
  char waitForLetter(const std::string& letters);
  // Rows `first` to `last` blanked in normal colours; the cursor is left at
  // column 1 of `first`.
  void blankRows(int first, int last);
  // Columns 1 to 79 of `row` blanked in the colours in use, the cursor left
  // at its start: a prompt or message written there hides the one before.
  void clearLine(int row);
  // A box of the double-line characters: top row `row`, left column `col`,
  // `width` x `height` blanks inside (the frame takes one more row and
  // column on every side).
  void box(int row, int col, int width, int height);
  // Holds a message that ends a piece of work (one the user does not have to
  // confirm) on the screen for about a second, so it is read before the next
  // program draws its screen.
  void completionPause();
  // "** text **" on `row` for a moment (a pause of kMomentPause), then the
  // row, the cursor and the colours as they were: a word on where something
  // went that leaves the screen under it untouched.
  void momentNotice(int row, const std::string& text);
  static constexpr int kMomentPause = 1500;
  // "< EXITING >" on a cleared screen, held by the completion pause: the last
  // screen of a program before the next one starts.
  void exitingScreen();

  Screen& screen() { return console_.screen(); }
  Console& console() { return console_; }
  const Look& look() const { return look_; }

 private:
  // Row 1's texts over its band, then normal colours at row 2.
  void barTexts(const std::string& tag, const std::string& title, int titleCol);

  Console& console_;
  int colourSet_;
  Look look_;
  int highlightFg_ = 0;
  int highlightBg_ = 7;
};

// A key of a highlight menu (SPACE, RETURN, H, Q, a digit of a valid item).
struct MenuKey {
  enum Kind { kNone, kNext, kConfirm, kHelp, kExitItem, kItem } kind = kNone;
  int item = 0;  // for kItem
};
MenuKey decodeMenuKey(const std::string& key, int itemCount);

// A key of a cursor list: the up and down arrows, one ordinary character, or
// nothing of interest (no key, another extended key).
struct ListKey {
  enum Kind { kNone, kUp, kDown, kChar } kind = kNone;
  char ch = 0;
};
ListKey decodeListKey(const std::string& key);

}  // namespace tov2
