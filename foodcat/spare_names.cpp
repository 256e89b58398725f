#include "foodcat/spare_names.h"

#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "formats/numbers.h"

namespace tov2::foodcat {

void SpareScreen::run() {
  // Names not read at start-up are read now; without them the screen is not
  // shown, so that S never saves a list without the names on the disk.
  if (!c_.sparesRead && !c_.readSpares()) return;
  draw();
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key.empty()) continue;
    if (isLetter(key, 'Q')) return;
    if (isLetter(key, 'S')) {
      saveSpares();
    } else if (isLetter(key, 'A')) {
      assignSpare();
    } else if (isLetter(key, 'C')) {
      changeSpare();
    } else if (isLetter(key, 'H')) {
      spareHelp();
    } else {
      continue;
    }
    draw();
  }
}

void SpareScreen::draw() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(3, 1);
  if (c_.spareNames.empty()) {
    s.print("None of the 5 spare food name category files are in use.");
  } else {
    s.print("The following food name category files are in use:");
    for (size_t k = 1; k <= c_.spareNames.size(); ++k) {
      s.locate(static_cast<int>(k) + 4, 10);
      s.print("SPARE" + plainNumber(static_cast<float>(k)) + "  -  " + c_.spareNames[k - 1]);
    }
  }
  s.locate(12, 1);
  s.printLine("Press A to assign a category name to a spare category.");
  s.printLine("Press C to change the category name assigned to a spare category.");
  s.printLine("Press S to save the category names as displayed above.");
  s.printLine("Press Q to return to the food category menu.");
  s.print("< H >");
}

// The question, "or enter Q to abort." and the prompt from `row`; the name
// typed, in upper case and cut to what SPFILES holds (13 characters, fewer
// for a name that must be quoted there), or nothing for Q. An empty line
// names nothing and is asked again.
std::optional<std::string> SpareScreen::askSpareName(int row, const std::string& question) {
  Screen& s = c_.screen();
  for (;;) {
    c_.routines.fieldLine(row, 1, 240, question);
    s.printLine("or enter Q to abort.");
    s.print("->");
    std::string line = c_.machine.console.readLine(kCols - s.col());
    if (isLetter(line, 'Q')) return std::nullopt;
    if (!line.empty()) return fittedSpareName(upperCase(line));
  }
}

void SpareScreen::assignSpare() {
  Screen& s = c_.screen();
  if (c_.spareNames.size() >= static_cast<size_t>(kSpareCategories)) {
    s.locate(17, 1);
    s.print("There are no additional spare categories available.");
    c_.machine.console.pause(500);
    return;
  }
  s.locate(12, 1);
  s.print(std::string(330, ' '));
  auto name = askSpareName(12, "Enter the name you would like to assign to SPARE" +
                                   plainNumber(static_cast<float>(c_.spareNames.size() + 1)));
  if (name) c_.spareNames.push_back(*name);
}

void SpareScreen::changeSpare() {
  Screen& s = c_.screen();
  c_.routines.fieldLine(12, 1, 330, "Press the number of the spare category you wish to change.");
  s.print("Press Q to abort.");
  size_t k = 0;
  while (k == 0) {
    std::string key = c_.machine.console.readKey();
    if (isLetter(key, 'Q')) return;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5' &&
        static_cast<size_t>(key[0] - '0') <= c_.spareNames.size()) {
      k = static_cast<size_t>(key[0] - '0');
    }
  }
  auto name = askSpareName(16, "Enter the new name for the " + c_.spareNames[k - 1] + " category");
  if (name) c_.spareNames[k - 1] = *name;
}

// SPFILES is rewritten whole; a failure leaves the old file and is reported.
void SpareScreen::saveSpares() {
  c_.screen().locate(17, 1);
  c_.screen().print("** SAVING CATEGORY NAMES **");
  c_.machine.console.show();
  std::string message;
  try {
    writeSpareNames(c_.machine.drives, c_.spareNames);
    // Held a moment: the spare screen drawn at once would hide that the
    // names were saved.
    c_.routines.completionPause();
    return;
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "NAMES NOT SAVED");
  } catch (const FormatError& e) {
    message = e.message();
  }
  c_.routines.failureNotice(17, message);
}

void SpareScreen::spareHelp() {
  c_.routines.titleBar();
  c_.routines.helpText(
      3, {
             "There are 5 spare food name category files.  You may use these files to store   "
             "food names for use when choosing foods for analysis.  The 5 files are marked    "
             "< spare > on the menu until you give them names using this function.  A spare",
             "category may not be used to store food names until it has been given a name.",
             "",
             "If you have given names to any of the spare food category files, they will be   "
             "displayed at the top of the page.",
             "",
             "To give a name to one of the spare categories, press A for assign, and you will "
             "be able to enter a name for the next un-named spare category.  You will name the"
             "categories in order beginning with Spare 1.  It is not necessary to name all of",
             "the spare categories at once.  You may name them as you need them.",
             "",
             "To change the name of a category you have already named, press C for change.",
             "",
             "To save the names you have assigned to the spare categories, press S for save.",
             "",
             "To return to the food category menu, press Q.  If you press Q before pressing S,"
             "you will return to the food category menu without making any changes to the     "
             "saved category names.",
         });
}

}  // namespace tov2::foodcat
