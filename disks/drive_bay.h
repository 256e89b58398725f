// The drive bay: a box drawn over the current screen that shows which disk is
// in each drive and lets the user insert any disk of the workspace, eject a
// disk or make a new blank one. It draws on a copy of the screen, so the
// program's own screen is never touched; every change goes through Drives,
// which remembers it in the workspace.
#pragma once

#include <string>
#include <vector>

#include "disks/drives.h"
#include "terminal/screen.h"
#include "terminal/terminal.h"

namespace tov2 {

class DriveBay {
 public:
  // `terminal` shows the box and gives the keys while the bay is open.
  DriveBay(Drives& drives, Terminal& terminal) : drives_(drives), terminal_(terminal) {}

  // Shows the bay over `under` until the user leaves it (Esc or F10).
  void run(const Screen& under);

 private:
  void draw();
  void drawDrive(int row, char drive);
  void drawList();
  void message(const std::string& text);
  void insertInto(char drive);
  void eject();
  void newBlankDisk();
  void move(int by);
  std::string waitKey();

  Drives& drives_;
  Terminal& terminal_;
  Screen screen_;
  std::vector<std::string> disks_;
  int current_ = 0;  // index of the chosen disk in disks_
  int top_ = 0;      // index of the disk on the first list row
};

}  // namespace tov2
