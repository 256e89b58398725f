#include "analyte/nutrient_addition.h"
#include "formats/numbers.h"

namespace tov2::analyte {

NutrientAddition::Choice NutrientAddition::confirm() {
  Screen& s = screen();
  const Nutrient& added = table_[static_cast<size_t>(count_ - 1)];
  routines_.titleBar();
  s.locate(5, 1);
  s.printLine("Nutrient number -" + plainNumber(static_cast<float>(count_)));
  s.newLine();
  s.printLine("Nutrient name   - " + added.name);
  s.newLine();
  s.printLine("Short name      - " + added.shortName);
  s.locate(10, 1);
  s.printLine("Press R to re-enter all information");
  s.printLine("      Q to abort");
  s.print("      S to store new name");
  switch (routines_.waitForLetter("RQS")) {
    case 'R': return Choice::kReenterAll;
    case 'Q': return Choice::kAbort;
    default: return Choice::kStore;
  }
}

// Rewrites NUTRIENT with the new nutrient last. The file is replaced whole or
// not at all; a refusal of the disk is shown and leaves it as it was.
bool NutrientAddition::store() {
  statusScreen("** STORING NUTRIENT NAMES **");
  return fileStep(
      [this] { writeNutrients(m_.drives, NutrientNames(table_.begin(), table_.begin() + count_)); },
      "NUTRIENT NAMES NOT STORED");
}

}  // namespace tov2::analyte
