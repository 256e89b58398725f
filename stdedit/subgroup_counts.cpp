// The subgroup count entry of standards 2 to 5: how many subgroups each of
// the five groups has, and whether the pregnancy and lactating subgroups hold
// adjustment or direct values. The counts live in memory until a subgroup is
// stored.
#include "common/numbers.h"
#include "stdedit/help_texts.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {
namespace {

constexpr int kMostLactatingSubgroups = 3;

}  // namespace

// Rows 20 to 23 are cleared first: the texts are of different lengths, and
// what one left at the end of a row must not show after the next.
void StandardsEditor::showExplanation(const std::vector<std::string>& texts) {
  clearRows(20, 23);
  screen().locate(20, 1);
  for (const std::string& text : texts) screen().printLine(text);
}

StandardsEditor::Stage StandardsEditor::subgroupCounts() {
  for (;;) {
    editingBar();
    showExplanation(help::kInfantCount);
    for (;;) {
      screen().locate(5, 1);
      screen().print("Enter the number of INFANT/CHILD subgroups.");
      std::string line = readAfter(6, 1, "->");
      if (isWhole(line, 'Q')) return Stage::kStandardsMenu;
      if (isWhole(line, 'H')) {
        showExplanation(help::kInfantCount);
        continue;
      }
      int16_t n = roundToInteger(numericValue(line));
      if (n >= 1 && n <= kMaxSubgroupCount) {
        counts_[0] = n;
        break;
      }
    }

    clearRows(20, 22);
    screen().locate(20, 1);
    screen().print("Enter the number of subgroups that apply to males ONLY.");
    if (!askCount(7, "Enter the number of MALE subgroups", counts_[1], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }

    screen().locate(20, 1);
    screen().print(std::string(60, ' '));
    screen().locate(20, 1);
    screen().print("Enter the number of subgroups that apply to females ONLY.");
    if (!askCount(9, "Enter the number of FEMALE subgroups", counts_[2], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }

    showExplanation(help::kPregnancyCount);
    if (!askCount(11, "Enter the number of PREGNANCY subgroups", counts_[3], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }
    valueKinds_[0] = askValueKind(14);

    showExplanation(help::kLactatingCount);
    if (!askCount(13, "Enter the number of LACTATING subgroups", counts_[4],
                  kMostLactatingSubgroups)) {
      return Stage::kStandardsMenu;
    }
    valueKinds_[1] = askValueKind(16);

    clearRows(20, 23);
    for (;;) {
      Answer a = answerOf(readAfter(20, 1, "Re-enter the numbers of subgroups? (Y/N, Q to quit) ->"));
      if (a == Answer::kYes) break;
      if (a == Answer::kQuit) return Stage::kStandardsMenu;
      if (a == Answer::kNo) return Stage::kGroupMenu;
    }
  }
}

// The question on `row`, the answer on the row below. False when the user
// quits; a count below 1 or above `most` is asked for again.
bool StandardsEditor::askCount(int row, const std::string& question, int16_t& count,
                               int most) {
  for (;;) {
    screen().locate(row, 1);
    screen().print(question);
    std::string line = readAfter(row + 1, 1, "->");
    if (isWhole(line, 'Q')) return false;
    int16_t n = roundToInteger(numericValue(line));
    if (n >= 1 && n <= most) {
      count = n;
      return true;
    }
  }
}

// A or D (in either case) on rows `row` and `row` + 1; every other key is
// ignored. Returns the value kind: 0 adjustment, 1 direct values.
int16_t StandardsEditor::askValueKind(int row) {
  screen().locate(row, 1);
  screen().print("Press A to specify ADJUSTMENT VALUES.");
  screen().locate(row + 1, 1);
  screen().print("Press D to specify DIRECT VALUES.");
  int16_t kind = 0;
  for (;;) {
    lastKey_ = upperCase(m_.console.readKey());
    if (lastKey_ == "A") {
      kind = 0;
      break;
    }
    if (lastKey_ == "D") {
      kind = 1;
      break;
    }
  }
  clearRows(row, row + 2);
  return kind;
}

}  // namespace tov2::stdedit
