// FOODFIND, the food name search: started by the analysis front end, it lets
// the user pick foods by category and part of the name, mark them with
// servings and a meal code, correct the whole analysis list, and hands the
// list back to ANALYSIS (mode code -99), or aborts to START when nothing is
// selected. It reads SPFILES and the category files of the current drive and
// writes no file; the only data it changes is the food list of the analysis
// block (food count, food array columns 1 and 2, meal codes).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/categories.h"
#include "formats/food_details.h"
#include "system/category_menu.h"
#include "system/program.h"
#include "terminal/list_cursor.h"
#include "terminal/screen_routines.h"

namespace tov2::foodfind {

class FoodFind : public Program {
 public:
  explicit FoodFind(Machine& machine);
  std::string run() override;

 private:
  // The displays the program moves between; each routine returns the next.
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

  // food_find.cpp: start-up, help pages, the two ways out
  void helpPage(int row, const std::vector<std::string>& lines);
  void handBack();
  void abortAnalysis();
  int foodCount() const;

  // category_menu.cpp
  Stage categoryMenu();
  void drawCategoryMenu();
  void categoryMenuHelp();
  Stage noFoodScreen();

  // name_search.cpp
  Stage loadPass(bool first);
  void categoryHeader();
  Stage namePrompt();
  void namePromptHelp();
  Stage additionalFoods();
  void additionalFoodsHelp();

  // found_list.cpp
  Stage foundList();
  void drawFoundList();
  void drawFoundLine(int k);
  bool chooseEntry(int k);
  int remaining() const;
  bool remainingItems();
  Stage storeChosenFoods();

  // entry_boxes.cpp: the servings and meal-code boxes, shared by the found
  // list and the correction screen
  static int boxRow(int k);
  void drawBox(int k, const std::string& middle);
  float servingsEntry(int k, float code, bool mayWithdraw);
  void amountMessage(const std::string& text);
  std::string fieldEditor(int maxLength);
  std::string mealCodeEntry(int k);
  void repaintUnderBox(int k, const ListCursor& view, void (FoodFind::*drawLine)(int));

  // correction_screen.cpp
  Stage correctionScreen();
  void drawCorrectionScreen();
  void drawCorrectionLine(int k);
  void refuseAdd();
  bool deleteFood();
  void changeFood();
  void correctionHelp();

  ScreenRoutines routines_;
  ScreenRoutines correctionRoutines_;

  CategoryTable categories_;
  CategoryMenu menu_{routines_, categories_};
  std::string chosenFile_;

  // The current pass over the chosen category file (at most 200 foods).
  std::vector<CategoryFood> loadedFoods_;
  int foodsBeforeNextPass_ = 0;

  // Indexes into loadedFoods_ of the foods that match the typed name, in file
  // order, with the servings (0: not chosen) and meal code marked for each.
  std::vector<int> found_;
  std::vector<float> rowServings_;
  std::vector<std::string> rowMealCodes_;
  ListCursor foundView_;

  std::array<SelectedName, 41> selectedNames_;  // 1 to 40 used
  // The serving weights, read at the first amount asked, for amounts in grams.
  std::optional<FoodDetails> details_;
  ListCursor correctionView_;
};

}  // namespace tov2::foodfind
