/*
 * Lets the user walk a mark over the nutrient names and choose or drop each one, writing every
 * change straight into the block's flags. show() draws the screen once and then hands each
 * reachable nutrient in turn to keysAt(), which handles keys until one moves on or ends the
 * screen. Afterwards only the changed name is redrawn.
 */
#include "reports/nutrient_selection.h"

#include <algorithm>

#include "reports/computations.h"
#include "terminal/keys.h"

namespace tov2::reports {
namespace {

const char kMark[] = "\xB0";  // light shade

}  // namespace

bool NutrientSelection::show() {
  draw();
  const int count = nutrientsInUse(block_);
  // With no reachable nutrient the loop below would never call keysAt() and so never end, which is
  // why this is found out first.
  bool any = false;
  for (int n = 1; n <= count; ++n) any = any || reachable(n);
  if (any) {
    // The cursor goes round the nutrients in use until RETURN. Places of the
    // left column beyond the nutrient count hold no nutrient and are passed
    // over.
    bool done = false;
    while (!done) {
      for (int n = 1; n <= count && !done; ++n) {
        if (reachable(n)) done = keysAt(n);
      }
    }
  } else {
    // Nothing can be chosen (no nutrient has a standard value): only RETURN.
    while (console_.waitKey() != key::kEnter) {
    }
  }
  // Reads the flags rather than the keys pressed, so a choice the caller had already set counts
  // too.
  for (int n = 1; n <= count; ++n) {
    if (block_.chosenNutrientFlags(n) == 0) return true;
  }
  return false;
}

// A standard value of -1 means the nutrient has none; it matters in weekly mode only.
bool NutrientSelection::reachable(int n) const {
  return mode_ == Mode::kSequence || block_.standardValues(n) != -1.0f;
}

void NutrientSelection::draw() {
  Screen& s = routines_.screen();
  routines_.titleBar("TOV2",
                     mode_ == Mode::kSequence
                         ? "SELECT NUTRIENTS BY WHICH FOOD ITEMS WILL BE SEQUENCE"
                         : "SELECT NUTRIENTS FOR WEEKLY PRINTOUT PROCESSING",
                     15);
  const int count = nutrientsInUse(block_);
  for (int n = 1; n <= count; ++n) drawName(n);
  s.locate(20, 1);
  s.printLine("Press SPACE BAR to advance the cursor.");
  s.printLine("Press C to choose a nutrient.");
  s.printLine("Press D to delete a nutrient choice.");
  s.locate(24, 1);
  s.print("Press RETURN to continue with the analysis.");
}

void NutrientSelection::drawName(int n) {
  Screen& s = routines_.screen();
  s.locate(rowOf(n), nameColumnOf(n));
  if (block_.chosenNutrientFlags(n) == 0) {
    routines_.highlightColours();
  } else {
    routines_.normalColours();
  }
  s.print(block_.nutrientNames(n, 1));
  routines_.normalColours();
}

bool NutrientSelection::keysAt(int n) {
  Screen& s = routines_.screen();
  const int row = rowOf(n);
  const int markCol = nameColumnOf(n) - 1;
  s.locate(row, markCol);
  s.print(kMark);
  for (;;) {
    const std::string k = console_.readKey();
    if (k == key::kEnter) return true;
    // Stays -1 for SPACE, which moves on without touching the flag.
    int16_t flag = -1;
    if (isLetter(k, 'C')) {
      flag = 0;
    } else if (isLetter(k, 'D')) {
      flag = 1;
    } else if (k != " ") {
      continue;
    }
    // RETURN has left before this point, so its mark stays on the screen.
    s.locate(row, markCol);
    s.print(" ");
    if (flag >= 0) {
      block_.chosenNutrientFlags(n) = flag;
      drawName(n);
    }
    return false;
  }
}

}  // namespace tov2::reports
