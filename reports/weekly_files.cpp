// Weekly printout files (proceed options 6 and 7): a day's totals stored as
// the next record of a data file of the user's naming on a user disk in the
// program drive, and the weekly printout of the days chosen from such a file
// (its charts in weekly_chart.cpp).
#include "reports/weekly_files.h"

#include "formats/format_error.h"
#include "formats/numbers.h"
#include "handover/analysis_summary.h"
#include "reports/nutrient_selection.h"
#include "reports/proceed_options.h"
#include "reports/report_screens.h"
#include "reports/weekly_chart.h"
#include "terminal/keys.h"

namespace tov2::reports {
namespace {

const std::vector<std::string> kDayItems = {
    " 1 - Print values for all days ", " 2 - Print values for 3 most recent days ",
    " 3 - Print values for 7 most recent days ", " 4 - Print values for 14 most recent days ",
    " 5 - Return to Proceed Options "};
const std::vector<int> kDayRows = {9, 10, 11, 12, 13};
// Days an item needs, and how many of the latest days it prints (0: all).
constexpr int kDaysNeeded[] = {0, 1, 3, 7, 14};
constexpr int kLeaveItem = 5;

}  // namespace

void WeeklyFiles::optionHeading(int option, int col) {
  const std::string& text = proceedItemText(option);
  c_.screen().locate(3, col);
  c_.screen().print(text + ">");
  c_.screen().locate(3, col + 1);
  c_.screen().print("  <");
}

void WeeklyFiles::storeDay() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  optionHeading(6, 16);
  s.locate(17, 1);
  s.print(
      "Data for Weekly Printouts is stored in a data file for recall at a later time.  You will "
      "need a formatted disk on which to store this data.  If you have not    stored weekly data "
      "for this person before, choose a name that will identify the");
  s.newLine();
  s.print(
      "file's contents.  If you have stored weekly data for this person before, be sureto use "
      "the correct file name for this person.  File names must be no longer than8 characters, "
      "and must not include spaces or punctuation.  Use Proceed Option 7");
  s.newLine();
  s.print("to generate a Weekly Prinout using data you have stored.");
  if (c_.storedForWeekly) {
    s.locate(5, 1);
    c_.routines.beep();
    s.print("** THIS DATA HAS ALREADY BEEN STORED FOR WEEKLY PRINTOUT **");
    c_.machine.console.pause(800);
    return;
  }
  const std::string name = c_.disks.fileNameForStoring(c_.a.programDrivePrefix);
  if (name == "Q") return;
  c_.disks.setPrefix(c_.a.programDrivePrefix);
  const std::string file = weeklyFileName(c_.a.programDrivePrefix, name);
  const int day = dayCountToStore(name, file);
  if (day > 0) {
    s.locate(15, 1);
    s.printLine("** Writing nutrient data to file - " + name + " **");
    s.print("   Total days stored in this file -" + plainNumber(static_cast<float>(day)));
    c_.machine.console.show();
    const WeeklyDay today{c_.a.dateText, valuesOf(c_.a.nutrientTotals, nutrientsInUse(c_.a))};
    std::string problem;
    try {
      storeWeeklyDay(c_.machine.drives, file, static_cast<int16_t>(day), today);
      c_.storedForWeekly = true;
    } catch (const FormatError&) {
      // The day's items would not fit into one record of the file.
      problem = "** THIS DAY'S DATA DOES NOT FIT INTO " + name + " - NOTHING WRITTEN **";
    } catch (const DiskError& e) {
      problem = diskErrorMessage(e.kind(), "DAY NOT STORED");
    }
    if (!problem.empty()) {
      c_.routines.blankRows(15, 16);
      c_.routines.beep();
      s.print(problem);
      c_.routines.returnWait();
    }
    c_.machine.console.pause(250);
  }
  c_.routines.titleBar();
  c_.disks.replaceDisk1();
}

