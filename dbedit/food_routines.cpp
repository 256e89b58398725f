// The routines the Editing Options share: the working food, the food code
// entry, the checks of the disk in the data drive and the request for the
// data disk that holds a food.
#include "common/disk_probe.h"
#include "common/format_error.h"
#include "common/numbers.h"
#include "common/screen.h"
#include "dbedit/data_base_editor.h"

namespace tov2::dbedit {

void DataBaseEditor::resetFood() { food_ = FoodRecord{}; }

void DataBaseEditor::findPlace() { place_ = foodPlace(code_); }

// Asks on row 5 until the answer is a valid food code (true, the working
// food's code) or Q (false). Row 5 is cleared before each question, so an
// answer refused before does not stand after the prompt.
bool DataBaseEditor::enterFoodCode() {
  Screen& s = screen();
  for (;;) {
    routines_.printAt(5, 1, std::string(79, ' '));
    routines_.printAt(5, 1, "Enter food code number (Q to quit) ->");
    const std::string entry = m_.console.readLine(kCols - s.col());
    if (isQuit(entry)) return false;
    const float code = numericValue(entry);
    if (code != 0.0f && isValidFoodCode(code)) {
      routines_.printAt(7, 1, std::string(79, ' '));
      s.locate(7, 1);
      code_ = code;
      return true;
    }
    message(7, "** ERROR - INVALID FOOD CODE **");
  }
}

// Reads the identity of the disk in the data drive; true when it is a data
// disk. An empty drive, a blank disk or a damaged CONFILE is no data disk.
bool DataBaseEditor::checkDataDisk() {
  const DriveContents data = probeDrive(m_.drives, prefixes_.dataDrive);
  if (data.state != DriveContents::kIdentified || !data.identity.isDataDisk()) {
    titleBar();
    message(5, "** ERROR - NOT A DATA DISK **");
    return false;
  }
  disk_ = data.identity;
  return true;
}

// After a passed check: the working food's code becomes the next free code
// of the disk and its place is found. False when the disk is full (with the
// message when `showFull`) or its count cannot be read.
bool DataBaseEditor::findNextFreeCode(bool showFull) {
  try {
    foodsInFile_ = readFoodsInFile(m_.drives, prefixes_.dataDrive, disk_);
  } catch (const FormatError& e) {
    titleBar();
    message(5, e.message());
    return false;
  }
  const float next = disk_.nextFreeCode(foodsInFile_);
  if (next > disk_.capacity() || !isValidFoodCode(next)) {
    if (showFull) {
      titleBar();
      message(5, "** ERROR - DISK FULL **");
    }
    return false;
  }
  code_ = next;
  findPlace();
  return true;
}

// Asks until the data drive holds the disk of the working food's file. A
// drive that holds no disk of the set is not the needed disk either. Q gives
// the request up (false), as at the adding prompt: without it a user whose
// workspace has no such disk could only end the system, losing the names
// still to be filed.
bool DataBaseEditor::requestDataDisk() {
  const int needed = diskOfFile(place_.file);
  for (;;) {
    disks_.offerDiskChanger(prefixes_.dataDrive, needed, 10);
    const DriveContents data = probeDrive(m_.drives, prefixes_.dataDrive);
    if (data.state == DriveContents::kIdentified && data.identity.diskNumber() == needed) {
      disk_ = data.identity;
      return true;
    }
    titleBar();
    routines_.printAt(10, 21, "** INSERT TOV2 DISK" + plainNumber(static_cast<float>(needed)) +
                   "IN DATA DRIVE **");
    routines_.printAt(12, 19, "<Enter Q to return to the Editing Options>");
    routines_.beep();
    routines_.printAt(routines_.look().waitRow, routines_.look().waitCol, kReturnPrompt);
    if (!waitForReturnOrQuit()) return false;
  }
}

// The highest food code stored on the disk in the data drive.
float DataBaseEditor::lastStoredCode() {
  foodsInFile_ = readFoodsInFile(m_.drives, prefixes_.dataDrive, disk_);
  return disk_.highestStoredCode(foodsInFile_);
}

}  // namespace tov2::dbedit
