// What the screens of the name search share: the machine, the screen
// routines of the search and of the correction screen, the category table
// and its menu, the pass of the chosen category file that is loaded, the
// foods the typed name found in it, and the names of the foods chosen in
// this run. Each screen is an object over it (found_list.h, ...), and each
// says which screen comes next.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/categories.h"
#include "formats/food_details.h"
#include "system/category_menu.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::foodfind {

// The screens the program moves between.
enum class Stage {
  kCategoryMenu,
  kNoFood,
  kFirstPass,
  kNextPass,
  kNamePrompt,
  kAdditionalFoods,
  kFoundList,
  kCorrection,
  kHandBack,
  kAbort,
};

// Name and serving-size text of a food chosen in this run; empty for the
// foods the analysis list held on entry.
struct SelectedName {
  std::string name;
  std::string servingSize;
};

class FindContext {
 public:
  explicit FindContext(Machine& machine);

  Machine& machine;
  ScreenRoutines routines;
  ScreenRoutines correctionRoutines;
  CategoryTable categories;
  CategoryMenu menu{routines, categories};
  std::string chosenFile;

  // The current pass over the chosen category file (at most 200 foods).
  std::vector<CategoryFood> loadedFoods;
  int foodsBeforeNextPass = 0;
  // Indexes into loadedFoods of the foods that match the typed name, in
  // file order.
  std::vector<int> found;

  std::array<SelectedName, 41> selectedNames;  // 1 to 40 used

  Screen& screen() { return machine.console.screen(); }
  int foodCount() const { return static_cast<int>(machine.shared.analysis.foodCount); }
  // A help page under the title bar from `row`.
  void helpPage(int row, const std::vector<std::string>& lines);
  // Row 1 in the bar colours: the category searched, and whether more foods
  // of it lie beyond this pass.
  void categoryHeader();
  // The weight of one serving of food `code`, 0 when not known; the food
  // details are read at the first amount asked.
  float servingGrams(float code);

 private:
  std::optional<FoodDetails> details_;
};

}  // namespace tov2::foodfind
