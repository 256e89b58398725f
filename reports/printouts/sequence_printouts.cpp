/*
 * Lets the user rank the foods by one nutrient after another and prints each ranking. The run
 * loops over mode menu, nutrient selection and sequencing until the exit mode is chosen. Sorting
 * rearranges the foods in the shared analysis block itself, and the ranking is then read from that
 * order, so a nutrient must be sorted just before it is printed. The foods keep their last order
 * when the run ends.
 */
#include "reports/printouts/sequence_printouts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formats/numbers.h"
#include "reports/computations.h"
#include "reports/nutrient_selection.h"
#include "reports/report_screens.h"
#include "terminal/keys.h"

namespace tov2::reports {
namespace {

// The place of an item, counted from 1, is cast to the sequence mode, so the order here must match
// the values of that type.
const std::vector<std::string> kModeItems = {
    " 1 - Amount of Nutrient ", " 2 - Nutrient Density/100 kcal ",
    " 3 - Nutrient Density/1000 kcal ", " 4 - Exit Sequence Function "};
const std::vector<int> kModeRows = {7, 8, 9, 10};

// Runs of blanks fill a line of 80 columns and indent the next by four: in the text of mode 2
// "amount" ends in column 80, and four blanks follow.
const std::vector<std::string> kModeHelp = {
    "You may choose to have the food items used in this analysis sequenced by any of these three "
    "modes:",
    "",
    "1 - AMOUNT OF NUTRIENT will cause foods to be sequenced by the amount of a          "
    "particular nutrient.",
    "2 - NUTRIENT DENSITY PER 100 KCAL will cause foods to be sequenced by the amount    of a "
    "particular nutrient contained in a portion providing 100 Kcal.",
    "3 - NUTRIENT DENSITY PER 1000 KCAL will cause foods to be sequenced by the          amount "
    "of a particular nutrient contained in a portion providing 1000 Kcal.",
    "4 - CONTINUE WITH ANALYSIS will end the sequence printouts and continue with        the "
    "analysis.",
    "",
    "In the next step you will choose the nutrients for which you need Sequence      Printouts.  "
    "You may choose as many nutrients as you wish.  When the printouts   are complete, you will "
    "be able to choose another sequencing mode, or you may",
    "choose option 4 to end the sequence printouts and continue with the analysis.",
};

float densityBase(SequenceMode mode) {
  switch (mode) {
    case SequenceMode::kPer100Kcal: return 100.0f;
    case SequenceMode::kPer1000Kcal: return 1000.0f;
    default: return 1.0f;
  }
}

}  // namespace

// Nutrient 1 is the calories. 5 units in a food of 200 calories give 5 / 200 * 100 = 2.5 per 100
// kcal. The density modes need calories above 0, which the sort checks first.
float sequenceValue(const AnalysisBlock& b, int food, int n, SequenceMode mode) {
  if (mode == SequenceMode::kAmount) return b.foodValues(food, n);
  return b.foodValues(food, n) / b.foodValues(food, 1) * densityBase(mode);
}

// Each array with a row per food has to be swapped here. One left out would give a food the name,
// cost or values of another.
void swapFoods(AnalysisBlock& b, int x, int y) {
  for (int n = 0; n <= b.foodValues.maxCol(); ++n)
    std::swap(b.foodValues(x, n), b.foodValues(y, n));
  for (int c = 0; c <= b.foodTexts.maxCol(); ++c) std::swap(b.foodTexts(x, c), b.foodTexts(y, c));
  for (int c = 0; c <= b.foodArray.maxCol(); ++c) std::swap(b.foodArray(x, c), b.foodArray(y, c));
  std::swap(b.mealCodes(x), b.mealCodes(y));
  std::swap(b.foodCosts(x), b.foodCosts(y));
}

// Sorts from the largest value down by swapping neighbours until a pass makes no swap: 3, 9, 5
// becomes 9, 5, 3 in the first pass, and the second ends it. Returns 0, or the number of a food
// without calories in a density mode; swaps made before that stay.
int sortFoods(AnalysisBlock& b, int n, SequenceMode mode) {
  const int foods = foodsInList(b);
  const bool density = mode != SequenceMode::kAmount;
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int j = 1; j < foods; ++j) {
      if (density) {
        if (b.foodValues(j, 1) <= 0.0f) return j;
        if (b.foodValues(j + 1, 1) <= 0.0f) return j + 1;
      }
      // The strict comparison leaves equal foods in place; swapping them too would keep the loop
      // running forever.
      if (sequenceValue(b, j, n, mode) < sequenceValue(b, j + 1, n, mode)) {
        swapFoods(b, j, j + 1);
        swapped = true;
      }
    }
  }
  return 0;
}

