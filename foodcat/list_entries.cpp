#include "foodcat/list_entries.h"

#include <cmath>

#include "formats/foodbase.h"
#include "formats/numbers.h"

namespace tov2::foodcat {
namespace {

constexpr size_t kNameLength = 33;
constexpr size_t kServingLength = 12;

}  // namespace

// Category bar and the bar of a way back.
void ListEntries::entryScreen() {
  c_.categoryBar(static_cast<int>(list_.foods.size()));
  c_.routines.commandBar(25, "Q-Return to food list with no changes.");
}

// The question on `row`, the prompt "->" on the next, and the typed line;
// nothing when the user typed Q.
std::optional<std::string> ListEntries::askLine(int row, const std::string& question) {
  Screen& s = c_.screen();
  s.locate(row, 1);
  s.printLine(question);
  s.print("->");
  std::string line = c_.machine.console.readLine(kCols - s.col());
  if (isLetter(line, 'Q')) return std::nullopt;
  return line;
}

// A code is stored as its nearest whole number, which must be a food code (1
// to 8000). 0, also a text that is no number, is asked again without a word;
// any other number is refused with the reason on row 20.
bool ListEntries::storableCode(float value) {
  c_.routines.clearLine(20);
  if (value == 0) return false;
  if (std::isfinite(value) && isValidFoodCode(roundHalfEven(value))) return true;
  c_.routines.beep();
  c_.screen().print("** A FOOD CODE NUMBER IS 1 TO 8000 **");
  return false;
}

void ListEntries::showEntry(int row, const CategoryFood& food) {
  Screen& s = c_.screen();
  s.locate(row, 1);
  s.printLine("Food name:         " + food.name);
  s.printLine("Serving size:      " + food.servingSize);
  s.printLine("Food code number: " + plainNumber(food.code));
}

// Inserts a new food before the food on the cursor line (the first place of
// an empty list). A full list of 600 foods takes no more.
void ListEntries::addFood() {
  Screen& s = c_.screen();
  int p = list_.cursor.entry();
  if (static_cast<int>(list_.foods.size()) >= kMaxListFoods) {
    s.locate(23, 20);
    c_.routines.beep();
    s.print("* MAXIMUM OF 600 FOODS IN A CATEGORY - NO ADD POSSIBLE *");
    c_.machine.console.pause(500);
    return;
  }
  for (;;) {
    entryScreen();
    s.locate(3, 1);
    std::string before = p <= static_cast<int>(list_.foods.size()) ? list_.foods[p - 1].name : "";
    s.print("The food you add will be inserted immediately before " + before + ".");

    auto name = askLine(5, "Enter the name of the food to add:");
    if (!name) return;
    CategoryFood food;
    food.name = upperCase(name->substr(0, kNameLength));
    c_.routines.field(5, 1, 240, "Food name:         " + food.name);

    auto serving = askLine(7, "Enter the serving size of the food to add:");
    if (!serving) return;
    food.servingSize = serving->substr(0, kServingLength);
    c_.routines.field(7, 1, 240, "Serving size:      " + food.servingSize);

    float code = 0;
    for (;;) {
      auto typed = askLine(9, "Enter the food code number of the food to add:");
      if (!typed) return;
      code = numericValue(*typed);
      if (storableCode(code)) break;
      s.locate(9, 1);
      s.print(std::string(240, ' '));
    }
    c_.routines.field(9, 1, 240, "Food code number:  " + plainNumber(code));
    food.code = roundToInteger(code);

    s.locate(12, 1);
    s.printLine("Press Y to store the information you have entered.");
    s.printLine("Press R to re-enter the information.");
    s.print("Press Q to return to the food list with no changes.");
    const char answer = c_.routines.waitForLetter("QRY");  // R: entered again
    if (answer == 'Q') return;
    if (answer == 'Y') {
      s.locate(20, 1);
      s.print("** PLEASE WAIT **");
      list_.foods.insert(list_.foods.begin() + (p - 1), food);
      list_.changed = true;
      return;
    }
  }
}

void ListEntries::deleteFood() {
  Screen& s = c_.screen();
  int p = list_.cursor.entry();
  entryScreen();
  s.locate(3, 1);
  s.printLine("You are about to delete the following food item from this category:");
  showEntry(5, list_.foods[p - 1]);
  s.locate(12, 1);
  s.printLine("Do you really wish to delete this food?");
  s.newLine();
  s.printLine("Press Y to delete the food item.");
  s.print("Press N to return to the food list with no changes.");
  if (c_.routines.waitForLetter("YNQ") != 'Y') return;
  s.locate(20, 1);
  s.print("** PLEASE WAIT **");
  c_.machine.console.pause(250);
  list_.foods.erase(list_.foods.begin() + (p - 1));
  list_.changed = true;
}

// Each prompt keeps the old value on an empty line.
void ListEntries::changeFood() {
  Screen& s = c_.screen();
  int p = list_.cursor.entry();
  CategoryFood food = list_.foods[p - 1];
  entryScreen();
  s.locate(3, 1);
  s.printLine("This is the food you have selected to change:");
  showEntry(5, food);

  auto name = askLine(10, "Enter the modified name of the food (RETURN to keep this name):");
  if (!name) return;
  if (!name->empty()) food.name = upperCase(name->substr(0, kNameLength));
  c_.routines.field(5, 20, 59, food.name);
  s.locate(10, 1);
  s.print(std::string(180, ' '));

  auto serving =
      askLine(10, "Enter the modified serving size of the food (RETURN to keep this size):");
  if (!serving) return;
  if (!serving->empty()) food.servingSize = serving->substr(0, kServingLength);
  c_.routines.field(6, 20, 59, food.servingSize);
  s.locate(10, 1);
  s.print(std::string(180, ' '));

  float code = food.code;
  for (;;) {
    auto typed = askLine(
        10, "Enter the modified code number of the food (RETURN to keep this code number):");
    if (!typed) return;
    if (typed->empty()) {
      c_.routines.clearLine(20);  // the old code stands: no refusal either
      break;
    }
    code = numericValue(*typed);
    if (storableCode(code)) break;
    s.locate(10, 1);
    s.print(std::string(240, ' '));
  }
  c_.routines.field(7, 19, 59, plainNumber(code));
  food.code = roundToInteger(code);

  c_.routines.fieldLine(
      10, 1, 180, "Do you wish to replace the original information with the edited information?");
  s.printLine(std::string(79, ' '));
  s.printLine("Press Y to replace the food information.");
  s.print("Press N to return to the food list with no changes.");
  // Q here too leaves the food as it was, as the bar and the help promise
  // for every step of a change.
  if (c_.routines.waitForLetter("YNQ") != 'Y') return;
  list_.foods[p - 1] = food;
  s.locate(20, 1);
  s.print("** REPLACEMENT COMPLETE **");
  c_.machine.console.pause(500);
  list_.changed = true;
}

}  // namespace tov2::foodcat
