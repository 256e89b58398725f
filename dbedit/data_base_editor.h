// DBEDIT, the data base file editor: adds foods to the food data base (typed
// in, or taken over from an analysis stored in RFILE), shows and alters
// stored foods, prints them, and hands newly added foods to the food name
// update (FOODCAT) so that their names are filed into the food categories.
// Started by the master menu, and by FOODCAT with mode code -59 (the list of
// foods whose names are still to be filed is kept then).
#pragma once

#include <string>
#include <vector>

#include "common/disk_requests.h"
#include "common/foodbase.h"
#include "common/nutrients.h"
#include "common/program.h"
#include "common/screen_routines.h"

namespace tov2::dbedit {

class DataBaseEditor : public Program {
 public:
  explicit DataBaseEditor(Machine& machine);
  std::string run() override;

 private:
  // The help texts of the Editing Options, each padded so that its
  // continuation lines start at column 1.
  static const std::vector<std::string>& helpTexts();

  // How adding one food ended.
  enum class Adding { kStored, kBackToMenu };

  // data_base_editor.cpp: start-up, title bar, shared pieces of the screens
  bool startUp();
  void titleBar();
  void message(int row, const std::string& text);
  std::string readEntry(int row, int col, int maxLength, int fieldFrom = 0);
  static bool isQuit(const std::string& entry);
  bool waitForReturnOrQuit();
  void reportFailure(const std::string& text);

  // editing_options.cpp: the menu, its help, options 5 and 6
  std::string editingOptions();
  void drawMenu();
  std::string carryOut(int option);
  void programDiskBack();
  std::string exitToMasterOptions();

  // food_routines.cpp: the routines the options share
  void resetFood();
  void findPlace();
  bool enterFoodCode();
  bool checkDataDisk();
  bool findNextFreeCode(bool showFull);
  bool requestDataDisk();
  float lastStoredCode();

  // food_editing_screen.cpp
  void editFood();
  void drawEditingScreen();
  void showField(int row, const std::string& text);
  void showName();
  void showSize();
  void showCost();
  void showLeft(int k);
  void showRight(int k);
  bool editValue(int k);

  // adding_foods.cpp: options 1 and 4
  std::string addFoodData();
  std::string addFromAnalysisData();
  Adding addOneFood();
  bool storeNewFood();
  // serving_weight.cpp: the weight the stored serving size gives the food
  // `code`, in the workspace's food details; `before` is the serving size it
  // had ("" for a new food).
  void noteServingWeight(float code, const std::string& before);
  void appendPending(float code, const FoodRecord& food);
  bool pendingListFull();
  bool addAnother();
  void waitForProgramDisk();
  bool takeAnalysisFood();

  // alter_examine.cpp: option 2
  std::string alterExamineFoodData();

  // food_printout.cpp: option 3
  std::string printFoodData();
  bool enterRange();
  // The code the printout stopped before when the user gave up at a disk
  // request; 0 when it ran to its end.
  float printRange();
  void setLastPrintable();
  void showPrinting();

  int nutrientCount() const { return static_cast<int>(nutrients_.size()); }

  ScreenRoutines routines_;
  DiskRequests disks_;  // its disk changer takes a turn in each insert loop
  DrivePrefixes prefixes_;
  NutrientNames nutrients_;
  int selected_ = 1;  // highlighted menu item, 1 to 6
  int option_ = 0;    // option being carried out; 0 while the menu is shown

  // The working food and where it lives.
  float code_ = 0.0f;
  FoodRecord food_;
  FoodPlace place_;
  float shownCode_ = 0.0f;  // the code the editing screen showed for a new food

  // The disk in the data drive, as the last routine that read its CONFILE
  // found it.
  DiskIdentity disk_;
  float foodsInFile_ = 0.0f;

  // The food data printout.
  float startCode_ = 0.0f;
  float endCode_ = 0.0f;
  float lastPrintable_ = 0.0f;
  bool lastValid_ = false;  // the disk is not full: its last food ends the data base
};

}  // namespace tov2::dbedit
