#include "stdedit/editor_context.h"

#include <algorithm>

#include "common/numbers.h"

namespace tov2::stdedit {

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

// Y and N count by the first character, Q and H only as the whole answer.
Answer answerOf(const std::string& line) {
  if (isLetter(line, 'Q')) return Answer::kQuit;
  if (isLetter(line, 'H')) return Answer::kHelp;
  if (!line.empty() && (line[0] == 'Y' || line[0] == 'y')) return Answer::kYes;
  if (!line.empty() && (line[0] == 'N' || line[0] == 'n')) return Answer::kNo;
  return Answer::kOther;
}

EditorContext::EditorContext(Machine& m, ScreenRoutines& r, const NutrientNames& n)
    : machine(m), routines(r), nutrients(n), groupNames(tov2::groupNames()) {}

int EditorContext::nutrientCount() const {
  return std::min(static_cast<int>(nutrients.size()), kStandardValues);
}

void EditorContext::bar(const std::string& right, int rightCol) {
  Screen& s = screen();
  routines.normalColours();
  s.clear();
  routines.barColours();
  s.print(std::string(79, ' '));
  s.locate(1, 2);
  // A long name is cut at the end of the row rather than run on into row 2.
  s.print(("Editing " + standard.name).substr(0, kCols - 1));
  s.locate(1, rightCol);
  s.print(right);
  routines.normalColours();
  s.locate(2, 1);
}

void EditorContext::editingBar() { bar("< Q to quit >", 60); }

void EditorContext::groupBar(int group) {
  bar(groupNames[group - 1] + " (" + plainNumber(standard.counts[group - 1]) + " Subgroups)", 40);
}

void EditorContext::subgroupBar(int group, int subgroup) {
  bar(groupNames[group - 1] + " (Subgroup " + plainNumber(static_cast<float>(subgroup)) + ")", 40);
}

void EditorContext::helpPage(const std::function<void()>& drawBar,
                             const std::vector<std::string>& texts) {
  drawBar();
  screen().locate(5, 1);
  for (const std::string& text : texts) screen().printLine(text);
  routines.returnWait();
}

void EditorContext::clearRows(int from, int to) {
  for (int r = from; r <= to; ++r) {
    screen().locate(r, 1);
    screen().print(std::string(r == kRows ? kCols - 1 : kCols, ' '));
  }
}

std::string EditorContext::readAfter(int row, int col, const std::string& prompt) {
  Screen& s = screen();
  s.locate(row, col);
  s.print(std::string(static_cast<size_t>(kCols - col), ' '));
  s.locate(row, col);
  s.print(prompt);
  return machine.console.readLine(kCols - s.col());
}

void EditorContext::noticeAndWait(const std::string& message) {
  Screen& s = screen();
  if (s.row() < 5) s.locate(5, 1);
  routines.beep();
  s.printLine(message);
  routines.returnWait();
}

}  // namespace tov2::stdedit
