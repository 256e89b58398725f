// Loading a category in passes of 200 foods, the category header, the name
// prompt with its search, and the question whether to search the foods
// beyond the current pass.
#include "disks/disk_error.h"
#include "foodfind/food_find.h"
#include "foodfind/name_match.h"
#include "formats/format_error.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::foodfind {

// The first pass starts at the top of the file; a next pass reads the file
// again and skips the foods of the passes before. A missing or empty file
// loads no food, so every search of it finds "** NO MATCH **"; a file that
// cannot be read is reported and the category menu comes back.
FoodFind::Stage FoodFind::loadPass(bool first) {
  Screen& s = screen();
  routines_.normalColours();
  s.clear();
  if (first) {
    // The count tells readCategoryPass how many foods to skip, so a newly chosen category must not
    // inherit it from the one before.
    foodsBeforeNextPass_ = 0;
  } else {
    s.locate(7, 1);
    s.print("** Reading " + chosenFile_ + " **");
  }
  s.locate(7, 1);
  s.print("** Loading food information **");
  m_.console.show();
  std::string message;
  try {
    // The members change only once the read has succeeded. For a file of 450 foods the count goes
    // from 0 to 200, then 400, and back to 0 with the last pass; any other value than 0 means that
    // more foods follow.
    CategoryPass pass = readCategoryPass(m_.drives, chosenFile_, foodsBeforeNextPass_);
    loadedFoods_ = std::move(pass.foods);
    foodsBeforeNextPass_ = pass.foodsBeforeNextPass;
    return Stage::kNamePrompt;
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "FOODS NOT LOADED");
  } catch (const FormatError& e) {
    message = e.message();
  }
  // After a failed read the foods of the previous pass must not stay searchable, and a leftover
  // count would keep the "more foods" notice in the header.
  loadedFoods_.clear();
  foodsBeforeNextPass_ = 0;
  routines_.failureNotice(7, message);
  return Stage::kCategoryMenu;
}

// Shared by the prompt, the found list, the storing step and the question about further foods. It
// rewrites only rows 1 and 7, so a message on row 3 survives it, and it leaves the normal colours
// set.
void FoodFind::categoryHeader() {
  Screen& s = screen();
  routines_.clearLine(7);
  routines_.barColours();
  s.locate(1, 1);
  s.print(std::string(79, ' '));
  s.locate(1, 1);
  s.print(" Category name: " + menu_.current().displayName);
  if (foodsBeforeNextPass_ > 0) {
    s.locate(1, 43);
    s.print("* MORE FOODS ARE IN THIS CATEGORY *");
  }
  routines_.normalColours();
}

FoodFind::Stage FoodFind::namePrompt() {
  Screen& s = screen();
  for (;;) {
    categoryHeader();
    routines_.commandBar(24,
                         "NOTE: For best search results, use CAPS LOCK when entering food name.");
    routines_.clearLine(5);
    s.printLine("Enter a food name:");
    s.printLine("(Enter Q to return to the food categories menu");
    s.printLine("or press RETURN to list all foods in this category.)   < H >");
    s.print("->");
    // The length is limited to the columns left after the arrow, which keeps the typed text on its
    // row.
    std::string typed = m_.console.readLine(kCols - s.col());
    // Q and H are tested before the search, so either letter typed alone is a command and cannot
    // be used as a search text.
    if (isLetter(typed, 'Q')) {
      return foodsBeforeNextPass_ != 0 ? Stage::kAdditionalFoods : Stage::kCategoryMenu;
    }
    if (isLetter(typed, 'H')) {
      namePromptHelp();
      routines_.normalColours();
      s.clear();
      continue;
    }
    // 320 blanks are four rows of 80 and clear the prompt on rows 5 to 8.
    s.locate(5, 1);
    s.print(std::string(320, ' '));
    found_ = matchingFoods(loadedFoods_, typed);
    // The next turn draws the prompt again below this message. An empty text matches every name,
    // so RETURN can only end here when no food is loaded.
    if (found_.empty()) {
      s.locate(3, 1);
      routines_.beep();
      s.print("** NO MATCH **");
      continue;
    }
    // Both lists run parallel to found_ and are indexed by the same entry number, so they must be
    // resized with it. The view starts afresh too: a page offset of 40 from an earlier search
    // could lie beyond a shorter list.
    rowServings_.assign(found_.size(), 0);
    rowMealCodes_.assign(found_.size(), "");
    foundView_ = ListCursor{};
    return Stage::kFoundList;
  }
}

void FoodFind::namePromptHelp() {
  // Literals without a comma between them form one string. Their text is padded to the full 80
  // columns, so the next literal starts on a new row; a change of wording must keep that width.
  helpPage(3, {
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

// The inner loop waits for a usable key and ignores the others. H leaves it for the help page,
// after which the outer loop draws the question again. Yes loads the next pass, which replaces the
// foods held now.
FoodFind::Stage FoodFind::additionalFoods() {
  Screen& s = screen();
  for (;;) {
    routines_.normalColours();
    s.clear();
    categoryHeader();
    s.locate(5, 1);
    s.print(
        "There are additional food items in this category.  Do you wish to select from   "
        "these additional foods? (Y/N)    < H >");
    for (;;) {
      std::string key = m_.console.readKey();
      const YesNo answer = yesNoAnswer(key);
      if (answer == YesNo::kNo) return Stage::kCategoryMenu;
      if (answer == YesNo::kYes) return Stage::kNextPass;
      if (isLetter(key, 'H')) break;
    }
    additionalFoodsHelp();
  }
}

// Restores nothing itself, since additionalFoods clears the screen and asks again afterwards.
void FoodFind::additionalFoodsHelp() {
  helpPage(5, {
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
