// The group menu, the choice of a subgroup and its maximum age: the way from
// the subgroup counts to the value entry of one subgroup.
#include "common/numbers.h"
#include "stdedit/help_texts.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {

void StandardsEditor::drawGroupMenu() {
  Screen& s = screen();
  editingBar();
  s.locate(3, 16);
  s.print("Group          # of Subgroups");
  for (int g = 1; g <= kStandardGroups; ++g) {
    s.locate(g + 3, 10);
    s.print(plainNumber(static_cast<float>(g)) + " - " + groupNames_[g - 1]);
    s.locate(g + 3, 35);
    s.print(plainNumber(counts_[g - 1]));
  }
  s.locate(10, 11);
  s.print("Q  - Quit");
  s.locate(12, 1);
  s.print("Enter the number of the group to edit.      < H >");
}

StandardsEditor::Stage StandardsEditor::groupMenu() {
  drawGroupMenu();
  for (;;) {
    std::string line = readAfter(13, 1, "->");
    if (isWhole(line, 'Q')) return Stage::kStandardsMenu;
    if (isWhole(line, 'H')) {
      helpPage(&StandardsEditor::editingBar, help::kGroupMenu);
      drawGroupMenu();
      continue;
    }
    int16_t g = roundToInteger(numericValue(line));
    if (g >= 1 && g <= kStandardGroups) {
      group_ = g;
      return Stage::kSubgroupSelection;
    }
  }
}

StandardsEditor::Stage StandardsEditor::subgroupSelection() {
  for (;;) {
    groupBar();
    screen().locate(5, 1);
    screen().print("Enter the number of the subgroup to edit.     < H >");
    std::string line;
    int16_t k = 0;
    while (k < 1 || k > counts_[group_ - 1]) {
      line = readAfter(6, 1, "(Q to quit) ->");
      if (isWhole(line, 'Q')) return Stage::kGroupMenu;
      if (isWhole(line, 'H')) break;
      k = roundToInteger(numericValue(line));
    }
    if (isWhole(line, 'H')) {
      helpPage(&StandardsEditor::groupBar, help::kSubgroupSelection);
      continue;
    }
    subgroup_ = k;
    values_.fill(-1.0f);
    if (editSubgroup() == Edit::kStored) return Stage::kGroupMenu;
  }
}

// Row 5 of the subgroup screen. False when the user quits (back to the choice
// of a subgroup); an age of 0 or less is asked for again.
bool StandardsEditor::askMaximumAge() {
  for (;;) {
    screen().locate(5, 1);
    screen().print("Enter the MAXIMUM age for this subgroup.      < H >");
    std::string line = readAfter(6, 1, "(Q to quit) ->");
    if (isWhole(line, 'Q')) return false;
    if (isWhole(line, 'H')) {
      helpPage(&StandardsEditor::subgroupBar, help::kMaximumAge);
      subgroupBar();
      continue;
    }
    float age = numericValue(line);
    if (age > 0.0f) {
      firstItem_ = age;
      return true;
    }
  }
}

StandardsEditor::Edit StandardsEditor::editSubgroup() {
  static const EntryPrompts prompts{"Re-enter subgroup data? (Y/N,Q to quit)   < H > ->",
                                    "Store this data (Y/N,Q to quit)   < H > ->",
                                    &help::kSubgroupReenter,
                                    &help::kSubgroupStore,
                                    &StandardsEditor::subgroupBar,
                                    &StandardsEditor::showSubgroupValues};
  for (;;) {
    subgroupBar();
    if (group_ >= 4) {
      firstItem_ = valueKinds_[group_ - 4];
    } else if (!askMaximumAge()) {
      return Edit::kDropped;
    }
    if (!enterValues()) return Edit::kDropped;
    Edit edit = afterEntry(prompts);
    if (edit != Edit::kReenter) return edit;
  }
}

}  // namespace tov2::stdedit
