/*
 * Lets the user switch six printouts on and off by number and records whether any is wanted. run()
 * draws the menu, flips flags in the shared selection as keys come in, and works out the block's
 * summary flag once the key loop ends. An empty selection leads to a second screen, from which the
 * user either returns to the menu or goes on without printing.
 */
#include "reports/printout_menu.h"

#include "formats/numbers.h"
#include "reports/report_screens.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::reports {
namespace {

// Entry p - 1 belongs to printout p. All are padded to 28 characters, so the highlighted bars are
// equally wide.
const std::array<std::string, 6> kMenuTexts = {
    " 1 - Spreadsheet printout   ", " 2 - Tabular printout       ", " 3 - Graphic printout       ",
    " 4 - List of foods analyzed ", " 5 - Sequence printout      ", " 6 - Client printout        ",
};

// The runs of blanks inside the texts fill rows of 80 characters: in the first, "pressing" ends at
// 78 and two blanks put "the" at the start of the next row. Changing a word means counting its row
// again.
const std::vector<std::string> kSelectionHelp = {
    "You may choose any combination of the TOV2 printouts from the menu by pressing  the numbers "
    "of the printouts you desire.  It is not necessary to choose any of  the printouts.  TOV2 "
    "will perform an analysis even if no printout is selected.",
    "",
    "If you select a printout you do not wish to obtain after all, simply press its  number "
    "again.  Only the printouts that are highlighted will be generated.",
    std::string(79, '\xC4'),
    "* The TOV2 Spreadsheet reports the nutrient content of each food and total        nutrient "
    "amounts.",
    "* The TOV2 Tabular Printout reports totals for each nutrient and percent          dietary "
    "standard consumed.",
    "* The TOV2 Graphic Printout presents a bar graph of the percent of dietary        standard, "
    "calorie distribution, nutrients present in amounts less than 2/3 of",
    "  the dietary standard, and sources of the most sodium, cholesterol, and fat.",
    "* The TOV2 List of Foods Analyzed produces a printout of the foods in the menu,   recipe, "
    "diet, or meal analyzed.",
    "* The TOV2 Sequence Printout places foods in the menu, recipe, diet, or meal in    "
    "descending order by nutrient weight or nutrient density per 100 or 1000 Kcal.",
    "* The TOV2 Client Printout produces a uniquely designed printout that can be      easily "
    "interpreted by the non-nutritionist.",
};

constexpr PlacedText kSelectionTexts[] = {
    {13, 3, "Press the number of a printout to select or de-select it."},
    {14, 3, "Select as many printouts as you require."},
    {15, 3, "Press RETURN when you are done selecting.     < H >"},
};

}  // namespace

bool PrintoutMenu::run() {
  for (;;) {
    draw();
    numberMenuKeys(
        c_.machine.console, 6,
        [&] {
          help();
          // Help has replaced the menu on the screen, so all of it is drawn again, whereas a
          // number key needs just the selections.
          draw();
        },
        [&](int p) {
          // The selection is indexed by the printout number itself, 1 to 6, unlike the menu texts.
          int16_t& flag = c_.selection[static_cast<size_t>(p)];
          flag = flag == 1 ? 0 : 1;
          drawSelections();
        });
    // Cleared on every pass, so that it follows the flags as they stand now and not an earlier
    // round.
    c_.a.printoutsSelected = 0;
    for (int p = 1; p <= 6; ++p) {
      if (c_.selection[static_cast<size_t>(p)] == 1) c_.a.printoutsSelected = 1;
    }
    if (c_.a.printoutsSelected == 1) return true;
    if (!noPrintoutsScreen()) return false;
  }
}

void PrintoutMenu::draw() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(3, 1);
  s.print("Select printouts for this analysis:");
  c_.routines.box(12, 1, 59, 3);
  c_.routines.printTexts(kSelectionTexts);
  drawSelections();
}

void PrintoutMenu::drawSelections() {
  Screen& s = c_.screen();
  s.locate(18, 12);
  // Printouts that go to files need no printer on line and no paper.
  const std::string goesTo = c_.machine.printer.goesTo();
  // Padded to 58, the length of the other notice.
  s.print(goesTo.empty() ? "NOTE - Printer must be on line.  Check for adequate paper."
                         : padded("NOTE - Printouts go to " + goesTo + ".", 58));
  bool any = false;
  for (int p = 1; p <= 6; ++p) {
    const bool on = c_.selection[static_cast<size_t>(p)] == 1;
    any = any || on;
    // Printouts 1 to 6 stand on rows 5 to 10.
    s.locate(p + 4, 3);
    if (on) {
      c_.routines.highlightColours();
    } else {
      c_.routines.normalColours();
    }
    s.print(kMenuTexts[static_cast<size_t>(p - 1)]);
    c_.routines.normalColours();
  }
  s.locate(7, 50);
  // This is redrawn in place without clearing the screen, so 30 blanks wipe out the 25 characters
  // of the message once something is selected.
  s.print(any ? std::string(30, ' ') : "< No printouts selected >");
}

void PrintoutMenu::help() {
  c_.routines.titleBar();
  c_.routines.helpText(3, kSelectionHelp);
}

bool PrintoutMenu::noPrintoutsScreen() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  s.printLine("<< NO PRINTOUTS HAVE BEEN SELECTED FOR PRINTING.>>");
  s.newLine();
  s.printLine("Press C to continue the analysis without generating any printouts, or");
  s.printLine("press RETURN to select printouts.");
  // Other keys are ignored, so the user has to decide one way or the other.
  for (;;) {
    std::string k = c_.machine.console.readKey();
    if (k == key::kEnter) return true;
    if (isLetter(k, 'C')) return false;
  }
}

}  // namespace tov2::reports