void printRanking(PrintJob& job, const AnalysisBlock& b, int n, SequenceMode mode) {
  const std::string& label = b.nutrientNames(n, 1);
  switch (mode) {
    case SequenceMode::kAmount:
      job.text("FOOD ITEMS SEQUENCED BY AMOUNT OF " + label);
      job.at(50).text("(Dietary Standard - " + b.standardName + ")");
      break;
    case SequenceMode::kPer100Kcal:
      job.text("FOOD ITEMS SEQUENCED BY DENSITY OF " + label + " PER 100 KCAL");
      break;
    default: job.text("FOOD ITEMS SEQUENCED BY DENSITY OF " + label + " PER 1000 KCAL"); break;
  }
  job.lineEnd().lineEnd();
  job.text("CODE MEAL   FOOD NAME")
      .at(37)
      .text("SERVING PORTION")
      .at(62)
      .text(b.nutrientNames(n, 2));
  if (mode == SequenceMode::kAmount) job.text("     %STD");
  job.lineEnd().rule(79, '=').lineEnd();
  const float standard = b.standardValues(n);
  for (int j = 1; j <= foodsInList(b); ++j) {
    // A negative value counts as 0 in print, though it was sorted below a real 0.
    const float value = std::max(0.0f, sequenceValue(b, j, n, mode));
    job.masked("####", b.foodArray(j, 1)).at(7).text(b.mealCodes(j)).at(10).text(b.foodTexts(j, 1));
    job.at(40).number(b.foodArray(j, 2)).at(45).text(b.foodTexts(j, 2));
    // Below 10 one decimal, from 10 up three.
    job.at(62).masked(value < 10.0f ? "########.#" : "######.###", value);
    if (mode == SequenceMode::kAmount) {
      // A standard of 0 gives no percent, like a standard without a value.
      if (standard == -1.0f || standard == 0.0f) {
        job.at(76).text("N/A");
      } else {
        // The percent is rounded to a whole number first, so the decimal is 0: 30 of a standard of
        // 60 prints as 50.0%.
        job.at(73).masked("####.#_%", roundHalfEven(value / standard * 100.0f));
      }
    }
    job.lineEnd();
  }
  job.lineEnd().lineEnd().lineEnd();
}

void SequencePrintouts::run() {
  Screen& s = routines_.screen();
  if (foodsInList(block_) == 1) {
    routines_.titleBar();
    s.locate(5, 1);
    routines_.beep();
    s.print("NO SORT POSSIBLE WITH ONLY 1 FOOD ITEM");
    console_.pause(800);
    return;
  }
  job_.text("==< SEQUENCE PRINTOUT >").rule(56, '=').lineEnd().lineEnd();
  for (;;) {
    const SequenceMode mode = modeMenu();
    if (mode == SequenceMode::kExit) return;
    // 1 means not chosen and 0 chosen. Resetting the flags each round keeps an earlier choice from
    // being printed again.
    for (int n = 1; n <= kMaxNutrients; ++n) block_.chosenNutrientFlags(n) = 1;
    NutrientSelection selection(console_, routines_, block_, NutrientSelection::Mode::kSequence);
    if (!selection.show()) {
      routines_.titleBar();
      s.locate(5, 1);
      s.print("** NO NUTRIENTS SELECTED **");
      console_.pause(500);
      continue;
    }
    if (sequence(mode)) job_.lineEnd().lineEnd();
  }
}

// Returns false when a food has no calories. That check does not depend on the nutrient, so it
// stops the first chosen one before a ranking is printed.
bool SequencePrintouts::sequence(SequenceMode mode) {
  routines_.titleBar();
  routines_.screen().locate(5, 1);
  routines_.screen().printLine("** SEQUENCING IN PROGRESS **");
  console_.show();
  const int count = nutrientsInUse(block_);
  for (int n = 1; n <= count; ++n) {
    if (block_.chosenNutrientFlags(n) != 0) continue;
    if (const int food = sortFoods(block_, n, mode); food != 0) {
      densityError(food);
      return false;
    }
    printRanking(job_, block_, n, mode);
  }
  return true;
}

void SequencePrintouts::densityError(int food) {
  Screen& s = routines_.screen();
  s.newLine();
  s.print("** K-CAL DENSITY ERROR - " + block_.foodTexts(food, 1) + "**");
  routines_.beep();
  s.newLine();
  s.newLine();
  s.printLine("THIS ITEM CONTAINS NO CALORIES OR HAS NO CALORIE DATA.  SEQUENCE ABORTED.");
  s.printLine("PRESS RETURN TO CONTINUE");
  // The line is only a pause: what is typed echoes and is not used.
  console_.readLine();
}

// A digit only moves the selection; Enter confirms it. Help replaces the screen, so the menu is
// drawn anew and starts again at 1.
SequenceMode SequencePrintouts::modeMenu() {
  selection_ = 1;
  drawModeMenu();
  for (;;) {
    const std::string k = console_.readKey();
    if (k == key::kEnter) return static_cast<SequenceMode>(selection_);
    if (isLetter(k, 'H')) {
      modeHelp();
      selection_ = 1;
      drawModeMenu();
    } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '4') {
      selection_ = k[0] - '0';
      drawModeItems();
    }
  }
}

void SequencePrintouts::drawModeMenu() {
  Screen& s = routines_.screen();
  routines_.titleBar();
  s.locate(3, 25);
  s.print("< Sequence Printout Function >");
  s.locate(5, 1);
  s.print("Choose sequencing mode:");
  drawModeItems();
  numberPromptBox(routines_, 12, 1);
  s.locate(14, 25);
  s.print("< H >");
}

void SequencePrintouts::drawModeItems() {
  routines_.drawMenuItems(kModeItems, kModeRows, 3, selection_);
}

void SequencePrintouts::modeHelp() {
  routines_.titleBar();
  routines_.helpText(5, kModeHelp);
}

}  // namespace tov2::reports
