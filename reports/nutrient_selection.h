// The nutrient selection screen: the names of the nutrients in two columns,
// a cursor mark that SPACE moves on, C marks the nutrient under it as chosen
// (shown highlighted) and D takes the choice back; RETURN ends the choice.
// The sequence printouts use it to pick the nutrients to rank by, the weekly
// printout (which shows percents of the standard) only offers nutrients the
// standard has a value for.
#pragma once

#include "handover/shared_block.h"
#include "terminal/console.h"
#include "terminal/screen_routines.h"

namespace tov2::reports {

class NutrientSelection {
 public:
  enum class Mode { kSequence, kWeekly };

  NutrientSelection(Console& console, ScreenRoutines& routines, AnalysisBlock& block, Mode mode)
      : console_(console), routines_(routines), block_(block), mode_(mode) {}

  // Shows the screen with the chosen-nutrient flags as the caller set them
  // and returns on RETURN, the flags set (0 chosen, 1 not chosen): true when
  // any nutrient 1 to the nutrient count is chosen.
  bool show();

  // Screen place of nutrient n: nutrients 1 to 16 on rows 3 to 18, the name
  // at column 15; the rest from row 3 on, the name at column 55. The cursor
  // mark stands in the column before the name.
  static int rowOf(int n) { return n <= 16 ? n + 2 : n - 14; }
  static int nameColumnOf(int n) { return n <= 16 ? 15 : 55; }

 private:
  void draw();
  void drawName(int n);
  bool reachable(int n) const;
  // Keys on nutrient n until one moves on (false) or RETURN (true).
  bool keysAt(int n);

  Console& console_;
  ScreenRoutines& routines_;
  AnalysisBlock& block_;
  Mode mode_;
};

}  // namespace tov2::reports
