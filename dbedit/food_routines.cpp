#include "dbedit/food_routines.h"

#include "dbedit/food_codes.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "system/disk_probe.h"
#include "terminal/screen.h"

namespace tov2::dbedit {

// Row 5 is cleared before each question, so an answer refused before does
// not stand after the prompt. A valid code clears row 7 and leaves the
// cursor at its column 1.
std::optional<float> FoodRoutines::enterFoodCode() {
  ScreenRoutines& r = c_.routines;
  Screen& s = c_.screen();
  for (;;) {
    r.field(5, 1, 79, "Enter food code number (Q to quit) ->");
    const std::string entry = c_.machine.console.readLine(kCols - s.col());
    if (isQuit(entry)) return std::nullopt;
    if (const std::optional<float> code = typedFoodCode(entry)) {
      r.clearLine(7);
      return code;
    }
    c_.message(7, "** ERROR - INVALID FOOD CODE **");
  }
}

bool FoodRoutines::checkDataDisk() {
  const DriveContents data = probeDrive(c_.machine.drives, c_.prefixes.dataDrive);
  if (data.state != DriveContents::kIdentified || !data.identity.isDataDisk()) {
    c_.titleBar();
    c_.message(5, "** ERROR - NOT A DATA DISK **");
    return false;
  }
  disk_ = data.identity;
  return true;
}

std::optional<float> FoodRoutines::nextFreeCode(bool showFull) {
  float foods = 0.0f;
  try {
    foods = foodsInFile();
  } catch (const FormatError& e) {
    c_.titleBar();
    c_.message(5, e.message());
    return std::nullopt;
  }
  const std::optional<float> next = freeFoodCode(disk_, foods);
  if (!next && showFull) {
    c_.titleBar();
    c_.message(5, "** ERROR - DISK FULL **");
  }
  return next;
}

// A drive that holds no disk of the set is not the needed disk either. Q
// gives the request up, as at the adding prompt: without it a user whose
// workspace has no such disk could only end the system, losing the names
// still to be filed.
bool FoodRoutines::requestDataDisk(float code) {
  ScreenRoutines& r = c_.routines;
  const int needed = diskOfFile(foodPlace(code).file);
  for (;;) {
    c_.disks.offerDiskChanger(c_.prefixes.dataDrive, needed, 10);
    const DriveContents data = probeDrive(c_.machine.drives, c_.prefixes.dataDrive);
    if (data.state == DriveContents::kIdentified && data.identity.diskNumber() == needed) {
      disk_ = data.identity;
      return true;
    }
    c_.titleBar();
    r.printAt(10, 21,
              "** INSERT TOV2 DISK" + plainNumber(static_cast<float>(needed)) + "IN DATA DRIVE **");
    r.printAt(12, 19, "<Enter Q to return to the Editing Options>");
    r.beep();
    r.printAt(r.look().waitRow, r.look().waitCol, kReturnPrompt);
    if (!c_.waitForReturnOrQuit()) return false;
  }
}

float FoodRoutines::foodsInFile() {
  return readFoodsInFile(c_.machine.drives, c_.prefixes.dataDrive, disk_);
}

float FoodRoutines::lastStoredCode() { return disk_.highestStoredCode(foodsInFile()); }

}  // namespace tov2::dbedit
