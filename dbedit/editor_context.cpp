/*
 * Draws the title bar and messages and reads entries and keys for the option screens, through the
 * console and screen routines given to the constructor. The context keeps references to both, so
 * they must outlive it. titleBar() looks up the title by the current option, so a caller sets
 * option before drawing.
 */
#include "dbedit/editor_context.h"

#include <algorithm>

#include "system/program_looks.h"
#include "terminal/keys.h"

namespace tov2::dbedit {
namespace {

// The title of the option being carried out, at column 50 of the bar.
const char* optionTitle(int option) {
  // Options 0, 5 and 6 have no title; titleBar() then returns with the plain bar.
  switch (option) {
    case 1: return "< ADD FOOD DATA >";
    case 2: return "< ALTER/EXAMINE FOOD DATA >";
    case 3: return "< PRINT OUT FOOD DATA >";
    case 4: return "< ADD FROM ANALYSIS DATA >";
    default: return "";
  }
}

}  // namespace

Look editorLook() { return programLook(ProgramLook::kDataBaseEditor); }

// The first and last nonblank must be the same character: " q " quits, but "Quiche" and a blank
// entry do not.
bool isQuit(const std::string& entry) {
  auto first = entry.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  auto last = entry.find_last_not_of(' ');
  return last == first && (entry[first] == 'Q' || entry[first] == 'q');
}

EditorContext::EditorContext(Machine& m, ScreenRoutines& r)
    : machine(m), routines(r), disks(r, m.drives) {}

void EditorContext::titleBar() {
  routines.titleBar();
  const std::string title = optionTitle(option);
  if (title.empty()) return;
  routines.barColours();
  routines.printAt(1, 50, title);
  routines.normalColours();
  screen().locate(2, 1);
}

void EditorContext::message(int row, const std::string& text) {
  routines.printAt(row, 1, text);
  routines.beep();
}

std::string EditorContext::readEntry(int row, int col, int maxLength, int fieldFrom) {
  Screen& s = screen();
  s.locate(row, col);
  if (fieldFrom == 0) fieldFrom = col;
  // Blanking stops at column 79 at the latest: 17 characters from column 63 just reach it, while
  // column 23 with fieldFrom 22 blanks columns 22 to 39.
  const int fieldTo = std::min(col + maxLength - 1, 79);
  return machine.console.readLine(maxLength, [&] {
    s.locate(row, fieldFrom);
    s.print(std::string(static_cast<size_t>(fieldTo - fieldFrom + 1), ' '));
    s.locate(row, col);
  });
}

bool EditorContext::waitForReturnOrQuit() {
  for (;;) {
    std::string k = machine.console.readKey();
    if (k == key::kEnter) return true;
    if (isLetter(k, 'Q')) return false;
  }
}

void EditorContext::reportFailure(const std::string& text) {
  screen().locate(5, 1);
  routines.beep();
  screen().print(text);
  routines.returnWait();
}

}  // namespace tov2::dbedit
