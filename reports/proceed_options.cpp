/*
 * Runs the menu that follows a report and tells the caller which program comes next. A number key
 * only moves the highlight; the option runs once the key loop has ended, and the menu is then
 * drawn afresh. Options 2 and 8 leave the loop by returning a program name, while the others hand
 * the shared context to a short-lived object and come back. Option 2 also resets the analysis
 * block and leaves a mode code for the next program.
 */
#include "reports/proceed_options.h"

#include "formats/numbers.h"
#include "reports/averaging.h"
#include "reports/food_item_store.h"
#include "reports/report_screens.h"
#include "reports/weekly_files.h"
#include "system/disk_probe.h"
#include "terminal/keys.h"

namespace tov2::reports {
namespace {

constexpr float kAnotherAnalysis = -89.0f;

// Option k is element k - 1. The order has to match the cases in run() and the rows in kItemRows.
const std::vector<std::string> kProceedItems = {
    " 1 - Store totals for multiple day averaging. ",
    " 2 - Proceed with another analysis. ",
    " 3 - Process multiple-day averages. ",
    " 4 - Clear the averaging data file. ",
    " 5 - Store this data as a food item in the data base. ",
    " 6 - Store nutrient data for weekly printout. ",
    " 7 - Process weekly printout. ",
    " 8 - Exit to the Master Options. ",
};

// The runs of blanks inside an entry wrap it on an 80-column screen. In entry 1 the text up to
// "results of" is 78 characters; six blanks fill the row and indent "this" by four on the next.
// Rewording an entry means counting them again. An entry that starts with four blanks continues
// the one before.
const std::vector<std::string> kProceedHelp = {
    "The PROCEED OPTIONS:",
    "",
    "1 - STORE TOTALS FOR MULTIPLE DAY AVERAGING allows you to store the results of      this "
    "analysis for averaging with the results of other analyses in a multiple    day series.",
    "2 - PROCEED WITH ANOTHER ANALYSIS allows you to perform another analysis.",
    "3 - PROCESS MULTIPLE-DAY AVERAGES allows you to generate a printout showing the     averaged "
    "data for all of the days you have stored using Option 1, above.",
    "4 - CLEAR THE AVERAGING FILE allows you to clear all averaged data and begin        to "
    "average a new multiple-day series.  Use this option ONLY after you have      completed "
    "analysis of all days in a multiple-day series and have obtained",
    "    the averaged printouts using Proceed Option 3, above.",
    "5 - STORE THIS DATA AS A FOOD ITEM allows you to store the results of this          "
    "analysis (most likely a recipe) as a food item in the data base.  This is a     two step "
    "process.  After using this option, you must use Editing Option 4,",
    "    Add Food Data From Analysis, of the File Editor to complete the transfer.",
    "6 - STORE NUTRIENT DATA FOR WEEKLY PRINTOUT allows you to store the results of      this "
    "analysis for inclusion in a Weekly Printout.",
    "7 - PROCESS WEEKLY PRINTOUT allows you to make a Weekly Printout that shows the     amount "
    "consumed for any nutrient during the last 3, 7, or 14 days.",
    "8 - EXIT TO THE MASTER OPTIONS   (self explanatory)",
};

// One screen row per item of kProceedItems; a new option needs a row here, a text there, a case in
// run() and a higher count in its numberMenuKeys call.
const std::vector<int> kItemRows = {7, 8, 9, 10, 11, 12, 13, 14};
constexpr PlacedText kNotes[] = {
    {18, 45, "< H >"},
    {21, 1, "All options will return to this menu after completion (except option 2)."},
    {22, 1, "Select option 2 when you are finished using the other options."},
};

}  // namespace

// Takes 1 to 8; at() throws std::out_of_range for anything else, 0 included, as 0 - 1 becomes a
// huge index.
const std::string& proceedItemText(int option) {
  return kProceedItems.at(static_cast<size_t>(option - 1));
}

std::string ProceedOptions::run() {
  for (;;) {
    draw();
    // Has to agree with draw(), which highlights item 1: RETURN pressed straight away runs option
    // 1. The help callback redraws the menu and so sets it back to 1 too.
    int current = 1;
    numberMenuKeys(
        c_.machine.console, 8,
        [&] {
          help();
          draw();
          current = 1;
        },
        [&](int option) {
          current = option;
          drawItems(current);
        });
    switch (current) {
      case 1: MultipleDayAveraging(c_).store(); break;
      case 2: return anotherAnalysis();
      case 3: MultipleDayAveraging(c_).printAverages(); break;
      case 4: MultipleDayAveraging(c_).clear(); break;
      case 5: FoodItemStore(c_).run(); break;
      case 6: WeeklyFiles(c_).storeDay(); break;
      case 7: WeeklyFiles(c_).printWeekly(); break;
      // Option 8.
      default: return exitToMasterOptions();
    }
  }
}

void ProceedOptions::draw() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 29);
  s.print("<< PROCEED OPTIONS >>");
  numberPromptBox(c_.routines, 16, 20);
  c_.routines.printTexts(kNotes);
  drawItems(1);
}

void ProceedOptions::drawItems(int current) {
  c_.routines.drawMenuItems(kProceedItems, kItemRows, 20, current);
}

void ProceedOptions::help() { c_.routines.helpScreen(kProceedHelp); }

// Prepares the block for a new analysis, asks whether personal data is to be entered again, and
// returns the program to start. The answer travels in the block's reenterFlag.
std::string ProceedOptions::anotherAnalysis() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  // The new analysis has not been stored anywhere yet, so both marks of the last one are dropped.
  c_.storedForAveraging = false;
  c_.storedForWeekly = false;
  s.locate(8, 30);
  s.print("** INITIALIZING **");
  c_.machine.console.show();
  resetAnalysis(c_.a);
  // The prefix is set before the disk number is asked for, so that the number comes from the drive
  // the block names. It arrives as a float and is rounded before the lookup.
  c_.disks.setPrefix(c_.a.dataDrivePrefix);
  c_.a.dataDiskNumber = static_cast<int16_t>(diskOfFile(roundToInteger(c_.disks.diskNumber())));

  c_.routines.titleBar();
  s.locate(3, 1);
  s.printLine("Do you wish to re-enter personal data?");
  s.print("Press Y for yes, or N for no.");
  // Any key but Y or N is ignored and the question stays up.
  for (;;) {
    std::string k = c_.machine.console.readKey();
    if (isLetter(k, 'Y')) {
      c_.a.reenterFlag = "Y";
      // Flag 1 means not in the analysis, so Y starts with no nutrient chosen. N leaves the flags
      // as resetAnalysis left them.
      for (int n = 1; n <= kMaxNutrients; ++n) c_.a.analysisNutrientFlags(n) = 1;
      break;
    }
    if (isLetter(k, 'N')) {
      c_.a.reenterFlag = "N";
      break;
    }
  }
  c_.routines.titleBar();
  s.locate(5, 1);
  s.print("* PLEASE WAIT *");
  c_.machine.console.show();
  c_.machine.shared.modeCode = kAnotherAnalysis;
  return "ANALYSIS";
}

// The disk check comes first, as its message asks for disk 1 in the program drive before START is
// named as the next program.
std::string ProceedOptions::exitToMasterOptions() {
  c_.disks.programDiskCheck(c_.a.programDrivePrefix,
                            "*** Insert TOV2 DISK 1 in the PROGRAM DRIVE then press RETURN ***");
  c_.routines.titleBar();
  c_.screen().print(kExiting);
  c_.routines.completionPause();
  return "START";
}

}  // namespace tov2::reports
