// Option 3, print out food data: the stored data of a range of food codes on
// the printer, a block of twelve lines per food. The range may run across
// both data disks: past the end of a full disk the next one is asked for;
// past the last food of a disk that is not full the printout ends.
#pragma once

#include <string>

#include "dbedit/editor_context.h"
#include "dbedit/food_codes.h"
#include "dbedit/food_routines.h"

namespace tov2::dbedit {

class FoodPrintout {
 public:
  explicit FoodPrintout(EditorContext& c) : c_(c), foodRoutines_(c) {}
  // The range, then the printout: back to the Editing Options ("").
  std::string run();

 private:
  // The starting and ending code; false when the user quits with Q.
  bool enterRange();
  // The code the printout stopped before when the user gave up at a disk
  // request; 0 when it ran to its end.
  float printRange();
  void setLastPrintable();
  void showPrinting();

  EditorContext& c_;
  FoodRoutines foodRoutines_;
  float startCode_ = 0.0f;
  float endCode_ = 0.0f;
  // What may be printed from the disk in the data drive.
  PrintableCodes printable_;
};

}  // namespace tov2::dbedit
