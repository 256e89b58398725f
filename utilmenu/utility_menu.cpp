/*
 * Shows a highlight menu and turns the user's choice into the name of the program to run next.
 * run() reads keys in a loop: the selecting keys only change selection_ and redraw the items,
 * while confirming returns the program name. selection_ counts from 1, so the table lookup
 * subtracts 1.
 */
#include "utilmenu/utility_menu.h"
#include "system/program_looks.h"

namespace tov2::utilmenu {
namespace {

// Ties a menu text to its program. Selection goes by table position, so the number inside the text
// has to match the row's place.
struct Item {
  const char* text;
  const char* program;
};

// The menu's items in order; the last one is the exit item that Q highlights.
const std::array<Item, 5> kItems = {{
    {" 1 - DIETARY STANDARDS EDITOR       ", "STDEDIT"},
    {" 2 - CLIENT PRINTOUT MESSAGE EDITOR ", "REMARKS"},
    {" 3 - NUTRIENT ADDITION              ", "ANALYTE"},
    {" 4 - DATA DISK INITIALIZATION       ", "VOLPREP"},
    {" 5 - RETURN TO MASTER OPTIONS       ", "START"},
}};
constexpr int kItemCol = 23;
constexpr int kFirstItemRow = 6;

}  // namespace

UtilityMenu::UtilityMenu(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet, programLook(ProgramLook::kUtilityMenu)) {
}

std::string UtilityMenu::run() {
  drawMenuScreen();
  for (;;) {
    MenuKey k = decodeMenuKey(m_.console.readKey(), static_cast<int>(kItems.size()));
    switch (k.kind) {
      case MenuKey::kNext:
        // The remainder wraps the highlight: with five items, 2 gives 3, and 5 gives 0 + 1, the
        // first item again.
        selection_ = selection_ % static_cast<int>(kItems.size()) + 1;
        drawItems();
        break;
      case MenuKey::kConfirm: return kItems[selection_ - 1].program;
      case MenuKey::kHelp:
        showHelp();
        // Draws the whole menu again after the help screen, which also puts the highlight back on
        // item 1.
        drawMenuScreen();
        break;
      case MenuKey::kExitItem:
        selection_ = static_cast<int>(kItems.size());
        drawItems();
        break;
      case MenuKey::kItem:
        selection_ = k.item;
        drawItems();
        break;
      case MenuKey::kNone: break;
    }
  }
}

void UtilityMenu::drawMenuScreen() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(3, 31);
  s.print("< UTILITY OPTIONS >");
  routines_.menuInstructions(17);
  selection_ = 1;
  drawItems();
}

void UtilityMenu::drawItems() {
  std::vector<std::string> texts;
  std::vector<int> rows;
  for (size_t k = 0; k < kItems.size(); ++k) {
    texts.emplace_back(kItems[k].text);
    // Items take every second row: 6, 8, 10, 12 and 14.
    rows.push_back(kFirstItemRow + 2 * static_cast<int>(k));
  }
  routines_.drawMenuItems(texts, rows, kItemCol, selection_);
}

void UtilityMenu::showHelp() {
  routines_.helpScreen({
      "The following utilities are available:",
      "",
      "1 - DIETARY STANDARDS EDITOR:  Edits and prints the five dietary standards.",
      "",
      "2 - CLIENT PRINTOUT MESSAGE EDITOR:  Edits and test-prints the messages of the",
      "    client printout.",
      "",
      "3 - NUTRIENT ADDITION:  Adds a nutrient name to the TOV2 nutrient names.",
      "",
      "4 - DATA DISK INITIALIZATION:  Prepares a blank disk as TOV2 DISK 3, for food",
      "    items 4001 to 8000.",
      "",
      "5 - RETURN TO MASTER OPTIONS:  Goes back to the TOV2 Master Options.",
  });
}

}  // namespace tov2::utilmenu
