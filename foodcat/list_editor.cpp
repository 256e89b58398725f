#include "foodcat/list_editor.h"

#include "disks/disk_error.h"
#include "foodcat/list_entries.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "terminal/keys.h"

namespace tov2::foodcat {

void ListEditor::run() {
  if (!loadCategory()) return;
  list_.cursor = ListCursor{};
  drawList();
  for (;;) {
    std::string key = c_.machine.console.readKey();
    if (key.empty()) continue;
    int total = static_cast<int>(list_.foods.size());
    // Delete and change need a food on the cursor line: on an empty list
    // they are ignored.
    bool onFood = list_.cursor.entry() <= total;
    if (isLetter(key, 'A')) {
      ListEntries(c_, list_).addFood();
    } else if (isLetter(key, 'D')) {
      if (!onFood) continue;
      ListEntries(c_, list_).deleteFood();
    } else if (isLetter(key, 'C')) {
      if (!onFood) continue;
      ListEntries(c_, list_).changeFood();
    } else if (isLetter(key, 'H')) {
      listHelp();
    } else if (isLetter(key, 'N')) {
      if (list_.cursor.pageOffset + 20 >= total) continue;
      list_.cursor.pageOffset += 20;
    } else if (isLetter(key, 'P')) {
      if (list_.cursor.pageOffset < 20) continue;
      list_.cursor.pageOffset -= 20;
    } else if (isLetter(key, 'Q')) {
      leaveList();
      return;
    } else {
      ListKey k = decodeListKey(key);
      if (k.kind == ListKey::kUp) list_.cursor.move(c_.screen(), -1);
      if (k.kind == ListKey::kDown) list_.cursor.move(c_.screen(), 1);
      list_.cursor.mark(c_.screen());
      continue;
    }
    drawList();
  }
}

// Reads the chosen file whole. A missing file is an empty list. A file of
// more than 600 foods is not loaded at all (the user is told so): editing
// part of it and storing that would drop the rest of the file.
bool ListEditor::loadCategory() {
  Screen& s = c_.screen();
  list_.changed = false;
  c_.routines.normalColours();
  s.clear();
  s.locate(7, 1);
  s.print("** Loading food information **");
  c_.machine.console.show();
  std::string message;
  try {
    list_.foods = readCategory(c_.machine.drives, c_.chosenFile);
    if (static_cast<int>(list_.foods.size()) <= kMaxListFoods) return true;
    message = "** " + c_.chosenFile + " HOLDS MORE THAN 600 FOODS - IT CANNOT BE EDITED HERE **";
  } catch (const DiskError& e) {
    message = diskErrorMessage(e.kind(), "CATEGORY NOT LOADED");
  } catch (const FormatError& e) {
    message = e.message();
  }
  list_.foods.clear();
  c_.routines.failureNotice(7, message);
  return false;
}

void ListEditor::categoryBar() { c_.categoryBar(static_cast<int>(list_.foods.size())); }

// The page at the page offset with the cursor on its first line. When the
// last food of the last page was deleted, the page before is shown instead
// of an empty one.
void ListEditor::drawList() {
  Screen& s = c_.screen();
  int total = static_cast<int>(list_.foods.size());
  if (list_.cursor.pageOffset >= total && list_.cursor.pageOffset > 0)
    list_.cursor.pageOffset -= 20;
  categoryBar();
  list_.cursor.fitPage(total);
  s.locate(2, 65);
  s.printLine("List page -" + plainNumber(static_cast<float>((list_.cursor.pageOffset + 20) / 20)));
  if (list_.cursor.pageOffset > 0) {
    s.locate(2, 2);
    s.print("< More >");
  }
  for (int k = 1; k <= list_.cursor.pageLines; ++k) {
    const CategoryFood& f = list_.foods[k + list_.cursor.pageOffset - 1];
    s.locate(k + 2, 4);
    s.print(" " + f.name);
    s.locate(k + 2, 42);
    s.print(f.servingSize);
    s.locate(k + 2, 56);
    s.printLine(plainNumber(f.code));
  }
  if (total > list_.cursor.pageOffset + 20) s.print(" < More >");
  list_.cursor.cursorLine = 1;
  c_.routines.commandBar(
      25, "N-Next pg  P-Prev pg  A-Add D-Delete C-Change  \x18-up  \x19-dn  Q-Categories < H >");
  list_.cursor.mark(s);
}

void ListEditor::listHelp() {
  categoryBar();
  c_.routines.helpText(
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
  c_.routines.helpText(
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
void ListEditor::leaveList() {
  Screen& s = c_.screen();
  while (list_.changed) {
    categoryBar();
    s.locate(5, 1);
    s.printLine("Do you wish to store this category as edited?");
    s.newLine();
    s.printLine("Press Y to store the category.");
    s.print("Press N to return to the category menu with no changes.");
    if (c_.routines.waitForLetter("YN") == 'N') return;
    if (storeCategory()) return;
  }
}

// Rewrites the category file with the list, whole; a failure leaves the old
// file as it was, is reported, and the store question comes back.
bool ListEditor::storeCategory() {
  Screen& s = c_.screen();
  s.locate(20, 1);
  s.print("** STORING CATEGORY **");
  c_.machine.console.show();
  try {
    rewriteCategory(c_.machine.drives, c_.chosenFile, list_.foods);
  } catch (const DiskError& e) {
    c_.routines.failureNotice(20, diskErrorMessage(e.kind(), "CATEGORY NOT STORED"));
    return false;
  }
  s.locate(20, 1);
  s.print("** STORAGE PROCESS COMPLETE **");
  c_.machine.console.pause(500);
  return true;
}

}  // namespace tov2::foodcat
