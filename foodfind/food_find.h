// FOODFIND, the food name search: started by the analysis front end, it lets
// the user pick foods by category and part of the name, mark them with
// servings and a meal code, correct the whole analysis list, and hands the
// list back to ANALYSIS (mode code -99), or aborts to START when nothing is
// selected. It reads SPFILES and the category files of the current drive and
// writes no file; the only data it changes is the food list of the analysis
// block (food count, food array columns 1 and 2, meal codes).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/categories.h"
#include "common/program.h"
#include "common/screen_routines.h"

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
  // A list of lines on screen rows 3 to 22 with a cursor mark: the found
  // list and the correction screen share its paging and the entry boxes.
  struct ListView {
    int pageOffset = 0;  // entry k + pageOffset stands on screen line k
    int cursorLine = 1;  // 1 to 20
    int pageLines = 0;   // lines on the current page
  };

  // food_find.cpp: start-up, help pages, the two ways out
  void readSpareNames();
  void helpPage(int row, const std::vector<std::string>& lines);
  void failureNotice(int row, const std::string& message);
  void handBack();
  void abortAnalysis();
  int foodCount() const;

  // category_menu.cpp
  Stage categoryMenu();
  void drawCategoryMenu();
  void drawCategory(int k, bool highlighted);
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

  // entry_boxes.cpp: the servings and meal-code boxes and the cursor mark,
  // shared by the found list and the correction screen
  static int boxRow(int k);
  void drawBox(int k, const std::string& middle);
  float servingsEntry(int k, bool mayWithdraw);
  std::string fieldEditor(int maxLength);
  std::string mealCodeEntry(int k);
  void repaintUnderBox(int k, const ListView& view, void (FoodFind::*drawLine)(int));
  void cursorMark(const ListView& view);
  void eraseMark(const ListView& view);
  void moveCursor(ListView& view, int step);
  static std::string field(const std::string& text, int from, int next);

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
  int currentCategory_ = 1;
  std::string chosenFile_;

  // The current pass over the chosen category file (at most 200 foods).
  std::vector<CategoryFood> loadedFoods_;
  int foodsBeforeNextPass_ = 0;

  // Indexes into loadedFoods_ of the foods that match the typed name, in file
  // order, with the servings (0: not chosen) and meal code marked for each.
  std::vector<int> found_;
  std::vector<float> rowServings_;
  std::vector<std::string> rowMealCodes_;
  ListView foundView_;

  std::array<SelectedName, 41> selectedNames_;  // 1 to 40 used
  ListView correctionView_;
};

}  // namespace tov2::foodfind