// The number the day will have in the file: the stored count plus one, or 1
// for a new file the user agrees to create; 0 when the user gives up, -1
// when the file cannot take the day (the user disk is still in the drive).
int WeeklyFiles::dayCountToStore(const std::string& name, const std::string& file) {
  Screen& s = c_.screen();
  for (;;) {
    std::string problem;
    try {
      return readWeeklyDayCount(c_.machine.drives, file) + 1;
    } catch (const DiskError& e) {
      if (e.kind() == DiskErrorKind::kDiskNotReady) {
        s.locate(15, 1);
        c_.routines.beep();
        s.print("** NO DISK IN DISK DRIVE **");
        c_.routines.returnWait();
        c_.routines.blankRows(15, 15);
        continue;
      }
      if (e.kind() != DiskErrorKind::kFileNotFound)
        problem = diskErrorMessage(e.kind(), "DAY NOT STORED");
    } catch (const FormatError& e) {
      // A file whose record 1 is blank holds no day that could be read (the
      // count is written last), so it may be made new like a missing one. A
      // file that holds something else, or whose count is damaged, is not
      // written over: its days would be lost.
      if (e.problem() != kNoDayCount) problem = e.message();
    }
    s.locate(15, 1);
    c_.routines.beep();
    if (!problem.empty()) {
      s.print(problem);
      c_.routines.returnWait();
      return -1;
    }
    s.print("THE FILE DOES NOT EXIST.  Press C to create a new file, or Q to abort.");
    for (;;) {
      const std::string k = c_.machine.console.waitKey();
      if (isLetter(k, 'Q')) return 0;
      if (isLetter(k, 'C')) break;
    }
    c_.routines.clearLine(15);
    c_.routines.printAt(15, 3, "** Creating new file - " + name + " **");
    c_.machine.console.pause(500);
    return 1;
  }
}

void WeeklyFiles::printWeekly() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  optionHeading(7, 22);
  s.locate(18, 1);
  s.print(
      "You will need the user disk that has the file containing the Weekly Printout    data you "
      "wish to use.  Be sure to enter the correct file name.");
  const NamedFile named = c_.disks.fileNameForReading(c_.a.programDrivePrefix);
  if (!named.test.exists) {
    s.locate(15, 1);
    c_.routines.beep();
    if (named.test.failure == DiskErrorKind::kDiskNotReady) {
      s.print("** NO DISK IN DISK DRIVE **");
      c_.routines.returnWait();
    } else {
      s.print("** NO SUCH FILE **");
      c_.machine.console.pause(500);
    }
    // The user disk (or none) is in the program drive: disk 1 comes back
    // before the menu, so that no later option writes to the wrong disk.
    c_.routines.titleBar();
    c_.disks.replaceDisk1();
    return;
  }
  const std::string file = weeklyFileName(c_.a.programDrivePrefix, named.name);
  std::string problem;
  try {
    const int16_t days = readWeeklyDayCount(c_.machine.drives, file);
    for (int n = 1; n <= kMaxNutrients; ++n) c_.a.chosenNutrientFlags(n) = 1;
    // Whether anything was chosen does not matter: the day menu follows.
    NutrientSelection(c_.machine.console, c_.routines, c_.a, NutrientSelection::Mode::kWeekly)
        .show();
    const int first = chooseDays(named.name, days);
    if (first != 0) {
      s.locate(19, 1);
      s.print("** Reading data from file - " + named.name + " **");
      c_.machine.console.show();
      // The chosen days are read once, for every chart.
      std::vector<WeeklyDay> chosen;
      for (int d = first; d <= days; ++d)
        chosen.push_back(readWeeklyDay(c_.machine.drives, file, d));
      PrintJob job(c_.machine.printer, c_.routines);
      job.named(c_.a.clientName, "WEEKLY");
      printWeeklyPrintout(job, c_.a, chosen);
      job.end();
    }
  } catch (const PrintJobAbandoned&) {
  } catch (const DiskError& e) {
    problem = diskErrorMessage(e.kind(), "NOTHING PRINTED");
  } catch (const FormatError& e) {
    problem = e.message();
  }
  if (!problem.empty()) c_.failureScreen(problem);
  c_.routines.titleBar();
  c_.disks.replaceDisk1();
}

// The day menu: the first day to print (1, D - 2, D - 6 or D - 13), or 0 to
// go back. Items the stored days cannot fill are refused.
int WeeklyFiles::chooseDays(const std::string& name, int16_t days) {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(5, 1);
  s.printLine(name + " contains" + plainNumber(days) + "days of data.");
  s.newLine();
  s.print("Select number of days to process:");
  int current = 1;
  c_.routines.drawMenuItems(kDayItems, kDayRows, 2, current);
  numberPromptBox(c_.routines, 15, 1);
  s.locate(20, 1);
  s.print(
      "NOTE: TOV2 will not allow you to choose options 2, 3, or 4 above if you have          not "
      "stored enough days of data for that option.");
  for (;;) {
    const std::string k = c_.machine.console.readKey();
    if (k == key::kEnter) break;
    if (k.size() != 1 || k[0] < '1' || k[0] > '5') continue;
    const int item = k[0] - '0';
    if (item < kLeaveItem && days < kDaysNeeded[item]) continue;
    current = item;
    c_.routines.drawMenuItems(kDayItems, kDayRows, 2, current);
  }
  if (current == kLeaveItem) return 0;
  if (current == 1) return 1;
  return days - kDaysNeeded[current] + 1;
}

}  // namespace tov2::reports
