// What the screens of the data base editor share: the machine and its screen
// routines, the disk requests, the drive prefixes of SANDD, the nutrient
// list, the option being carried out (the title bar shows it), and the pieces
// every screen draws and reads: the title bar, messages, entries, the wait
// for RETURN or Q and failure notices.
#pragma once

#include <string>

#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "system/disk_requests.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::dbedit {

// The editor's entries in the screen conventions.
Look editorLook();

// Q or q, blanks around it allowed.
bool isQuit(const std::string& entry);

class EditorContext {
 public:
  EditorContext(Machine& machine, ScreenRoutines& routines);

  Machine& machine;
  ScreenRoutines& routines;
  DiskRequests disks;  // its disk changer takes a turn in each insert loop
  DrivePrefixes prefixes;
  NutrientNames nutrients;
  int option = 0;  // the option being carried out, 1 to 6; 0 while the menu is shown

  Screen& screen() { return machine.console.screen(); }
  int nutrientCount() const { return static_cast<int>(nutrients.size()); }

  // The editor's bar with the title of the option being carried out.
  void titleBar();
  // A message at column 1 of `row`, the bell after it.
  void message(int row, const std::string& text);
  // A line typed at (row, col), kept short enough not to run into the next
  // row. The old value stays in view until typing starts; then the field is
  // blanked from `fieldFrom` (the sign place of a number), so no character
  // of the old value stands beside what is typed.
  std::string readEntry(int row, int col, int maxLength, int fieldFrom = 0);
  // Reads keys until RETURN (true) or Q (false); every other key is ignored.
  bool waitForReturnOrQuit();
  // A failure on row 5 under the title bar already drawn, with the bell and
  // the RETURN wait.
  void reportFailure(const std::string& text);
};

}  // namespace tov2::dbedit
