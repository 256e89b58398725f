#include "foodfind/food_find.h"

#include "foodfind/category_menu.h"
#include "foodfind/correction_screen.h"
#include "foodfind/found_list.h"
#include "foodfind/name_search.h"

namespace tov2::foodfind {

std::string FoodFind::run() {
  FindContext c(m_);
  c.routines.normalColours();
  screen().clear();
  nameSpares(c.categories, startUpSpareNames(m_.drives, c.routines));

  Stage stage = Stage::kCategoryMenu;
  for (;;) {
    switch (stage) {
      case Stage::kCategoryMenu: stage = CategoryMenuScreen(c).run(); break;
      case Stage::kNoFood: stage = CategoryMenuScreen(c).noFoodScreen(); break;
      case Stage::kFirstPass: stage = NameSearch(c).loadPass(true); break;
      case Stage::kNextPass: stage = NameSearch(c).loadPass(false); break;
      case Stage::kNamePrompt: stage = NameSearch(c).namePrompt(); break;
      case Stage::kAdditionalFoods: stage = NameSearch(c).additionalFoods(); break;
      case Stage::kFoundList: stage = FoundList(c).run(); break;
      case Stage::kCorrection: stage = CorrectionScreen(c).run(); break;
      case Stage::kHandBack: handBack(c); return "ANALYSIS";
      case Stage::kAbort: abortAnalysis(c); return "START";
    }
  }
}

// The list is the result: food count, food array columns 1 and 2 and the
// meal codes. The working arrays go with the context.
void FoodFind::handBack(FindContext& c) {
  c.routines.titleBar();
  screen().locate(5, 1);
  screen().print("< NAME SEARCH FUNCTION COMPLETED -- CONTINUING WITH ANALYSIS PROCESS >");
  c.routines.completionPause();
  m_.shared.modeCode = -99;
}

// Nothing selected and the user gives up: START, with the mode code as it
// came in.
void FoodFind::abortAnalysis(FindContext& c) {
  c.routines.titleBar();
  screen().locate(5, 1);
  screen().print("** ANALYSIS ABORTED **");
  m_.console.pause(500);
}

}  // namespace tov2::foodfind
