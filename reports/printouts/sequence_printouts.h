// The sequence printouts: for each nutrient the user picks, the foods of the
// analysis ranked from the richest to the poorest source, by the amount in
// the food's servings or by the amount in a portion of 100 or 1000 kcal. The
// ranking sorts the food arrays of the analysis block in place, so whatever
// comes later sees the foods in the last order printed.
#pragma once

#include "handover/shared_block.h"
#include "printing/print_job.h"
#include "terminal/console.h"
#include "terminal/screen_routines.h"

namespace tov2::reports {

enum class SequenceMode { kAmount = 1, kPer100Kcal = 2, kPer1000Kcal = 3, kExit = 4 };

// The value food i is ranked by for nutrient n: its amount, or its amount per
// 100 or 1000 of its calories (negative when the amount is missing).
float sequenceValue(const AnalysisBlock& block, int food, int n, SequenceMode mode);

// Swaps two foods in every food array of the block together: values, name
// and serving size, meal code, cost, code, servings, file and record.
void swapFoods(AnalysisBlock& block, int a, int b);

// Bubble sort of foods 1 to the food count by nutrient n, richest first;
// foods of equal value keep their order. In the density modes a food without
// calories (0 or less) stops the sort where it is met: its number is
// returned, 0 when the sort ran to its end.
int sortFoods(AnalysisBlock& block, int n, SequenceMode mode);

// The ranking of nutrient n in the block's current food order.
void printRanking(PrintJob& job, const AnalysisBlock& block, int n, SequenceMode mode);

// The screens: the one-food message, the mode menu and its help, the
// nutrient selection, the K-CAL density error.
class SequencePrintouts {
 public:
  SequencePrintouts(Console& console, ScreenRoutines& routines, PrintJob& job, AnalysisBlock& block)
      : console_(console), routines_(routines), job_(job), block_(block) {}

  // Returns when the user leaves the sequence function (or at once, after
  // the message, with only one food).
  void run();

 private:
  SequenceMode modeMenu();
  void drawModeMenu();
  void drawModeItems();
  void modeHelp();
  // One round of rankings in a mode; false when a food without calories
  // stopped it.
  bool sequence(SequenceMode mode);
  void densityError(int food);

  Console& console_;
  ScreenRoutines& routines_;
  PrintJob& job_;
  AnalysisBlock& block_;
  int selection_ = 1;
};

}  // namespace tov2::reports
