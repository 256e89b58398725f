// START, the master menu: the boxed banner and four items. Starts the diet
// analysis, the data base editor or the utility menu by name, or ends the
// system with "TOV2 TERMINATED".
#pragma once

#include <array>
#include <string>

#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::start {

class MasterMenu : public Program {
 public:
  explicit MasterMenu(Machine& machine);
  std::string run() override;

 private:
  void drawMenuScreen();
  void drawItems();
  void showHelp();
  void terminate();

  ScreenRoutines routines_;
  std::array<std::string, 4> items_;
  std::array<std::string, 4> box_;
  int selection_ = 1;
  std::string lastKey_;
};

}  // namespace tov2::start
