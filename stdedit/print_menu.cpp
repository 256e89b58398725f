/*
 * Lets the user pick a standard, prints it and comes back to the menu until Q is confirmed with
 * RETURN. Keys only move the selection; RETURN acts on it. The status line and its row are kept as
 * members because a printer fault replaces the screen, and the retry callback has to draw the menu
 * and the status again.
 */
#include "stdedit/print_menu.h"

#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "printing/print_job.h"
#include "rda/standards.h"
#include "stdedit/printout.h"
#include "terminal/keys.h"

namespace tov2::stdedit {
namespace {

const std::vector<std::string> kPrintItems = {" 1 - U.S.RDA         ", " 2 - RDA             ",
                                              " 3 - FAO/WHO        ",  " 4 - CANADIAN RNI    ",
                                              " 5 - <Other>         ", " Q - Exit Print Menu "};
const std::vector<int> kPrintRows = {7, 8, 9, 10, 11, 12};
// Counts from 1, so it must stay the position of the Q line in the item list; 1 to 5 double as the
// standard numbers.
constexpr int kExitPrintItem = 6;
constexpr PlacedText kTexts[] = {
    {3, 29, "< Printing function >"},
    {20, 28, "** PRINTER MUST BE ON **"},
    {5, 1, "Select the dietary standard to print:"},
};
constexpr PlacedText kInstructions[] = {
    {15, 1, "Press the number of your choice"},
    {16, 1, "then press RETURN."},
};

}  // namespace

void PrintMenu::draw() {
  c_.routines.titleBar();
  c_.routines.printTexts(kTexts);
  c_.routines.drawMenuItems(kPrintItems, kPrintRows, 2, selection_);
  c_.routines.printTexts(kInstructions);
}

Stage PrintMenu::run() {
  Console& console = c_.machine.console;
  for (;;) {
    // Each round starts at 1, so RETURN alone prints standard 1.
    selection_ = 1;
    draw();
    for (;;) {
      const std::string key = console.readKey();
      if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
        selection_ = key[0] - '0';
      } else if (isLetter(key, 'Q')) {
        selection_ = kExitPrintItem;
      } else if (key == key::kEnter) {
        break;
      } else {
        continue;
      }
      c_.routines.drawMenuItems(kPrintItems, kPrintRows, 2, selection_);
    }
    if (selection_ == kExitPrintItem) return Stage::kStandardsMenu;

    std::string problem;
    try {
      if (!standardExists(c_.machine.drives, selection_)) {
        c_.routines.normalColours();
        c_.screen().clear();
        c_.screen().locate(10, 1);
        c_.routines.beep();
        c_.screen().print("** NO DATA FILE FOR DIETARY STANDARD **");
        console.pause(800);
        // Goes to the next round of the outer loop, past the completion pause and the failure
        // notice.
        continue;
      }
      print(static_cast<int16_t>(selection_));
      // A printer that takes the job at once would leave the notice no time
      // to be read; it stays about a second, so the user sees it was printed.
      c_.routines.completionPause();
    } catch (const PrintJobAbandoned&) {
    } catch (const DiskError& e) {
      problem = diskErrorMessage(e.kind(), e.file());
    } catch (const FormatError& e) {
      problem = e.message();
    }
    if (!problem.empty()) {
      c_.routines.normalColours();
      c_.screen().clear();
      c_.screen().locate(10, 1);
      c_.noticeAndWait(problem);
    }
  }
}

void PrintMenu::showPrintingStatus() {
  Screen& s = c_.screen();
  s.locate(printingStatusRow_, 1);
  s.print(printingStatus_);
  if (printingStatusRow_ == 5) {
    s.newLine();
    // 960 is 12 times 80: rows 6 to 17 are blanked, and the printer reminder on row 20 stays.
    s.print(std::string(960, ' '));  // the 12 rows below: the menu items
  }
  c_.machine.console.show();
}

void PrintMenu::print(int16_t standard) {
  // Read before the job exists, so a bad header throws with nothing sent to the printer.
  const StandardHeader header = readStandardHeader(c_.machine.drives, standard);
  if (standard == kUsRdaStandard) {
    printingStatus_ = "** PRINTING U.S.RDA VALUES **        ";
    printingStatusRow_ = 7;
  } else {
    // Even with an empty name this is 12 + 10 + 20 = 42 columns, enough to cover the 37 of the
    // prompt on row 5.
    printingStatus_ = "** PRINTING " + header.name + " VALUES **" + std::string(20, ' ');
    printingStatusRow_ = 5;
  }
  showPrintingStatus();

  PrintJob job(c_.machine.printer, c_.routines);
  job.onRetry([this] {
    draw();
    showPrintingStatus();
  });
  printStandard(c_, job, standard, header);
}

}  // namespace tov2::stdedit
