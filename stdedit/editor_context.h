// What the screens of the standards editor share: the machine and its screen
// routines, the nutrient list, the names of the groups, the standard being
// edited, and the pieces every screen draws (the editing bars, help pages,
// typed answers after a prompt, failure notices).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/nutrients.h"
#include "rda/standards.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::stdedit {

// The screens the editor moves between; each screen returns the one to show
// next.
enum class Stage {
  kStandardsMenu,
  kNaming,
  kProteinMenu,
  kSubgroupCounts,
  kGroupMenu,
  kSubgroupSelection,
  kPrintMenu,
  kExit,
};

// How the editing of one subgroup or protein set ended: stored, given up, or
// to be typed again.
enum class Edit { kStored, kDropped, kReenter };

// An answer to a Y/N/Q/H prompt: Y and N by the first character, Q and H only
// as the whole answer.
enum class Answer { kYes, kNo, kQuit, kHelp, kOther };
Answer answerOf(const std::string& line);

// How the pregnancy and lactating subgroups give their values.
enum ValueKind : int16_t { kAdjustmentValues = 0, kDirectValueKind = 1 };

// The standard being edited: its file is named by its number; the counts and
// value kinds live in memory until a subgroup is stored.
struct EditedStandard {
  int16_t number = 0;
  std::string name;
  std::array<int16_t, kStandardGroups> counts{};
  std::array<int16_t, 2> valueKinds{};  // pregnancy, lactating
};

// The values of one subgroup or protein set, nutrients 1 to 32.
using StandardValueSet = std::array<float, kMaxNutrients>;

// The editor's entries in the screen conventions.
Look editorLook();

class EditorContext {
 public:
  EditorContext(Machine& machine, ScreenRoutines& routines, const NutrientNames& nutrients);

  Machine& machine;
  ScreenRoutines& routines;
  const NutrientNames& nutrients;
  const std::array<std::string, kStandardGroups> groupNames;
  const std::array<std::string, 2> proteinNames = {"Low", "High"};
  EditedStandard standard;

  Screen& screen() { return machine.console.screen(); }
  // The nutrients a standard holds values of: the list's, at most 32.
  int nutrientCount() const;

  // Row 1 of an editing screen: "Editing" and the standard's name, `right`
  // from `rightCol`.
  void bar(const std::string& right, int rightCol);
  void editingBar();
  void groupBar(int group);
  void subgroupBar(int group, int subgroup);
  // A help page below a bar: the texts from row 5, then the RETURN wait.
  void helpPage(const std::function<void()>& drawBar, const std::vector<std::string>& texts);
  // Rows `from` to `to` blanked (column 80 of row 25 stays).
  void clearRows(int from, int to);
  // A typed answer after `prompt` at (row, col); the rest of the row is
  // cleared first so that an earlier answer does not show through.
  std::string readAfter(int row, int col, const std::string& prompt);
  // A failure message on row 5 (or where the cursor stands), with a beep,
  // and the RETURN wait.
  void noticeAndWait(const std::string& message);
};

}  // namespace tov2::stdedit
