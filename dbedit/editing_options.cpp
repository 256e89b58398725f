#include "dbedit/editing_options.h"

#include <vector>

#include "dbedit/adding_foods.h"
#include "dbedit/alter_examine.h"
#include "dbedit/food_printout.h"
#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "system/disk_probe.h"
#include "terminal/colour_set.h"

namespace tov2::dbedit {
namespace {

const std::vector<std::string> kItems = {
    " 1 - Add food data          ", " 2 - Alter/examine food data", " 3 - Print out food data    ",
    " 4 - Add from analysis data ", " 5 - Food name file editor  ", " 6 - Exit to Master Options "};
const std::vector<int> kItemRows = {8, 10, 12, 14, 16, 18};
constexpr int kItemColumn = 26;
constexpr int kExitItem = 6;

// The help texts of the Editing Options, each padded so that its
// continuation lines start at column 1.
const std::vector<std::string>& helpTexts() {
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

}  // namespace

void EditingOptions::draw() {
  ScreenRoutines& r = c_.routines;
  Screen& s = c_.screen();
  c_.titleBar();
  s.locate(5, 27);
  if (c_.machine.shared.colourSet == kColour) s.colour(14, 0);
  s.print("< Select Editing Option >");
  r.normalColours();
  r.printAt(20, 18, "Press SPACE BAR to highlight your selection, or");
  r.printAt(21, 23, "press the NUMBER of your selection.");
  r.printAt(22, 21, "Press RETURN to confirm your selection.");
  r.printAt(23, 38, "< H >");
  r.drawMenuItems(kItems, kItemRows, kItemColumn, selected_);
}

// Every key but SPACE, Q and H leaves its numeric value in the mode code
// (RETURN gives 0), which option 5 hands on to the food name update.
std::string EditingOptions::run() {
  for (;;) {
    selected_ = 1;
    c_.option = 0;
    draw();
    for (;;) {
      const std::string k = c_.machine.console.readKey();
      if (k.empty()) continue;
      const MenuKey menuKey = decodeMenuKey(k, static_cast<int>(kItems.size()));
      if (menuKey.kind == MenuKey::kHelp) {
        c_.option = 0;
        c_.routines.helpScreen(helpTexts());
        draw();
        continue;
      }
      if (menuKey.kind != MenuKey::kNext && menuKey.kind != MenuKey::kExitItem) {
        c_.machine.shared.modeCode = numericValue(k);
      }
      if (menuKey.kind == MenuKey::kNext) selected_ = selected_ % kExitItem + 1;
      if (menuKey.kind == MenuKey::kExitItem) selected_ = kExitItem;
      if (menuKey.kind == MenuKey::kItem) selected_ = menuKey.item;
      if (menuKey.kind == MenuKey::kConfirm) break;
      if (menuKey.kind != MenuKey::kNone) {
        c_.routines.drawMenuItems(kItems, kItemRows, kItemColumn, selected_);
      }
    }
    c_.option = selected_;
    std::string next = carryOut(c_.option);
    // The food name update works on the program disk's category files.
    if (next == "FOODCAT") programDiskBack();
    if (!next.empty()) return next;
  }
}

// Runs one option with the error trap armed: a disk or file failure that the
// option does not handle itself is shown, and the menu comes back. Returns
// the program to start next, or "" for the menu.
std::string EditingOptions::carryOut(int option) {
  std::string problem;
  try {
    switch (option) {
      case 1: return AddingFoods(c_).addFoodData();
      case 2: return AlterExamine(c_).run();
      case 3: return FoodPrintout(c_).run();
      case 4: return AddingFoods(c_).addFromAnalysisData();
      case 5: return "FOODCAT";
      default: return exitToMasterOptions();
    }
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), e.file());
  } catch (const FormatError& e) {
    problem = e.message();
  }
  c_.titleBar();
  c_.reportFailure(problem);
  return "";
}

// Returns once the program disk is in the program drive. A drive without a
// readable CONFILE does not hold it either.
void EditingOptions::programDiskBack() {
  const std::string& programDrive = c_.prefixes.programDrive;
  for (;;) {
    c_.disks.offerDiskChanger(programDrive, 1, 5);
    const DriveContents program = probeDrive(c_.machine.drives, programDrive);
    if (program.state == DriveContents::kIdentified && program.identity.currentFile <= 0.0f) return;
    c_.titleBar();
    c_.message(5, "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    c_.routines.returnWait();
  }
}

// Leaves only with the program disk in the program drive.
std::string EditingOptions::exitToMasterOptions() {
  programDiskBack();
  c_.routines.exitingScreen();
  return "START";
}

}  // namespace tov2::dbedit
