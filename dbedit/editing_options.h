// The Editing Options menu and its help screen: each option chosen from it
// runs with the error trap armed, until an option starts another program.
// It hands over to the food name update (option 5, and after adding foods)
// and exits to the master menu (option 6), both with the program disk in the
// program drive.
#pragma once

#include <string>

#include "dbedit/editor_context.h"

namespace tov2::dbedit {

class EditingOptions {
 public:
  explicit EditingOptions(EditorContext& c) : c_(c) {}
  // The program to start next: "FOODCAT" or "START".
  std::string run();

 private:
  void draw();
  std::string carryOut(int option);
  void programDiskBack();
  std::string exitToMasterOptions();

  EditorContext& c_;
  int selected_ = 1;  // highlighted menu item, 1 to 6
};

}  // namespace tov2::dbedit
