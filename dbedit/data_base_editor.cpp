#include "dbedit/data_base_editor.h"

#include <algorithm>

#include "common/disk_error.h"
#include "common/format_error.h"
#include "common/keys.h"

namespace tov2::dbedit {
namespace {

Look editorLook() {
  Look look;
  look.band = 79;
  look.tag = "TOV2 Data Base File Editor";
  look.waitRow = 24;
  look.waitCol = 25;
  look.waitLineEnd = false;
  return look;
}

// The title of the option being carried out, at column 50 of the bar.
const char* optionTitle(int option) {
  switch (option) {
    case 1: return "< ADD FOOD DATA >";
    case 2: return "< ALTER/EXAMINE FOOD DATA >";
    case 3: return "< PRINT OUT FOOD DATA >";
    case 4: return "< ADD FROM ANALYSIS DATA >";
    default: return "";
  }
}

constexpr float kReturnFromFoodNameUpdate = -59.0f;

}  // namespace

DataBaseEditor::DataBaseEditor(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet, editorLook()),
      disks_(routines_, machine.drives) {}

std::string DataBaseEditor::run() {
  if (!startUp()) {
    routines_.exitingScreen();
    return "START";
  }
  return editingOptions();
}

// The pending-name list starts empty unless the food name update sent the
// editor back; then it stays as it arrived. Without SANDD or NUTRIENT the
// editor cannot place or show a food: the user is told and it goes back to
// the master menu.
bool DataBaseEditor::startUp() {
  FoodNameHandOver& names = m_.shared.names;
  if (m_.shared.modeCode != kReturnFromFoodNameUpdate || !names.pendingNames.dimensioned()) {
    names.dimension();
    names.pendingCount = 0;
  }
  std::string problem;
  try {
    prefixes_ = readDriveFile(m_.drives);
    nutrients_ = readNutrients(m_.drives);
    return true;
  } catch (const DiskError& e) {
    if (e.kind() == DiskErrorKind::kFileNotFound) {
      problem = "** " + e.file() + " FILE NOT FOUND ON THE PROGRAM DISK **";
    } else {
      problem = diskErrorMessage(e.kind(), e.file() + " NOT READ");
    }
  } catch (const FormatError& e) {
    problem = e.message();
  }
  routines_.titleBar();
  reportFailure(problem);
  return false;
}

void DataBaseEditor::titleBar() {
  routines_.titleBar();
  const std::string title = optionTitle(option_);
  if (title.empty()) return;
  routines_.barColours();
  routines_.printAt(1, 50, title);
  routines_.normalColours();
  screen().locate(2, 1);
}

// A message at column 1 of `row`, the bell after it.
void DataBaseEditor::message(int row, const std::string& text) {
  routines_.printAt(row, 1, text);
  routines_.beep();
}

// A line typed at (row, col), kept short enough not to run into the next row.
// The old value stays in view until typing starts; then the field is blanked
// from `fieldFrom` (the sign place of a number), so no character of the old
// value stands beside what is typed.
std::string DataBaseEditor::readEntry(int row, int col, int maxLength, int fieldFrom) {
  Screen& s = screen();
  s.locate(row, col);
  if (fieldFrom == 0) fieldFrom = col;
  const int fieldTo = std::min(col + maxLength - 1, 79);
  return m_.console.readLine(maxLength, [&] {
    s.locate(row, fieldFrom);
    s.print(std::string(static_cast<size_t>(fieldTo - fieldFrom + 1), ' '));
    s.locate(row, col);
  });
}

// Q or q, blanks around it allowed.
bool DataBaseEditor::isQuit(const std::string& entry) {
  auto first = entry.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  auto last = entry.find_last_not_of(' ');
  return last == first && (entry[first] == 'Q' || entry[first] == 'q');
}

// Reads keys until RETURN (true) or Q (false); every other key is ignored.
bool DataBaseEditor::waitForReturnOrQuit() {
  for (;;) {
    std::string k = m_.console.readKey();
    if (k == key::kEnter) return true;
    if (isLetter(k, 'Q')) return false;
  }
}

// A failure on row 5 under the title bar already drawn, with the bell and
// the RETURN wait.
void DataBaseEditor::reportFailure(const std::string& text) {
  screen().locate(5, 1);
  routines_.beep();
  screen().print(text);
  routines_.returnWait();
}

}  // namespace tov2::dbedit
