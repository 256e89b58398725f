// UTILMENU, the utility menu: a highlight menu of the four utilities and the
// way back to the master options. Started by START and by every utility when
// it ends; the mode code it receives means nothing to it, and it sets none.
#pragma once

#include <array>
#include <string>

#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::utilmenu {

class UtilityMenu : public Program {
 public:
  explicit UtilityMenu(Machine& machine);
  std::string run() override;

 private:
  void drawMenuScreen();
  void drawItems();
  void showHelp();

  ScreenRoutines routines_;
  int selection_ = 1;
};

}  // namespace tov2::utilmenu
