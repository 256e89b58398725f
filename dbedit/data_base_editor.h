// DBEDIT, the data base file editor: adds foods to the food data base (typed
// in, or taken over from an analysis stored in RFILE), shows and alters
// stored foods, prints them, and hands newly added foods to the food name
// update (FOODCAT) so that their names are filed into the food categories.
// Started by the master menu, and by FOODCAT with mode code -59 (the list of
// foods whose names are still to be filed is kept then). Each screen is an
// object of its own file (editor_context.h: what they share); the editor
// reads SANDD and NUTRIENT and shows the Editing Options.
#pragma once

#include <string>

#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::dbedit {

class EditorContext;

class DataBaseEditor : public Program {
 public:
  explicit DataBaseEditor(Machine& machine);
  std::string run() override;

 private:
  bool startUp(EditorContext& c);

  ScreenRoutines routines_;
};

}  // namespace tov2::dbedit
