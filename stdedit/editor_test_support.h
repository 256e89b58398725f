// Shared pieces of the standards editor's tests: a machine with a nutrient
// list of n nutrients ("N01...(G)" and so on) and key scripts for the
// screens every test passes through.
#pragma once

#include <string>
#include <vector>

#include "formats/nutrients.h"
#include "rda/standards.h"
#include "stdedit/standards_editor.h"
#include "tests/support/test_machine.h"

namespace tov2::stdedit {

inline std::string shortNameOf(int k) {
  return std::string("N") + static_cast<char>('0' + k / 10) + static_cast<char>('0' + k % 10) +
         "...(G)";
}

struct EditorTest {
  explicit EditorTest(int nutrientCount = 3, int16_t colourSet = 7) {
    t.shared.colourSet = colourSet;
    NutrientNames names;
    for (int k = 1; k <= nutrientCount; ++k)
      names.push_back({"NUTRIENT " + std::to_string(k), shortNameOf(k)});
    writeNutrients(t.drives, names);
  }

  // Runs the editor to its hand-over (or to the end of the key script).
  std::string run() {
    StandardsEditor editor(t.machine);
    return testing::runUntilHandOver(editor);
  }

  // Standards menu item 2 to 5 (5 named as given), then the counts with the
  // value kinds of the pregnancy and lactating groups, ending in the group
  // menu.
  EditorTest& chooseStandard(int standard, const std::string& name = "") {
    t.keys.key(std::to_string(standard)).key("\r");
    if (standard == 5) t.keys.line(name).line("N");
    return *this;
  }
  EditorTest& counts(const std::vector<int>& counts, const std::string& pregnancyKind = "A",
                     const std::string& lactatingKind = "A") {
    counts_ = counts;
    for (int g = 0; g < 5; ++g) {
      t.keys.line(std::to_string(counts[g]));
      if (g == 3) t.keys.key(pregnancyKind);
      if (g == 4) t.keys.key(lactatingKind);
    }
    t.keys.line("N");
    return *this;
  }
  // From the group menu: the group, the subgroup and (groups 1 to 3) the
  // maximum age or (groups 4 and 5 of several subgroups) the mother's, then
  // one line for each nutrient value.
  EditorTest& subgroup(int group, int k, const std::string& age,
                       const std::vector<std::string>& values) {
    t.keys.line(std::to_string(group)).line(std::to_string(k));
    if (group <= 3 || counts_[static_cast<size_t>(group - 1)] > 1) t.keys.line(age);
    for (const std::string& v : values) t.keys.line(v);
    return *this;
  }
  // The re-enter prompt answered N, the store prompt Y: back in the group menu.
  EditorTest& store() {
    t.keys.line("N").line("Y");
    return *this;
  }
  // From the group menu back out of the program.
  EditorTest& quitFromGroupMenu() {
    t.keys.line("Q");
    return quitFromStandardsMenu();
  }
  EditorTest& quitFromStandardsMenu() {
    t.keys.key("q").key("\r");
    return *this;
  }

  testing::TestMachine t;
  std::vector<int> counts_ = std::vector<int>(5, 1);  // as last typed by counts()
};

}  // namespace tov2::stdedit
