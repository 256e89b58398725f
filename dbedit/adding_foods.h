// Options 1 and 4, add food data and add from analysis data: a new food,
// typed in or taken over from an analysis, is stored as the next food of the
// highest-numbered data disk and put on the list of foods whose names the
// food name update files into the categories.
#pragma once

#include <string>

#include "dbedit/editor_context.h"
#include "dbedit/food_routines.h"

namespace tov2::dbedit {

class AddingFoods {
 public:
  explicit AddingFoods(EditorContext& c) : c_(c), foodRoutines_(c) {}
  // Option 1, and the way in for every further food after either option.
  // Returns "FOODCAT" when the user is done adding, "" for the menu.
  std::string addFoodData();
  // Option 4: the food an analysis left in RFILE, changed on the editing
  // screen if the user likes, then stored like a typed one.
  std::string addFromAnalysisData();

 private:
  // How adding one food ended.
  enum class Adding { kStored, kBackToMenu };

  Adding addOneFood();
  bool storeNewFood();
  bool pendingListFull();
  bool addAnother();
  void waitForProgramDisk();
  bool takeAnalysisFood();
  std::string dataDiskName() const;

  EditorContext& c_;
  FoodRoutines foodRoutines_;
  // The food being added: the code it is stored under, and the code the
  // editing screen showed for it.
  FoodRecord food_;
  float code_ = 0.0f;
  float shownCode_ = 0.0f;
  // Set when another seat wrote the disk during the store: what became of
  // the food, said instead of a plain "stored".
  std::string overlapNote_;
};

}  // namespace tov2::dbedit
