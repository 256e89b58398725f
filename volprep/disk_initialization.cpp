/*
 * Runs a two-item menu in which a digit moves the highlight and RETURN acts on it. Item 1 goes
 * through initializeDisk() and comes back to the menu; item 2 ends the program, but only when
 * returnToUtilities() agrees. Each return to the menu goes through drawMenu(), which resets the
 * highlight to item 1.
 */
#include "volprep/disk_initialization.h"

#include "formats/numbers.h"
#include "system/program_looks.h"
#include "terminal/keys.h"

namespace tov2::volprep {
namespace {

const std::vector<std::string> kItems = {" 1 - Initialize TOV2 DISK 2    ",
                                         " 2 - Return to Utility Options "};

}  // namespace

DiskInitialization::DiskInitialization(Machine& machine)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                programLook(ProgramLook::kDiskInitialization)) {}

std::string DiskInitialization::run() {
  drawMenu();
  for (;;) {
    std::string k = m_.console.readKey();
    if (k == key::kEnter) {
      if (selection_ == 2) {
        // A false result means the user gave up the return, so control falls through to redraw the
        // menu.
        if (returnToUtilities()) return "UTILMENU";
      } else {
        initializeDisk();
      }
      drawMenu();
    } else if (isLetter(k, 'H')) {
      showHelp();
      drawMenu();
    } else if (k.size() == 1) {
      float value = numericValue(k);
      if (value == 1.0f || value == 2.0f) {
        // The shared mode code follows the digit pressed, not the highlight: drawMenu() resets
        // selection_ but leaves the code at the last choice.
        m_.shared.modeCode = value;
        selection_ = static_cast<int>(value);
        drawItems();
      }
    }
  }
}

void DiskInitialization::drawMenu() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  s.print("Choose initialization option:");
  s.locate(12, 1);
  s.printLine("Press the number of your selection");
  s.printLine("then press RETURN.");
  s.printLine("< H >");
  selection_ = 1;
  drawItems();
}

void DiskInitialization::drawItems() { routines_.drawMenuItems(kItems, {7, 8}, 2, selection_); }

void DiskInitialization::showHelp() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(5, 1);
  // The double blanks in these texts fill out 80-column rows: "allows you" to "food items" takes
  // 78 characters, and two blanks make "to 8000" start the next row. Rewording means counting the
  // padding again.
  s.printLine(
      "This utility initializes an additional TOV2 Data Disk (TOV2 DISK 3).  This disk allows you "
      "to increase the capacity of the TOV2 Data Base from 4000 food items  to 8000 food items.");
  s.newLine();
  s.printLine(
      "If you wish to expand your TOV2 Data Base beyond 8000 food items, contact your  supplier "
      "for assistance.");
  s.newLine();
  s.printLine(
      "Any properly formatted floppy disk may be initialized as an TOV2 Data Disk.     See your "
      "DOS "
      "Manual for instructions on formatting floppy disks.");
  s.newLine();
  s.printLine(
      "The newly initialized TOV2 Data Disk will contain 40 additional data base       files named "
      "FILE41 through FILE80.");
  s.newLine();
  s.printLine(
      "To use this utility, select from the menu the option you wish to use, then      follow the "
      "instructions on the screen.  The initialization process takes only   a few seconds.");
  routines_.returnWait();
}

}  // namespace tov2::volprep
