// The routines the Editing Options share: the food code entry, the checks of
// the disk in the data drive and the request for the data disk that holds a
// food. They keep the disk in the data drive as the last of them that read
// its CONFILE found it.
#pragma once

#include <optional>

#include "dbedit/editor_context.h"

namespace tov2::dbedit {

class FoodRoutines {
 public:
  explicit FoodRoutines(EditorContext& c) : c_(c) {}

  // Asks on row 5 until the answer is a valid food code, or Q (none).
  std::optional<float> enterFoodCode();
  // Reads the identity of the disk in the data drive; true when it is a data
  // disk. An empty drive, a blank disk or a damaged CONFILE is no data disk.
  bool checkDataDisk();
  // After a passed check: the next free code of the disk. None when the disk
  // is full (with the message when `showFull`) or its count cannot be read.
  std::optional<float> nextFreeCode(bool showFull);
  // Asks until the data drive holds the disk of the file of `code`; false
  // when the user gives the request up with Q.
  bool requestDataDisk(float code);
  // The count of foods in the current file of the disk in the data drive.
  float foodsInFile();
  // The highest food code stored on the disk in the data drive.
  float lastStoredCode();

  const DiskIdentity& disk() const { return disk_; }

 private:
  EditorContext& c_;
  DiskIdentity disk_;
};

}  // namespace tov2::dbedit
