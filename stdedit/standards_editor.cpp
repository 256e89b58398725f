#include "stdedit/standards_editor.h"

#include "common/disk_error.h"
#include "common/format_error.h"
#include "common/numbers.h"

namespace tov2::stdedit {
namespace {

Look editorLook() {
  Look look;
  look.band = 79;
  look.title = "Dietary Standards Editor";
  look.titleCol = 55;
  look.waitRow = 23;
  look.waitCol = 1;
  look.waitLineEnd = true;
  return look;
}

}  // namespace

StandardsEditor::StandardsEditor(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet, editorLook()) {}

std::string StandardsEditor::run() {
  if (!readNutrientList()) {
    exitProgram();
    return "UTILMENU";
  }
  groupNames_ = groupNames();
  proteinNames_ = {"Low", "High"};
  Stage stage = Stage::kStandardsMenu;
  while (stage != Stage::kExit) {
    switch (stage) {
      case Stage::kStandardsMenu: stage = standardsMenu(); break;
      case Stage::kNaming: stage = namingUserStandard(); break;
      case Stage::kProteinMenu: stage = proteinMenu(); break;
      case Stage::kSubgroupCounts: stage = subgroupCounts(); break;
      case Stage::kGroupMenu: stage = groupMenu(); break;
      case Stage::kSubgroupSelection: stage = subgroupSelection(); break;
      case Stage::kPrintMenu: stage = printMenu(); break;
      case Stage::kExit: break;
    }
  }
  exitProgram();
  return "UTILMENU";
}

// Without the nutrient list there is nothing to edit: the user is told why
// and the editor goes back to the utility menu.
bool StandardsEditor::readNutrientList() {
  std::string message;
  try {
    nutrients_ = readNutrients(m_.drives);
    return true;
  } catch (const DiskError& e) {
    message = e.kind() == DiskErrorKind::kFileNotFound
                  ? "** NUTRIENT FILE NOT FOUND ON THIS DISK **"
                  : diskErrorMessage(e.kind(), kNutrientFile);
  } catch (const FormatError& e) {
    message = e.message();
  }
  routines_.titleBar();
  noticeAndWait(message);
  return false;
}

void StandardsEditor::exitProgram() { routines_.exitingScreen(); }

// --- bars -----------------------------------------------------------------

void StandardsEditor::bar(const std::string& right, int rightCol) {
  Screen& s = screen();
  routines_.normalColours();
  s.clear();
  routines_.barColours();
  s.print(std::string(79, ' '));
  s.locate(1, 2);
  // A long name is cut at the end of the row rather than run on into row 2.
  s.print(("Editing " + standardName_).substr(0, kCols - 1));
  s.locate(1, rightCol);
  s.print(right);
  routines_.normalColours();
  s.locate(2, 1);
}

void StandardsEditor::editingBar() { bar("< Q to quit >", 60); }

void StandardsEditor::groupBar() {
  bar(groupNames_[group_ - 1] + " (" + plainNumber(counts_[group_ - 1]) + " Subgroups)", 40);
}

void StandardsEditor::subgroupBar() {
  bar(groupNames_[group_ - 1] + " (Subgroup " + plainNumber(static_cast<float>(subgroup_)) + ")",
      40);
}

// --- shared pieces of the screens -----------------------------------------

void StandardsEditor::helpPage(void (StandardsEditor::*drawBar)(),
                               const std::vector<std::string>& texts) {
  (this->*drawBar)();
  screen().locate(5, 1);
  for (const std::string& text : texts) screen().printLine(text);
  routines_.returnWait();
}

void StandardsEditor::clearRows(int from, int to) {
  for (int r = from; r <= to; ++r) {
    screen().locate(r, 1);
    screen().print(std::string(r == kRows ? kCols - 1 : kCols, ' '));
  }
}

// A typed answer after `prompt` at (row, col); the rest of the row is
// cleared first so that an earlier answer does not show through.
std::string StandardsEditor::readAfter(int row, int col, const std::string& prompt) {
  Screen& s = screen();
  s.locate(row, col);
  s.print(std::string(static_cast<size_t>(kCols - col), ' '));
  s.locate(row, col);
  s.print(prompt);
  return m_.console.readLine(kCols - s.col());
}

bool StandardsEditor::isWhole(const std::string& line, char letter) {
  return isLetter(line, letter);
}

// Y and N count by the first character, Q and H only as the whole answer.
StandardsEditor::Answer StandardsEditor::answerOf(const std::string& line) {
  if (isWhole(line, 'Q')) return Answer::kQuit;
  if (isWhole(line, 'H')) return Answer::kHelp;
  if (!line.empty() && (line[0] == 'Y' || line[0] == 'y')) return Answer::kYes;
  if (!line.empty() && (line[0] == 'N' || line[0] == 'n')) return Answer::kNo;
  return Answer::kOther;
}

// A message of a failure on row 5 (or where the cursor stands), with a beep,
// and the RETURN wait.
void StandardsEditor::noticeAndWait(const std::string& message) {
  Screen& s = screen();
  if (s.row() < 5) s.locate(5, 1);
  routines_.beep();
  s.printLine(message);
  routines_.returnWait();
}

}  // namespace tov2::stdedit
