#include "stdedit/subgroup_counts.h"

#include "formats/numbers.h"
#include "stdedit/help_texts.h"

namespace tov2::stdedit {
namespace {

constexpr int kMostLactatingSubgroups = 3;

}  // namespace

// Rows 20 to 23 are cleared first: the texts are of different lengths, and
// what one left at the end of a row must not show after the next.
void SubgroupCounts::showExplanation(const std::vector<std::string>& texts) {
  c_.clearRows(20, 23);
  c_.screen().locate(20, 1);
  for (const std::string& text : texts) c_.screen().printLine(text);
}

Stage SubgroupCounts::run() {
  Screen& s = c_.screen();
  auto& counts = c_.standard.counts;
  for (;;) {
    c_.editingBar();
    showExplanation(help::kInfantCount);
    for (;;) {
      s.locate(5, 1);
      s.print("Enter the number of INFANT/CHILD subgroups.");
      std::string line = c_.readAfter(6, 1, "->");
      if (isLetter(line, 'Q')) return Stage::kStandardsMenu;
      if (isLetter(line, 'H')) {
        showExplanation(help::kInfantCount);
        continue;
      }
      int16_t n = roundToInteger(numericValue(line));
      if (n >= 1 && n <= kMaxSubgroupCount) {
        counts[0] = n;
        break;
      }
    }

    c_.clearRows(20, 22);
    s.locate(20, 1);
    s.print("Enter the number of subgroups that apply to males ONLY.");
    if (!askCount(7, "Enter the number of MALE subgroups", counts[1], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }

    c_.routines.field(20, 1, 60, "Enter the number of subgroups that apply to females ONLY.");
    if (!askCount(9, "Enter the number of FEMALE subgroups", counts[2], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }

    showExplanation(help::kPregnancyCount);
    if (!askCount(11, "Enter the number of PREGNANCY subgroups", counts[3], kMaxSubgroupCount)) {
      return Stage::kStandardsMenu;
    }
    c_.standard.valueKinds[0] = askValueKind(14);

    showExplanation(help::kLactatingCount);
    if (!askCount(13, "Enter the number of LACTATING subgroups", counts[4],
                  kMostLactatingSubgroups)) {
      return Stage::kStandardsMenu;
    }
    c_.standard.valueKinds[1] = askValueKind(16);

    c_.clearRows(20, 23);
    for (;;) {
      Answer a =
          answerOf(c_.readAfter(20, 1, "Re-enter the numbers of subgroups? (Y/N, Q to quit) ->"));
      if (a == Answer::kYes) break;
      if (a == Answer::kQuit) return Stage::kStandardsMenu;
      if (a == Answer::kNo) return Stage::kGroupMenu;
    }
  }
}

// The question on `row`, the answer on the row below. False when the user
// quits; a count below 1 or above `most` is asked for again.
bool SubgroupCounts::askCount(int row, const std::string& question, int16_t& count, int most) {
  for (;;) {
    c_.screen().locate(row, 1);
    c_.screen().print(question);
    std::string line = c_.readAfter(row + 1, 1, "->");
    if (isLetter(line, 'Q')) return false;
    int16_t n = roundToInteger(numericValue(line));
    if (n >= 1 && n <= most) {
      count = n;
      return true;
    }
  }
}

// A or D (in either case) on rows `row` and `row` + 1; every other key is
// ignored.
int16_t SubgroupCounts::askValueKind(int row) {
  Screen& s = c_.screen();
  s.locate(row, 1);
  s.print("Press A to specify ADJUSTMENT VALUES.");
  s.locate(row + 1, 1);
  s.print("Press D to specify DIRECT VALUES.");
  const int16_t kind =
      c_.routines.waitForLetter("AD") == 'D' ? kDirectValueKind : kAdjustmentValues;
  c_.clearRows(row, row + 2);
  return kind;
}

}  // namespace tov2::stdedit
