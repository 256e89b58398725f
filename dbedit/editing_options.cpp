// The Editing Options menu, its help screen, the hand-over to the food name
// update (option 5, and after adding foods) and the exit to the master menu
// (option 6), both with the program disk in the program drive.
#include <vector>

#include "common/codes.h"
#include "common/disk_error.h"
#include "common/disk_probe.h"
#include "common/format_error.h"
#include "common/numbers.h"
#include "dbedit/data_base_editor.h"

namespace tov2::dbedit {
namespace {

const std::vector<std::string> kItems = {
    " 1 - Add food data          ", " 2 - Alter/examine food data", " 3 - Print out food data    ",
    " 4 - Add from analysis data ", " 5 - Food name file editor  ", " 6 - Exit to Master Options "};
const std::vector<int> kItemRows = {8, 10, 12, 14, 16, 18};
constexpr int kItemColumn = 26;
constexpr int kExitItem = 6;

}  // namespace

const std::vector<std::string>& DataBaseEditor::helpTexts() {
  static const std::vector<std::string> texts = {
      "The following Editing Options are available:",
      "",
      "1 - ADD FOOD DATA allows you to add food items to the TOV2 Data Base.  The food "
      "    code number will automatically be determined for you and the appropriate    "
      "    data disk will be requested.",
      "2 - ALTER/EXAMINE FOOD DATA allows you to change any of the data for any food   "
      "    item stored in the TOV2 Data Base.  You may also examine a display of the   "
      "    data for any food item without making any changes.  Food items are chosen",
      "    by their food code number in this option.",
      "3 - PRINT OUT FOOD DATA allows you to make a printout of the data for any food  "
      "    item stored in the TOV2 Data Base.  You may request one food item or a range"
      "    of items to be included in the printout.",
      "4 - ADD FROM ANALYSIS DATA allows you to store the data from the analysis of a  "
      "    food or recipe as a food item in the TOV2 Data Base.  You may edit the data "
      "    before it is stored.  (see Section 2 of the TOV2 Manual)",
      "5 - FOOD NAME FILE EDITOR provides a means for maintaining the listsof food     "
      "    names and related information used by TOV2 to look up foods you enter by    "
      "    name when perfoming an analysis.  (see Section 3.5 of the TOV2 Manual)",
      "6 - EXIT TO MASTER OPTIONS will cause the editing program to exit, and will     "
      "    return you to the Master Options Menu.",
  };
  return texts;
}

void DataBaseEditor::drawMenu() {
  Screen& s = screen();
  titleBar();
  s.locate(5, 27);
  if (m_.shared.colourSet == kColour) s.colour(14, 0);
  s.print("< Select Editing Option >");
  routines_.normalColours();
  routines_.printAt(20, 18, "Press SPACE BAR to highlight your selection, or");
  routines_.printAt(21, 23, "press the NUMBER of your selection.");
  routines_.printAt(22, 21, "Press RETURN to confirm your selection.");
  routines_.printAt(23, 38, "< H >");
  routines_.drawMenuItems(kItems, kItemRows, kItemColumn, selected_);
}

// The menu, and each option chosen from it, until an option starts another
// program. Every key but SPACE, Q and H leaves its numeric value in the mode
// code (RETURN gives 0), which option 5 hands on to the food name update.
std::string DataBaseEditor::editingOptions() {
  for (;;) {
    selected_ = 1;
    option_ = 0;
    drawMenu();
    for (;;) {
      const std::string k = m_.console.readKey();
      if (k.empty()) continue;
      const MenuKey menuKey = decodeMenuKey(k, static_cast<int>(kItems.size()));
      if (menuKey.kind == MenuKey::kHelp) {
        option_ = 0;
        routines_.helpScreen(helpTexts());
        drawMenu();
        continue;
      }
      if (menuKey.kind != MenuKey::kNext && menuKey.kind != MenuKey::kExitItem) {
        m_.shared.modeCode = numericValue(k);
      }
      if (menuKey.kind == MenuKey::kNext) selected_ = selected_ % kExitItem + 1;
      if (menuKey.kind == MenuKey::kExitItem) selected_ = kExitItem;
      if (menuKey.kind == MenuKey::kItem) selected_ = menuKey.item;
      if (menuKey.kind == MenuKey::kConfirm) break;
      if (menuKey.kind != MenuKey::kNone) {
        routines_.drawMenuItems(kItems, kItemRows, kItemColumn, selected_);
      }
    }
    option_ = selected_;
    std::string next = carryOut(option_);
    // The food name update works on the program disk's category files.
    if (next == "FOODCAT") programDiskBack();
    if (!next.empty()) return next;
  }
}

// Runs one option with the error trap armed: a disk or file failure that the
// option does not handle itself is shown, and the menu comes back. Returns
// the program to start next, or "" for the menu.
std::string DataBaseEditor::carryOut(int option) {
  std::string problem;
  try {
    switch (option) {
      case 1: return addFoodData();
      case 2: return alterExamineFoodData();
      case 3: return printFoodData();
      case 4: return addFromAnalysisData();
      case 5: return "FOODCAT";
      default: return exitToMasterOptions();
    }
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), e.file());
  } catch (const FormatError& e) {
    problem = e.message();
  }
  titleBar();
  reportFailure(problem);
  return "";
}

// Returns once the program disk is in the program drive. A drive without a
// readable CONFILE does not hold it either.
void DataBaseEditor::programDiskBack() {
  for (;;) {
    disks_.offerDiskChanger(prefixes_.programDrive, 1, 5);
    const DriveContents program = probeDrive(m_.drives, prefixes_.programDrive);
    if (program.state == DriveContents::kIdentified && program.identity.currentFile <= 0.0f) return;
    titleBar();
    message(5, "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    routines_.returnWait();
  }
}

// Leaves only with the program disk in the program drive.
std::string DataBaseEditor::exitToMasterOptions() {
  programDiskBack();
  routines_.exitingScreen();
  return "START";
}

}  // namespace tov2::dbedit
