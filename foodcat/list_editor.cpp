// The list editor of one category: the whole file in memory, shown in pages
// of 20; A, D and C open the add, delete and change screens; Q leaves,
// offering to store the edited list as the new file.
#include "disks/disk_error.h"
#include "foodcat/food_name_update.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodcat {

void FoodNameUpdate::listEditor() {
  if (!loadCategory()) return;
  cursor_ = ListCursor{};
  drawList();
  for (;;) {
    std::string key = m_.console.readKey();
    if (key.empty()) continue;
    int total = static_cast<int>(list_.size());
    // Delete and change need a food on the cursor line: on an empty list
    // they are ignored.
    bool onFood = cursor_.entry() <= total;
    if (isLetter(key, 'A')) {
      addFood();
    } else if (isLetter(key, 'D')) {
      if (!onFood) continue;
      deleteFood();
    } else if (isLetter(key, 'C')) {
      if (!onFood) continue;
      changeFood();
    } else if (isLetter(key, 'H')) {
      listHelp();
    } else if (isLetter(key, 'N')) {
      if (cursor_.pageOffset + 20 >= total) continue;
      cursor_.pageOffset += 20;
    } else if (isLetter(key, 'P')) {
      if (cursor_.pageOffset < 20) continue;
      cursor_.pageOffset -= 20;
    } else if (isLetter(key, 'Q')) {
      leaveList();
      return;
    } else {
      ListKey k = decodeListKey(key);
      if (k.kind == ListKey::kUp) cursor_.move(screen(), -1);
      if (k.kind == ListKey::kDown) cursor_.move(screen(), 1);
      cursor_.mark(screen());
      continue;
    }
    drawList();
  }
}

// Reads the chosen file whole. A missing file is an empty list. A file of
// more than 600 foods is not loaded at all (the user is told so): editing
// part of it and storing that would drop the rest of the file.
bool FoodNameUpdate::loadCategory() {
  Screen& s = screen();
  changed_ = false;
  routines_.normalColours();
  s.clear();
  s.locate(7, 1);
  s.print("** Loading food information **");
  m_.console.show();
  std::string message;
  try {
    list_ = readCategory(m_.drives, chosenFile_);
    if (static_cast<int>(list_.size()) <= kMaxListFoods) return true;
    message = "** " + chosenFile_ + " HOLDS MORE THAN 600 FOODS - IT CANNOT BE EDITED HERE **";
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "CATEGORY NOT LOADED");
  } catch (const FormatError& e) {
    message = e.message();
  }
  list_.clear();
  routines_.failureNotice(7, message);
  return false;
}

void FoodNameUpdate::categoryBar() {
  routines_.titleBar("Category name: " + menu_.current().displayName,
                     "Total foods in file -" + plainNumber(static_cast<float>(list_.size())), 50);
}

// The page at the page offset with the cursor on its first line. When the
// last food of the last page was deleted, the page before is shown instead
// of an empty one.
void FoodNameUpdate::drawList() {
  Screen& s = screen();
  int total = static_cast<int>(list_.size());
  if (cursor_.pageOffset >= total && cursor_.pageOffset > 0) cursor_.pageOffset -= 20;
  categoryBar();
  cursor_.fitPage(total);
  s.locate(2, 65);
  s.printLine("List page -" + plainNumber(static_cast<float>((cursor_.pageOffset + 20) / 20)));
  if (cursor_.pageOffset > 0) {
    s.locate(2, 2);
    s.print("< More >");
  }
  for (int k = 1; k <= cursor_.pageLines; ++k) {
    const CategoryFood& f = list_[k + cursor_.pageOffset - 1];
    s.locate(k + 2, 4);
    s.print(" " + f.name);
    s.locate(k + 2, 42);
    s.print(f.servingSize);
    s.locate(k + 2, 56);
    s.printLine(plainNumber(f.code));
  }
  if (total > cursor_.pageOffset + 20) s.print(" < More >");
  cursor_.cursorLine = 1;
  routines_.commandBar(
      25, "N-Next pg  P-Prev pg  A-Add D-Delete C-Change  \x18-up  \x19-dn  Q-Categories < H >");
  cursor_.mark(s);
}

void FoodNameUpdate::listHelp() {
  categoryBar();
  routines_.helpText(
      5, {
             "This is a list of all of the foods in the category you have selected.  The name "
             "of the category is shown on the bar at the top of the display along with the    "
             "total number of food names in the category.",
             "",
             "Use the instructions on the bar at the bottom of the display to change pages,   "
             "move the cursor, or activate the add, delete, and change functions:",
             "",
             "If <MORE> appears at the bottom of the list, you can press N to see the next    "
             "page of food names.  If <MORE> appears at the top of the list, you can press P  "
             "to see the previous page of food names.",
             "",
             "Use the UP and DOWN arrow keys on the keypad to move the cursor up and down     "
             "through the displayed portion of the list.",
             "",
             "Press Q to return to  the food category menu.",
         });
  categoryBar();
  routines_.helpText(
      5, {
             "To ADD a food name to the list, place the cursor next to the food in front of   "
             "which you wish to insert the new name, serving size, and code number.  Press A  "
             "and the ADD function will be activated.",
             "",
             "To DELETE a food name from the list, place the cursor next to the food item you "
             "wish to delete.  Press D and the DELETE function will be activated.",
             "",
             "To CHANGE a food name or its serving size or code number, place the cursor next "
             "to the food you wish to change.  Press C and the CHANGE function will be        "
             "activated.",
             "",
             "Each of these functions gives you the opportunity to abort without making any   "
             "changes, even after you have activated the function.  Entering Q will always    "
             "abort an ADD, DELETE, or CHANGE function.",
             "",
             "Press Q to return to the food categories menu.",
         });
}

// Q on the list: an edited list may be stored, or its edits dropped.
void FoodNameUpdate::leaveList() {
  Screen& s = screen();
  while (changed_) {
    categoryBar();
    s.locate(5, 1);
    s.printLine("Do you wish to store this category as edited?");
    s.newLine();
    s.printLine("Press Y to store the category.");
    s.print("Press N to return to the category menu with no changes.");
    if (routines_.waitForLetter("YN") == 'N') return;
    if (storeCategory()) return;
  }
}

// Rewrites the category file with the list, whole; a failure leaves the old
// file as it was, is reported, and the store question comes back.
bool FoodNameUpdate::storeCategory() {
  Screen& s = screen();
  s.locate(20, 1);
  s.print("** STORING CATEGORY **");
  m_.console.show();
  try {
    rewriteCategory(m_.drives, chosenFile_, list_);
  } catch (const DiskError& e) {
    routines_.failureNotice(20, diskErrorMessage(e.kind(), "CATEGORY NOT STORED"));
    return false;
  }
  s.locate(20, 1);
  s.print("** STORAGE PROCESS COMPLETE **");
  m_.console.pause(500);
  return true;
}

}  // namespace tov2::foodcat
