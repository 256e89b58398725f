#include "analyte/nutrient_addition.h"

#include <algorithm>

#include "formats/format_error.h"
#include "system/program_looks.h"

namespace tov2::analyte {

NutrientAddition::NutrientAddition(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                programLook(ProgramLook::kNutrientAddition)) {
  table_.resize(kMaxNutrients);
}

std::string NutrientAddition::run() {
  if (!loadNutrients()) return abortedEnding();
  showNameList(ListForm::kNames);
  if (!roomForAnother()) return abortedEnding();
  for (;;) {
    if (!enterName()) return abortedEnding();
    chooseUnit();
    if (!enterShortName()) return abortedEnding();
    for (;;) {
      Choice choice = confirm();
      if (choice == Choice::kAbort) return abortedEnding();
      if (choice == Choice::kStore && store()) return ending("** NUTRIENT ADDITION COMPLETE **");
      if (choice == Choice::kReenterAll) break;
    }
    --count_;
    showNameList(ListForm::kNames);
  }
}

bool NutrientAddition::loadNutrients() {
  statusScreen("** LOADING NUTRIENT NAMES **");
  return fileStep(
      [this] {
        NutrientNames read = readNutrients(m_.drives);
        count_ = static_cast<int>(read.size());
        std::copy(read.begin(), read.end(), table_.begin());
      },
      "NUTRIENT NAMES NOT LOADED");
}

// Runs one file operation. A disk that refuses it or a damaged file is shown
// on row 7 (the kind of failure and what was not done) and gives false.
bool NutrientAddition::fileStep(const std::function<void()>& step, const std::string& notDone) {
  try {
    step();
    return true;
  } catch (const DiskError& e) {
    showError(7, diskErrorMessage(e.kind(), notDone));
  } catch (const FormatError& e) {
    showError(7, e.message());
  }
  return false;
}

// A food record has 32 value slots, so a full file takes no further nutrient.
bool NutrientAddition::roomForAnother() {
  if (count_ < kMaxNutrients) return true;
  showError(20, "** 32 NUTRIENTS ALREADY DEFINED - NO ROOM FOR ANOTHER NUTRIENT **");
  return false;
}

// The message with a bell on `row`, then the RETURN wait.
void NutrientAddition::showError(int row, const std::string& message) {
  screen().locate(row, 1);
  routines_.beep();
  screen().print(message);
  routines_.returnWait();
}

// The last screen before the utility menu: the message and "< EXITING >",
// held long enough to be read.
std::string NutrientAddition::ending(const std::string& message) {
  statusScreen(message);
  routines_.printAt(8, 1, kExiting);
  routines_.completionPause();
  return "UTILMENU";
}

// Title bar and a status message on row 5, shown at once.
void NutrientAddition::statusScreen(const std::string& message) {
  routines_.titleBar();
  screen().locate(5, 1);
  screen().print(message);
  m_.console.show();
}

}  // namespace tov2::analyte
