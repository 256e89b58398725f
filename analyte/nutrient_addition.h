// ANALYTE, the nutrient addition utility: adds one nutrient (name, unit of
// measure, short name) to the nutrient names file as its last nutrient, after
// the user has confirmed it. Started from the utility menu and always returns
// there, stored or aborted; the file changes only on S at the confirmation.
#pragma once

#include <functional>
#include <string>

#include "formats/nutrients.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::analyte {

class NutrientAddition : public Program {
 public:
  explicit NutrientAddition(Machine& machine);
  std::string run() override;

 private:
  enum class ListForm { kNames, kShortNames };
  enum class Choice { kReenterAll, kAbort, kStore };

  // nutrient_addition.cpp
  bool loadNutrients();
  bool roomForAnother();
  bool fileStep(const std::function<void()>& step, const std::string& notDone);
  void showError(int row, const std::string& message);
  void statusScreen(const std::string& message);
  std::string ending(const std::string& message);
  std::string abortedEnding() { return ending("** NUTRIENT ADDITION ABORTED **"); }

  // name_list.cpp
  void showNameList(ListForm form);

  // line_editor.cpp: true with the text in typed_, false on Ctrl-Q.
  bool lineEditor(int row, int maxLength);

  // name_entry.cpp: false when the user aborted.
  bool enterName();
  bool enterShortName();
  bool askReenter(const std::string& prompt);

  // unit_menu.cpp
  void chooseUnit();
  void drawUnits();

  // confirmation.cpp
  Choice confirm();
  bool store();

  ScreenRoutines routines_;
  NutrientNames table_;  // nutrients 1..count_ are elements 0..count_-1
  int count_ = 0;
  int unit_ = 1;       // selected unit of measure, 1 to 5
  std::string typed_;  // text of the line editor
};

}  // namespace tov2::analyte
