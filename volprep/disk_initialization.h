// VOLPREP, the data disk initialization utility: makes a formatted blank disk
// in the current drive into data disk 3 (CONFILE and FILE41.DAT to
// FILE80.DAT, room for foods 4001 to 8000), and returns to the utility menu
// only once the program disk is back in that drive.
#pragma once

#include <string>
#include <vector>

#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::volprep {

class DiskInitialization : public Program {
 public:
  explicit DiskInitialization(Machine& machine);
  std::string run() override;

 private:
  // disk_initialization.cpp
  void drawMenu();
  void drawItems();
  void showHelp();

  // initialize_disk.cpp
  void initializeDisk();
  bool waitForBlankDisk();
  bool isBlankDisk();
  void createFiles();
  void removeNewFiles(const std::vector<std::string>& newFiles);
  void rowMessage(int col, const std::string& message);

  // program_disk_return.cpp
  // True once the program disk is back; false when the user gave up (Q).
  bool returnToUtilities();

  ScreenRoutines routines_;
  int selection_ = 1;
};

}  // namespace tov2::volprep
