/*
 * Shows the standards menu, moves a selection by single keys until RETURN, and turns it into the
 * next stage of the editor. run() redraws the items after each accepted key; RETURN writes the
 * choice into the shared context for the screens that follow, and H shows a help page and starts
 * over at item 1.
 */
#include "stdedit/standards_menu.h"

#include "stdedit/help_texts.h"
#include "terminal/colour_set.h"
#include "terminal/keys.h"

namespace tov2::stdedit {
namespace {

// Items and rows are matched by position, and selection_ counts items from 1, so the order here
// must agree with kPrintItem, kExitItem and the switch in run().
const std::vector<std::string> kMenuItems = {" 1 - U.S.RDA         ", " 2 - RDA             ",
                                             " 3 - FAO/WHO        ",  " 4 - CANADIAN RNI    ",
                                             " 5 - <Other>         ", " P - Print Values    ",
                                             " Q - Utility Options "};
const std::vector<int> kMenuRows = {7, 8, 9, 10, 11, 13, 14};
constexpr int kPrintItem = 6;
constexpr int kExitItem = 7;
constexpr PlacedText kInstructions[] = {
    {16, 1, "Press the number or letter of your choice."},
    {17, 1, "then press RETURN.     < H >"},
};

}  // namespace

void StandardsMenu::draw() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  if (c_.machine.shared.colourSet == kColour) s.colour(14, 0);
  s.print("Select Dietary Standard to edit:");
  c_.routines.normalColours();
  c_.routines.drawMenuItems(kMenuItems, kMenuRows, 3, selection_);
  c_.routines.printTexts(kInstructions);
}

Stage StandardsMenu::run() {
  selection_ = 1;
  draw();
  for (;;) {
    const std::string key = c_.machine.console.readKey();
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
      selection_ = key[0] - '0';
    } else if (isLetter(key, 'P')) {
      selection_ = kPrintItem;
    } else if (isLetter(key, 'Q')) {
      selection_ = kExitItem;
    } else if (isLetter(key, 'H')) {
      help();
      // The choice made before the help is lost: 3, H, RETURN to leave the help and RETURN again
      // picks U.S.RDA.
      selection_ = 1;
      draw();
      continue;
    } else if (key == key::kEnter) {
      break;
    } else {
      continue;
    }
    c_.routines.drawMenuItems(kMenuItems, kMenuRows, 3, selection_);
  }

  c_.standard.number = static_cast<int16_t>(selection_);
  switch (selection_) {
    case 1: c_.standard.name = "U.S.RDA"; return Stage::kProteinMenu;
    case 2: c_.standard.name = "RDA"; return Stage::kSubgroupCounts;
    case 3: c_.standard.name = "FAO/WHO"; return Stage::kSubgroupCounts;
    case 4: c_.standard.name = "CANADIAN RNI"; return Stage::kSubgroupCounts;
    // The name in the context is not set here; the naming stage does that.
    case 5: return Stage::kNaming;
    case kPrintItem: return Stage::kPrintMenu;
    default: return Stage::kExit;
  }
}

void StandardsMenu::help() {
  c_.routines.titleBar();
  c_.screen().locate(3, 1);
  for (const std::string& line : help::kStandardsMenu) c_.screen().printLine(line);
  c_.routines.returnWait();
}

}  // namespace tov2::stdedit
