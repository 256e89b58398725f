#include "dbedit/adding_foods.h"

#include "dbedit/food_editing_screen.h"
#include "dbedit/pending_names.h"
#include "dbedit/serving_weight.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "handover/analysis_food_file.h"
#include "system/disk_in_use.h"
#include "system/disk_probe.h"

namespace tov2::dbedit {

std::string AddingFoods::addFoodData() {
  for (;;) {
    if (pendingListFull()) return "FOODCAT";
    c_.titleBar();
    food_ = FoodRecord{};
    if (c_.prefixes.programDrive == c_.prefixes.dataDrive) {
      c_.routines.printAt(5, 1, "Insert the highest numbered TOV2 Data Disk in the Program Drive");
      c_.routines.returnWait();
    }
    if (addOneFood() == Adding::kBackToMenu) return "";
    if (!addAnother()) return "FOODCAT";
  }
}

std::string AddingFoods::addFromAnalysisData() {
  if (pendingListFull()) return "FOODCAT";
  waitForProgramDisk();
  c_.titleBar();
  c_.routines.printAt(5, 1, "** READING ANALYSIS DATA **");
  if (!takeAnalysisFood()) return "";
  if (addOneFood() == Adding::kBackToMenu) return "";
  if (!addAnother()) return "FOODCAT";
  return addFoodData();
}

// The data disk check, the next free code, the editing screen and the store;
// after a failed check or store, the disk prompt. The working food stays as
// the user left it through every round.
AddingFoods::Adding AddingFoods::addOneFood() {
  for (;;) {
    if (foodRoutines_.checkDataDisk()) {
      if (const std::optional<float> next = foodRoutines_.nextFreeCode(true)) {
        code_ = *next;
        FoodEditingScreen(c_, code_, food_).run();
        shownCode_ = code_;
        c_.routines.printAt(24, 1, "Press RETURN to store data, or Q to abort editing.");
        if (!c_.waitForReturnOrQuit()) return Adding::kBackToMenu;
        if (storeNewFood()) return Adding::kStored;
      }
    }
    c_.routines.printAt(
        10, 1,
        "INSERT YOUR HIGHEST NUMBERED TOV DISK IN THE DATA DRIVE AND PRESS RETURN        "
        "<Enter Q to return to the Editing Options>");
    if (!c_.waitForReturnOrQuit()) return Adding::kBackToMenu;
  }
}

// Stores the working food as the next food of the disk in the data drive and
// puts it on the pending-name list. The code is taken again while the disk is
// held, so it is the code shown unless another copy of the system added a
// food meanwhile or a food left by a stopped add was found there; the food
// keeps the code it was stored under. False, with the message shown and
// nothing put on the list, when the disk no longer takes it.
bool AddingFoods::storeNewFood() {
  AddedFood added;
  overlapNote_.clear();
  try {
    // The serving weight goes into the food details before the food's
    // record, so that a stop between them never loses it.
    added = addFood(c_.machine.drives, c_.prefixes.dataDrive, food_, c_.nutrientCount(),
                    diskInUseWait(c_.routines, dataDiskName(), 24), [this](float code) {
                      noteServingWeight(c_.machine.drives, code, food_.servingSize, "");
                    });
  } catch (const DiskError& e) {
    c_.titleBar();
    c_.message(5, diskErrorMessage(e.kind(), "FOOD NOT STORED"));
    return false;
  } catch (const FormatError& e) {
    c_.titleBar();
    c_.message(5, e.message());
    return false;
  }
  FoodNameHandOver& names = c_.machine.shared.names;
  appendRecovered(names, added.recovered);
  if (added.outcome == AddedFood::kInUse) {
    c_.titleBar();
    c_.message(5, "** FOOD NOT STORED - " + dataDiskName() + " IS IN USE ON ANOTHER SEAT **");
    return false;
  }
  if (added.outcome == AddedFood::kNotADataDisk) {
    c_.titleBar();
    c_.message(5, "** ERROR - NOT A DATA DISK **");
    return false;
  }
  if (added.outcome == AddedFood::kDiskFull) {
    c_.titleBar();
    c_.message(5, "** ERROR - DISK FULL **");
    return false;
  }
  if (added.outcome == AddedFood::kDamagedDisk) {
    c_.titleBar();
    c_.message(5, "** ERROR - DAMAGED DISK - ITS CONFILE IS BEHIND ITS FOODS **");
    return false;
  }
  code_ = added.code;
  if (!added.overlapped.empty()) {
    const std::string taken = plainNumber(added.overlapped.front());
    overlapNote_ = added.code == added.overlapped.front()
                       ? "** ANOTHER SEAT STORED A FOOD AS CODE" + taken +
                             "AT THE SAME TIME - THIS FOOD TOOK ITS PLACE: STORE THAT FOOD AGAIN **"
                       : "** ANOTHER SEAT STORED A FOOD AS CODE" + taken +
                             "AT THE SAME TIME - THIS FOOD WAS STORED AGAIN AS FOOD CODE NUMBER" +
                             plainNumber(code_) + "**";
  }
  appendPending(names, code_, food_);
  return true;
}

// "TOV2 DISK 3" for the disk in the data drive, as the wait names it.
std::string AddingFoods::dataDiskName() const {
  try {
    return "TOV2 DISK " +
           std::to_string(readDiskIdentity(c_.machine.drives, c_.prefixes.dataDrive).diskNumber());
  } catch (const std::exception&) {
    return "THE DATA DISK";
  }
}

// A full list is filed first: the user is told, and the food name update
// starts; adding goes on when it comes back.
bool AddingFoods::pendingListFull() {
  if (!dbedit::pendingListFull(c_.machine.shared.names)) return false;
  c_.titleBar();
  c_.message(5, "** 100 NEW FOODS AWAIT FILING - THEIR NAMES ARE FILED FIRST **");
  c_.routines.returnWait();
  return true;
}

// After a food is stored: true to add another, false when the user is done.
// A food stored under another code than the editing screen showed (a food
// found there already, or one another copy of the system stored meanwhile)
// is announced, so that the user does not note the wrong code.
bool AddingFoods::addAnother() {
  Screen& s = c_.screen();
  c_.titleBar();
  s.locate(5, 1);
  s.printLine("Press RETURN to add another food.");
  s.print("Press Q when you are finished adding foods.");
  if (!overlapNote_.empty()) {
    c_.message(8, overlapNote_);
  } else if (code_ != shownCode_) {
    c_.message(8, "** THIS FOOD WAS STORED AS FOOD CODE NUMBER" + plainNumber(code_) + "**");
  }
  return c_.waitForReturnOrQuit();
}

// RFILE is read from the program disk; anything else in the program drive
// is refused until the program disk is back.
void AddingFoods::waitForProgramDisk() {
  const std::string& programDrive = c_.prefixes.programDrive;
  for (;;) {
    c_.titleBar();
    c_.disks.offerDiskChanger(programDrive, 1, 5);
    const DriveContents program = probeDrive(c_.machine.drives, programDrive);
    if (program.state == DriveContents::kIdentified && program.identity.currentFile == 0.0f) return;
    c_.screen().locate(5, 1);
    c_.routines.beep();
    c_.screen().print("INSERT TOV DISK 1 IN PROGRAM DRIVE AND PRESS RETURN");
    c_.machine.console.waitKey();
  }
}

// The working food from RFILE; false (with the reason shown) when there is
// no analysis to take over.
bool AddingFoods::takeAnalysisFood() {
  std::string problem;
  try {
    food_ = readAnalysisFood(c_.machine.drives, c_.prefixes.programDrive);
    return true;
  } catch (const DiskError& e) {
    problem = e.kind() == DiskErrorKind::kFileNotFound
                  ? "** NO ANALYSIS DATA - STORE AN ANALYSIS AS A FOOD FIRST **"
                  : diskErrorMessage(e.kind(), "ANALYSIS DATA NOT READ");
  } catch (const FormatError& e) {
    problem = e.message();
  }
  c_.titleBar();
  c_.reportFailure(problem);
  return false;
}

}  // namespace tov2::dbedit
