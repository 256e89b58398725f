// Store this analysis as a food item (proceed option 5): the name and
// serving size of the new food, the number the totals are divided by to give
// one serving, and RFILE, which the data base editor adds to the data base.
#include "reports/food_item_store.h"

#include "formats/numbers.h"
#include "handover/analysis_food_file.h"
#include "reports/computations.h"

namespace tov2::reports {

std::string FoodItemStore::askLine(int row, const std::string& prompt) {
  c_.screen().locate(row, 1);
  c_.screen().print(prompt);
  return c_.machine.console.readLine();
}

void FoodItemStore::run() {
  Screen& s = c_.screen();
  c_.routines.titleBar();
  s.locate(8, 1);
  s.printLine("Enter the name you wish to call this food item:");
  const std::string name = askLine(9, "->");
  s.locate(4, 1);
  s.print("Food name   - " + name);
  c_.routines.fieldLine(8, 1, 110,
                        "Enter the single serving size that will apply to this food item:");
  const std::string size = askLine(9, "->");
  s.locate(5, 1);
  s.print("Serving size - " + size);
  s.locate(8, 1);
  s.print(
      "If the nutrient totals from the analysis of this item must be divided to obtain this "
      "serving size, enter the number to divide by:  (0 if no division is needed)");
  float divisor = 0.0f;
  for (;;) {
    c_.routines.blankRows(10, 10);
    const std::string answer = askLine(10, "->");
    if (answer == "0") break;
    divisor = numericValue(answer);
    // A text that is no number is asked again, and so is a divisor below 0,
    // which would turn every amount into the mark of a missing value.
    if (divisor > 0.0f) break;
  }
  // The totals stay divided for the rest of the run.
  if (divisor > 0.0f) divideTotals(c_.a, divisor);

  c_.routines.titleBar();
  s.locate(8, 31);
  s.print("** SAVING DATA **");
  c_.machine.console.show();
  const FoodRecord food = analysisFoodOf(c_.a, name, size);
  if (!c_.storeOrGiveUp("FOOD ITEM NOT STORED", [&] {
        writeAnalysisFood(c_.machine.drives, c_.a.programDrivePrefix, food);
      })) {
    return;
  }
  s.locate(5, 37);
  s.printLine("* NOTE *");
  s.newLine();
  s.printLine(
      "You MUST use the File Editor (Master Option 2), Editing Option 4 to complete    the "
      "storage of this food item in the TOV2 Data Base BEFORE using this Proceed   Option to "
      "store another food item.");
  c_.routines.returnWait();
}

}  // namespace tov2::reports
