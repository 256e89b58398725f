/*
 * Lists the groups with their subgroup counts and repeats the prompt until the typed line is Q or
 * a group number. run() redraws the menu after the help page, and the choice leaves through the
 * caller's variable behind group_.
 */
#include "stdedit/group_menu.h"

#include "formats/numbers.h"
#include "stdedit/help_texts.h"

namespace tov2::stdedit {
namespace {

constexpr PlacedText kTexts[] = {
    {10, 11, "Q  - Quit"},
    {12, 1, "Enter the number of the group to edit.      < H >"},
};

}  // namespace

void GroupMenu::draw() {
  Screen& s = c_.screen();
  c_.editingBar();
  s.locate(3, 16);
  s.print("Group          # of Subgroups");
  for (int g = 1; g <= kStandardGroups; ++g) {
    s.locate(g + 3, 10);
    s.print(plainNumber(static_cast<float>(g)) + " - " + c_.groupNames[g - 1]);
    s.locate(g + 3, 35);
    s.print(plainNumber(c_.standard.counts[g - 1]));
  }
  c_.routines.printTexts(kTexts);
}

Stage GroupMenu::run() {
  draw();
  for (;;) {
    std::string line = c_.readAfter(13, 1, "->");
    if (isLetter(line, 'Q')) return Stage::kStandardsMenu;
    if (isLetter(line, 'H')) {
      c_.helpPage([this] { c_.editingBar(); }, help::kGroupMenu);
      draw();
      continue;
    }
    int16_t g = roundToInteger(numericValue(line));
    // Other numbers, such as 0 or 6, only bring the prompt back; group_ keeps its old value then,
    // and on Q too.
    if (g >= 1 && g <= kStandardGroups) {
      group_ = g;
      return Stage::kSubgroupSelection;
    }
  }
}

}  // namespace tov2::stdedit
