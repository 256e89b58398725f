// What the disk in the data drive allows, from its identity and the count of
// foods in its current file: the code a new food gets, and the codes the
// food data printout may print from it.
#pragma once

#include <optional>
#include <string>

#include "formats/foodbase.h"

namespace tov2::dbedit {

// A typed food code: its numeric value when that is a valid food code.
std::optional<float> typedFoodCode(const std::string& entry);

// The next free code of the disk; none when the disk is full.
std::optional<float> freeFoodCode(const DiskIdentity& disk, float foodsInFile);

// The highest code that may be printed from the disk: its last stored food
// when it is not full (that food ends the data base), else its capacity.
struct PrintableCodes {
  float last = 0.0f;
  bool endsDataBase = false;
};
PrintableCodes printableCodes(const DiskIdentity& disk, float foodsInFile);

}  // namespace tov2::dbedit
