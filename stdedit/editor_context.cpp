/*
 * Gives the standards editor its shared screen parts: title bars, help pages, prompts, notices and
 * the sorting of typed answers. The bars read the name and subgroup counts of the standard held in
 * the context, so that has to be filled in before one is drawn.
 */
#include "stdedit/editor_context.h"

#include <algorithm>

#include "formats/numbers.h"
#include "system/program_looks.h"

namespace tov2::stdedit {

Look editorLook() { return programLook(ProgramLook::kStandardsEditor); }

// Y and N count by the first character, Q and H only as the whole answer.
Answer answerOf(const std::string& line) {
  if (isLetter(line, 'Q')) return Answer::kQuit;
  if (isLetter(line, 'H')) return Answer::kHelp;
  if (!line.empty() && (line[0] == 'Y' || line[0] == 'y')) return Answer::kYes;
  if (!line.empty() && (line[0] == 'N' || line[0] == 'n')) return Answer::kNo;
  // An empty line ends up here, as does QUIT typed in full.
  return Answer::kOther;
}

EditorContext::EditorContext(Machine& m, ScreenRoutines& r, const NutrientNames& n)
    : machine(m), routines(r), nutrients(n), groupNames(tov2::groupNames()) {}

int EditorContext::nutrientCount() const {
  return std::min(static_cast<int>(nutrients.size()), kMaxNutrients);
}

// A long name is cut at the end of the row rather than run on into row 2.
void EditorContext::bar(const std::string& right, int rightCol) {
  routines.titleBar("Editing " + standard.name, right, rightCol);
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
    // The bottom row is blanked one cell short, so the screen's last cell is not printed to.
    screen().print(std::string(r == kRows ? kCols - 1 : kCols, ' '));
  }
}

std::string EditorContext::readAfter(int row, int col, const std::string& prompt) {
  routines.field(row, col, kCols - col, prompt);
  // The prompt has to be drawn first, as the room for the answer is measured from the cursor it
  // leaves: at column 30 of 80, up to 50 characters.
  return machine.console.readLine(kCols - screen().col());
}

void EditorContext::noticeAndWait(const std::string& message) {
  Screen& s = screen();
  // A message does not start in rows 1 to 4; lower down it goes where the cursor stands.
  if (s.row() < 5) s.locate(5, 1);
  routines.beep();
  s.printLine(message);
  routines.returnWait();
}

}  // namespace tov2::stdedit
