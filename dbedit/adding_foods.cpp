// Options 1 and 4: a new food, typed in or taken over from an analysis, is
// stored as the next food of the highest-numbered data disk and put on the
// list of foods whose names the food name update files into the categories.
#include "common/analysis_food_file.h"
#include "common/disk_probe.h"
#include "common/format_error.h"
#include "common/numbers.h"
#include "dbedit/data_base_editor.h"

namespace tov2::dbedit {

// Option 1, and the way in for every further food after either option.
std::string DataBaseEditor::addFoodData() {
  for (;;) {
    if (pendingListFull()) return "FOODCAT";
    titleBar();
    resetFood();
    if (prefixes_.programDrive == prefixes_.dataDrive) {
      routines_.printAt(5, 1, "Insert the highest numbered TOV2 Data Disk in the Program Drive");
      routines_.returnWait();
    }
    if (addOneFood() == Adding::kBackToMenu) return "";
    if (!addAnother()) return "FOODCAT";
  }
}

// Option 4: the food an analysis left in RFILE, changed on the editing screen
// if the user likes, then stored like a typed one.
std::string DataBaseEditor::addFromAnalysisData() {
  if (pendingListFull()) return "FOODCAT";
  waitForProgramDisk();
  titleBar();
  routines_.printAt(5, 1, "** READING ANALYSIS DATA **");
  if (!takeAnalysisFood()) return "";
  if (addOneFood() == Adding::kBackToMenu) return "";
  if (!addAnother()) return "FOODCAT";
  return addFoodData();
}

// The data disk check, the next free code, the editing screen and the store;
// after a failed check or store, the disk prompt. The working food stays as
// the user left it through every round.
DataBaseEditor::Adding DataBaseEditor::addOneFood() {
  for (;;) {
    if (checkDataDisk() && findNextFreeCode(true)) {
      editFood();
      shownCode_ = code_;
      routines_.printAt(24, 1, "Press RETURN to store data, or Q to abort editing.");
      if (!waitForReturnOrQuit()) return Adding::kBackToMenu;
      if (storeNewFood()) return Adding::kStored;
    }
    routines_.printAt(10, 1,
        "INSERT YOUR HIGHEST NUMBERED TOV DISK IN THE DATA DRIVE AND PRESS RETURN        "
        "<Enter Q to return to the Editing Options>");
    if (!waitForReturnOrQuit()) return Adding::kBackToMenu;
  }
}

// Stores the working food as the next food of the disk in the data drive and
// puts it on the pending-name list. The code is taken again while the disk is
// held, so it is the code shown unless another copy of the system added a
// food meanwhile or a food left by a stopped add was found there; the food
// keeps the code it was stored under. False, with the message shown and
// nothing put on the list, when the disk no longer takes it.
bool DataBaseEditor::storeNewFood() {
  AddedFood added;
  try {
    added = addFood(m_.drives, prefixes_.dataDrive, food_, nutrientCount());
  } catch (const DiskError& e) {
    titleBar();
    message(5, diskErrorMessage(e.kind(), "FOOD NOT STORED"));
    return false;
  } catch (const FormatError& e) {
    titleBar();
    message(5, e.message());
    return false;
  }
  // Foods found stored but never counted were never put on the list either;
  // one place is kept for the food being stored.
  for (const RecoveredFood& found : added.recovered) {
    if (m_.shared.names.pendingCount >= FoodNameHandOver::kMaxPending - 1) break;
    FoodRecord food = found.food;
    food.name.erase(food.name.find_last_not_of(' ') + 1);
    food.servingSize.erase(food.servingSize.find_last_not_of(' ') + 1);
    appendPending(found.code, food);
  }
  if (added.outcome == AddedFood::kNotADataDisk) {
    titleBar();
    message(5, "** ERROR - NOT A DATA DISK **");
    return false;
  }
  if (added.outcome == AddedFood::kDiskFull) {
    titleBar();
    message(5, "** ERROR - DISK FULL **");
    return false;
  }
  if (added.outcome == AddedFood::kDamagedDisk) {
    titleBar();
    message(5, "** ERROR - DAMAGED DISK - ITS CONFILE IS BEHIND ITS FOODS **");
    return false;
  }
  code_ = added.code;
  findPlace();
  appendPending(code_, food_);
  noteServingWeight(code_, "");
  return true;
}

// The name and serving size as held in the working food, not cut to the
// widths of the record.
void DataBaseEditor::appendPending(float code, const FoodRecord& food) {
  FoodNameHandOver& names = m_.shared.names;
  const int i = ++names.pendingCount;
  names.pendingNames(i, 1) = food.name;
  names.pendingNames(i, 2) = food.servingSize;
  names.pendingCodes(i) = roundToInteger(code);
}

// The list holds 100 foods. A full list is filed first: the user is told, and
// the food name update starts; adding goes on when it comes back.
bool DataBaseEditor::pendingListFull() {
  if (m_.shared.names.pendingCount < FoodNameHandOver::kMaxPending) return false;
  titleBar();
  message(5, "** 100 NEW FOODS AWAIT FILING - THEIR NAMES ARE FILED FIRST **");
  routines_.returnWait();
  return true;
}

// After a food is stored: true to add another, false when the user is done.
// A food stored under another code than the editing screen showed (a food
// found there already, or one another copy of the system stored meanwhile)
// is announced, so that the user does not note the wrong code.
bool DataBaseEditor::addAnother() {
  titleBar();
  screen().locate(5, 1);
  screen().printLine("Press RETURN to add another food.");
  screen().print("Press Q when you are finished adding foods.");
  if (code_ != shownCode_) {
    message(8, "** THIS FOOD WAS STORED AS FOOD CODE NUMBER" + plainNumber(code_) + "**");
  }
  return waitForReturnOrQuit();
}

// RFILE is read from the program disk; anything else in the program drive
// is refused until the program disk is back.
void DataBaseEditor::waitForProgramDisk() {
  for (;;) {
    titleBar();
    disks_.offerDiskChanger(prefixes_.programDrive, 1, 5);
    const DriveContents program = probeDrive(m_.drives, prefixes_.programDrive);
    if (program.state == DriveContents::kIdentified && program.identity.currentFile == 0.0f) return;
    screen().locate(5, 1);
    routines_.beep();
    screen().print("INSERT TOV DISK 1 IN PROGRAM DRIVE AND PRESS RETURN");
    m_.console.waitKey();
  }
}

// The working food from RFILE; false (with the reason shown) when there is
// no analysis to take over.
bool DataBaseEditor::takeAnalysisFood() {
  std::string problem;
  try {
    food_ = readAnalysisFood(m_.drives, prefixes_.programDrive);
    return true;
  } catch (const DiskError& e) {
    problem = e.kind() == DiskErrorKind::kFileNotFound
                  ? "** NO ANALYSIS DATA - STORE AN ANALYSIS AS A FOOD FIRST **"
                  : diskErrorMessage(e.kind(), "ANALYSIS DATA NOT READ");
  } catch (const FormatError& e) {
    problem = e.message();
  }
  titleBar();
  reportFailure(problem);
  return false;
}

}  // namespace tov2::dbedit
