#include "start/master_menu.h"

#include "formats/numbers.h"
#include "system/program_looks.h"
#include "terminal/colour_set.h"
#include "terminal/keys.h"

namespace tov2::start {
namespace {

// A colour set other than 7 or 11 (0 on the first start) becomes 7 and is
// written back into the shared block.
int correctedColourSet(SharedBlock& shared) {
  if (shared.colourSet != kMonochrome && shared.colourSet != kColour) {
    shared.colourSet = kMonochrome;
  }
  return shared.colourSet;
}

const char kCreditLeft[] = "Diet and nutrient analysis";
const char kCreditRight[] = "For professionals";

}  // namespace

MasterMenu::MasterMenu(Machine& machine)
    : Program(machine),
      routines_(machine.console, correctedColourSet(machine.shared),
                programLook(ProgramLook::kMasterMenu)) {
  items_ = {" 1 - DIET ANALYSIS ", " 2 - FILE EDITOR   ", " 3 - UTILITY MENU  ",
            " 4 - EXIT TOV2     "};
  const std::string rule(28, '\xCD');
  box_ = {"\xC9" + rule + "\xBB", "\xBA         Tovalis 2          \xBA",
          "\xBA       Master Options       \xBA", "\xC8" + rule + "\xBC"};
}

std::string MasterMenu::run() {
  // The key loop leaves the numeric value of its last read in the mode code;
  // starting from 0 keeps it non-negative even when RETURN was typed ahead
  // and no empty poll came before it.
  m_.shared.modeCode = 0;
  drawMenuScreen();
  for (;;) {
    lastKey_ = m_.console.readKey();
    if (lastKey_ == " ") {
      selection_ = selection_ % 4 + 1;
      drawItems();
    } else if (lastKey_ == key::kEnter) {
      switch (selection_) {
        case 1: return "ANALYSIS";
        case 2: return "DBEDIT";
        case 3: return "UTILMENU";
        default: terminate(); return "";
      }
    } else if (isLetter(lastKey_, 'H')) {
      showHelp();
      drawMenuScreen();
    } else if (isLetter(lastKey_, 'Q')) {
      selection_ = 4;
      drawItems();
    } else {
      // Every other read, an empty poll too, leaves its numeric value in the
      // mode code; a digit 1-4 also moves the highlight.
      float value = key::isExtended(lastKey_) ? 0.0f : numericValue(lastKey_);
      m_.shared.modeCode = value;
      if (value > 0 && value < 5) {
        selection_ = static_cast<int>(value);
        drawItems();
      }
    }
  }
}

void MasterMenu::drawMenuScreen() {
  Screen& s = screen();
  routines_.titleBar();
  // The command bar with a credit at each end, the right one from column 61.
  std::string credits = kCreditLeft;
  credits.resize(61 - 2, ' ');
  routines_.commandBar(24, credits + kCreditRight);
  routines_.menuInstructions(16);
  s.locate(21, 1);
  std::string first = "The  < H >  symbol indicates that additional help information is available.";
  first.resize(80, ' ');
  s.printLine(first + "Whenever this symbol appears, you may press H to see the help information.");
  if (m_.shared.colourSet == kColour) s.colour(14, 0);
  for (int k = 0; k < 4; ++k) {
    s.locate(k + 3, 25);
    s.print(box_[k]);
  }
  routines_.normalColours();
  selection_ = 1;
  drawItems();
}

void MasterMenu::drawItems() {
  routines_.drawMenuItems({items_.begin(), items_.end()}, {8, 10, 12, 14}, 31, selection_);
}

void MasterMenu::showHelp() {
  routines_.helpScreen({
      "The following selections are available:",
      "",
      "1 - DIET ANALYSIS: Activates the TOV2 diet analysis software.  Choose this                  "
      "       option to analyze data.  See Section 2 of the TOV2 manual                       for "
      "more information about this option.",
      "",
      "2 - FILE EDITOR:   Activates the TOV2 file editing software.  Choose this option            "
      "       to add food data to the TOV2 Data Base, modify foods, or                        "
      "print a listing of items in the data base.  See Section 3 of",
      "                   the TOV2 manual for more information about this option.",
      "",
      "3 - UTILITY MENU:  Presents the TOV2 Utility Menu which allows you to choose                "
      "       from a list of nine utility programs.  See Section 4 of the                     "
      "TOV2 manual for more information about TOV2 Utilities.",
      "",
      "4 - EXIT TOV2:     Choose this option when you are finished using TOV2.",
  });
}

void MasterMenu::terminate() {
  Screen& s = screen();
  routines_.normalColours();
  s.clear();
  s.locate(10, 32);
  s.printLine("TOV2 TERMINATED");
  s.locate(23, 1);
  m_.console.show();
}

}  // namespace tov2::start
