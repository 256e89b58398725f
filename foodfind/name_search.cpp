/*
 * Each public step draws its own display on the shared screen and returns the Stage that is to
 * follow, so no step calls the next one itself. The steps hand data on through the context:
 * loading fills loadedFoods, and the prompt turns the typed text into indexes of that list in
 * found. foodsBeforeNextPass ties them together: 0 means the file is exhausted, anything else is
 * where the next load starts and makes Q at the prompt lead to the question about additional
 * foods.
 */
#include "foodfind/name_search.h"

#include "disks/disk_error.h"
#include "foodfind/name_match.h"
#include "formats/format_error.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::foodfind {

// The first pass starts at the top of the file; a next pass reads the file
// again and skips the foods of the passes before. A missing or empty file
// loads no food, so every search of it finds "** NO MATCH **"; a file that
// cannot be read is reported and the category menu comes back.
Stage NameSearch::loadPass(bool first) {
  Screen& s = c_.screen();
  c_.routines.normalColours();
  s.clear();
  if (first) {
    // The user may have left an earlier category with foods still unread, so the old position must
    // not carry over into this file.
    c_.foodsBeforeNextPass = 0;
  } else {
    s.locate(7, 1);
    s.print("** Reading " + c_.chosenFile + " **");
  }
  s.locate(7, 1);
  s.print("** Loading food information **");
  c_.machine.console.show();
  std::string message;
  try {
    // With 450 foods the third argument is 0, then 200, then 400, and the last pass sets it back
    // to 0. The context changes only after the whole pass has been read.
    CategoryPass pass = readCategoryPass(c_.machine.drives, c_.chosenFile, c_.foodsBeforeNextPass);
    c_.loadedFoods = std::move(pass.foods);
    c_.foodsBeforeNextPass = pass.foodsBeforeNextPass;
    return Stage::kNamePrompt;
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "FOODS NOT LOADED");
  } catch (const FormatError& e) {
    message = e.message();
  }
  // The foods of the previous pass or category are still loaded when the read throws; both fields
  // are emptied so that nothing stale can be searched or continued.
  c_.loadedFoods.clear();
  c_.foodsBeforeNextPass = 0;
  c_.routines.failureNotice(7, message);
  return Stage::kCategoryMenu;
}

Stage NameSearch::namePrompt() {
  Screen& s = c_.screen();
  for (;;) {
    c_.categoryHeader();
    c_.routines.commandBar(24,
                           "NOTE: For best search results, use CAPS LOCK when entering food name.");
    c_.routines.clearLine(5);
    s.printLine("Enter a food name:");
    s.printLine("(Enter Q to return to the food categories menu");
    s.printLine("or press RETURN to list all foods in this category.)   < H >");
    s.print("->");
    std::string typed = c_.machine.console.readLine(kCols - s.col());
    // Q and H alone are commands, so neither can be searched for as a one-letter name.
    if (isLetter(typed, 'Q')) {
      return c_.foodsBeforeNextPass != 0 ? Stage::kAdditionalFoods : Stage::kCategoryMenu;
    }
    if (isLetter(typed, 'H')) {
      namePromptHelp();
      c_.routines.normalColours();
      // The prompt redraws only its own lines, so the rest of the help page would stay around it
      // without this.
      s.clear();
      continue;
    }
    s.locate(5, 1);
    // 320 blanks cover four rows of 80, the prompt's rows 5 to 8, with the typed text.
    s.print(std::string(320, ' '));
    // The indexes hold only for the foods loaded now. RETURN gives an empty text, which fails to
    // match only when no food is loaded.
    c_.found = matchingFoods(c_.loadedFoods, typed);
    if (c_.found.empty()) {
      s.locate(3, 1);
      c_.routines.beep();
      s.print("** NO MATCH **");
      // The screen is not cleared on this path, so the message in row 3 stays above the new
      // prompt.
      continue;
    }
    return Stage::kFoundList;
  }
}

void NameSearch::namePromptHelp() {
  // A literal with no comma after it fills all 80 columns, and the text joined to it runs on in
  // the next row. Changing its length shifts the rows below.
  c_.helpPage(3,
              {
                  "NOTE: Use CAPS LOCK when searching for food names.",
                  "",
                  "Enter the name of a food you wish to analyze that is found in this category.    "
                  "For best results, enter names such as MILK instead of 2% LOWFAT MILK.",
                  "",
                  "TOV2 will display a list of all foods in the category that contain the name you "
                  "entered.  Choose from the list by following the instructions on the bar at the  "
                  "bottom of the display.",
                  "",
                  "To list all of the foods in the category, just press RETURN.",
                  "",
                  "When you see <MORE> at the bottom of a display, there are more food items to see"
                  "on the next display page.  Press N to see the next page.  When <MORE> appears",
                  "at the top of a display page, there are more items to see on the previous page. "
                  "Press P to see these food items.",
                  "",
                  "When the message MORE FOODS IN THIS CATEGORY appears at the top right of the    "
                  "display, there are more items in the category than can be displayed at one time."
                  "To view the additional food items, press Q.",
                  "",
              });
}

Stage NameSearch::additionalFoods() {
  Screen& s = c_.screen();
  for (;;) {
    c_.routines.normalColours();
    s.clear();
    c_.categoryHeader();
    s.locate(5, 1);
    s.print(
        "There are additional food items in this category.  Do you wish to select from   "
        "these additional foods? (Y/N)    < H >");
    // Other keys are ignored without redrawing; H leaves this loop, and the outer one rebuilds the
    // whole display after the help.
    for (;;) {
      std::string key = c_.machine.console.readKey();
      const YesNo answer = yesNoAnswer(key);
      if (answer == YesNo::kNo) return Stage::kCategoryMenu;
      // foodsBeforeNextPass is left as it is, since the next load starts from it.
      if (answer == YesNo::kYes) return Stage::kNextPass;
      if (isLetter(key, 'H')) break;
    }
    additionalFoodsHelp();
  }
}

void NameSearch::additionalFoodsHelp() {
  // The 200 in this text is written out and does not follow kFoodsPerPass.
  c_.helpPage(5,
              {
                  "There are more foods in this category than could be shown on the list you have  "
                  "just searched.  If you have found all of the foods you need from this category, "
                  "press N and you will return to the food category menu.  If you did not find all",
                  "of the foods you need from this category, press Y and you will be able to search"
                  "more food items.",
                  "",
                  "The computer is able to hold 200 items from each category at a time.  Thus, to",
                  "search completely through a category containing 300 food items, you must first  "
                  "search the first 200 items, then search the remaining 100 items.",
                  "",
              });
}

}  // namespace tov2::foodfind
