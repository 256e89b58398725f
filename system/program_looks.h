// The look of every program's screens in one table: the title band, the
// text at column 2 of row 1 and the program title, and where the RETURN
// wait stands. Each program's screen routines are made with its entry, so
// the conventions of all the programs can be read and compared side by side.
#pragma once

#include "terminal/screen_routines.h"

namespace tov2 {

enum class ProgramLook {
  kMasterMenu,           // START
  kDietAnalysis,         // ANALYSIS
  kNameSearch,           // FOODFIND
  kSelectionCorrection,  // FOODFIND's correction screen
  kReports,              // REPORTS
  kDataBaseEditor,       // DBEDIT
  kFoodNameUpdate,       // FOODCAT
  kUtilityMenu,          // UTILMENU
  kStandardsEditor,      // STDEDIT
  kMessageEditor,        // REMARKS
  kNutrientAddition,     // ANALYTE
  kDiskInitialization,   // VOLPREP
  kClientPrintout,       // ADVICE
};

const Look& programLook(ProgramLook program);

}  // namespace tov2
