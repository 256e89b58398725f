// The standards menu, its help, and the naming of the user's own standard.
#include "common/keys.h"
#include "stdedit/help_texts.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {
namespace {

const std::vector<std::string> kMenuItems = {
    " 1 - U.S.RDA         ", " 2 - RDA             ", " 3 - FAO/WHO        ",
    " 4 - CANADIAN RNI    ", " 5 - <Other>         ", " P - Print Values    ",
    " Q - Utility Options "};
const std::vector<int> kMenuRows = {7, 8, 9, 10, 11, 13, 14};
constexpr int kPrintItem = 6;
constexpr int kExitItem = 7;

}  // namespace

void StandardsEditor::drawStandardsMenu() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  if (m_.shared.colourSet == 11) s.colour(14, 0);
  s.print("Select Dietary Standard to edit:");
  routines_.normalColours();
  routines_.drawMenuItems(kMenuItems, kMenuRows, 3, selection_);
  s.locate(16, 1);
  s.print("Press the number or letter of your choice.");
  s.locate(17, 1);
  s.print("then press RETURN.     < H >");
}

StandardsEditor::Stage StandardsEditor::standardsMenu() {
  selection_ = 1;
  drawStandardsMenu();
  for (;;) {
    lastKey_ = m_.console.readKey();
    if (lastKey_.size() == 1 && lastKey_[0] >= '1' && lastKey_[0] <= '5') {
      selection_ = lastKey_[0] - '0';
    } else if (isLetter(lastKey_, 'P')) {
      selection_ = kPrintItem;
    } else if (isLetter(lastKey_, 'Q')) {
      selection_ = kExitItem;
    } else if (isLetter(lastKey_, 'H')) {
      standardsMenuHelp();
      selection_ = 1;
      drawStandardsMenu();
      continue;
    } else if (lastKey_ == key::kEnter) {
      break;
    } else {
      continue;
    }
    routines_.drawMenuItems(kMenuItems, kMenuRows, 3, selection_);
  }

  standardNumber_ = static_cast<int16_t>(selection_);
  switch (selection_) {
    case 1:
      standardName_ = "U.S.RDA";
      return Stage::kProteinMenu;
    case 2: standardName_ = "RDA"; return Stage::kSubgroupCounts;
    case 3: standardName_ = "FAO/WHO"; return Stage::kSubgroupCounts;
    case 4: standardName_ = "CANADIAN RNI"; return Stage::kSubgroupCounts;
    case 5: return Stage::kNaming;
    case kPrintItem: return Stage::kPrintMenu;
    default: return Stage::kExit;
  }
}

void StandardsEditor::standardsMenuHelp() {
  routines_.titleBar();
  screen().locate(3, 1);
  for (const std::string& line : help::kStandardsMenu) screen().printLine(line);
  routines_.returnWait();
}

StandardsEditor::Stage StandardsEditor::namingUserStandard() {
  for (;;) {
    routines_.titleBar();
    screen().locate(5, 1);
    screen().printLine("Enter the name of the new dietary standard:");
    standardName_ = readAfter(6, 1, "->");
    for (;;) {
      clearRows(5, 6);
      screen().locate(5, 1);
      screen().printLine("NAME OF STD - " + standardName_);
      screen().newLine();
      std::string answer = readAfter(7, 1, "RE-ENTER? (Y/N, Q TO QUIT) ->");
      Answer a = answerOf(answer);
      if (a == Answer::kYes) break;
      if (a == Answer::kQuit) return Stage::kStandardsMenu;
      if (a == Answer::kNo) return Stage::kSubgroupCounts;
    }
  }
}

}  // namespace tov2::stdedit
