/*
 * Takes the name and then the short name of a nutrient being added, each typed through lineEditor,
 * shown in the list and offered for re-entry. Both steps share count_, which includes the new
 * nutrient only while it is to be listed. enterName must succeed first, because enterShortName
 * expects the new entry to be counted already. When either is aborted, count_ no longer includes
 * it.
 */
#include "analyte/nutrient_addition.h"

#include "terminal/text.h"

namespace tov2::analyte {

bool NutrientAddition::enterName() {
  Screen& s = screen();
  // The slot just past the counted ones, so table_ must already hold an element there.
  Nutrient& added = table_[static_cast<size_t>(count_)];
  do {
    s.locate(20, 1);
    s.printLine("Enter the name of the new nutrient (12 characters maximum)");
    s.print("<Cntl-Q to abort>         NOTE: The use of all CAPITAL LETTERS is recommended.");
    if (!lineEditor(22, 12)) return false;
    // Raised before the list is drawn so that the new name appears in it.
    ++count_;
    added.name = upperCase(typed_);
    showNameList(ListForm::kNames);
    if (!askReenter("Re-enter name? (Y/N) ->")) return true;
    --count_;
  } while (true);
}

bool NutrientAddition::enterShortName() {
  Screen& s = screen();
  const NutrientUnit& unit = nutrientUnits()[static_cast<size_t>(unit_ - 1)];
  Nutrient& added = table_[static_cast<size_t>(count_ - 1)];
  --count_;
  showNameList(ListForm::kShortNames);
  do {
    s.locate(20, 1);
    s.printLine("Enter the short name of the nutrient");
    s.print("<Cntl-Q to abort>");
    // A 9-character template: dots for the letters, then the unit code.
    s.locate(22, 1);
    s.print("........");
    // The code overwrites the dots after the letters: a name part of 6 puts it at column 7.
    s.locate(22, 1 + unit.namePartLength);
    s.print(unit.code);
    if (!lineEditor(22, unit.namePartLength)) return false;
    ++count_;
    added.shortName = buildShortName(typed_, unit_);
    showNameList(ListForm::kShortNames);
    if (!askReenter("Re-enter short name? (Y/N) ->")) return true;
    --count_;
  } while (true);
}

// Asks on row 20 until the answer starts with Y or N; true for Y.
bool NutrientAddition::askReenter(const std::string& prompt) {
  Screen& s = screen();
  for (;;) {
    routines_.clearLine(20);
    s.print(prompt);
    std::string answer = m_.console.readLine();
    const YesNo yesNo = yesNoAnswer(answer);
    if (yesNo != YesNo::kNeither) return yesNo == YesNo::kYes;
  }
}

}  // namespace tov2::analyte
