// STDEDIT, the dietary standards editor: replaces the values of one of the
// five dietary standards subgroup by subgroup, names the fifth, user-defined
// standard, and prints the stored values of a standard. Started from the
// utility menu and returns to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/nutrients.h"
#include "common/print_job.h"
#include "common/program.h"
#include "common/screen_routines.h"
#include "common/standards.h"

namespace tov2::stdedit {

class StandardsEditor : public Program {
 public:
  explicit StandardsEditor(Machine& machine);
  std::string run() override;

 private:
  // The screens the editor moves between; each screen's routine returns the
  // one to show next.
  enum class Stage {
    kStandardsMenu,
    kNaming,
    kProteinMenu,
    kSubgroupCounts,
    kGroupMenu,
    kSubgroupSelection,
    kPrintMenu,
    kExit,
  };
  // How the editing of one subgroup or protein set ended: stored, given up,
  // or to be typed again.
  enum class Edit { kStored, kDropped, kReenter };
  // An answer to a Y/N/Q/H prompt: Y and N by the first character, Q and H
  // only as the whole answer.
  enum class Answer { kYes, kNo, kQuit, kHelp, kOther };
  // The prompts after a value entry and what their help shows.
  struct EntryPrompts {
    const char* reenter;
    const char* store;
    const std::vector<std::string>* reenterHelp;
    const std::vector<std::string>* storeHelp;
    void (StandardsEditor::*helpBar)();
    void (StandardsEditor::*showValues)();
  };

  // standards_editor.cpp: start, bars, shared pieces of the screens, exit
  bool readNutrientList();
  void bar(const std::string& right, int rightCol);
  void editingBar();
  void groupBar();
  void subgroupBar();
  void helpPage(void (StandardsEditor::*drawBar)(), const std::vector<std::string>& texts);
  void clearRows(int from, int to);
  std::string readAfter(int row, int col, const std::string& prompt);
  static bool isWhole(const std::string& line, char letter);
  static Answer answerOf(const std::string& line);
  void noticeAndWait(const std::string& message);
  void exitProgram();

  // standards_menu.cpp
  Stage standardsMenu();
  void drawStandardsMenu();
  void standardsMenuHelp();
  Stage namingUserStandard();

  // protein_menu.cpp
  Stage proteinMenu();
  void drawProteinMenu();
  void proteinHeading();
  void showProteinValues();
  Edit editProteinSet();

  // subgroup_counts.cpp
  Stage subgroupCounts();
  void showExplanation(const std::vector<std::string>& texts);
  bool askCount(int row, const std::string& question, int16_t& count, int most);
  int16_t askValueKind(int row);

  // subgroup_entry.cpp
  Stage groupMenu();
  void drawGroupMenu();
  Stage subgroupSelection();
  bool askMaximumAge();
  Edit editSubgroup();

  // value_entry.cpp
  int nutrientCount() const;
  bool enterValues();
  bool enterValue(int n, int row, int col);
  void showValue(int n);
  void drawValueScreen();
  void showSubgroupValues();
  Answer ask(const std::string& prompt);
  Edit afterEntry(const EntryPrompts& prompts);
  bool storeData();

  // printout.cpp
  Stage printMenu();
  void drawPrintMenu();
  void showPrintingStatus();
  void printStandard(int16_t standard);
  void printValueTable(PrintJob& job, const std::array<float, kStandardValues>& values);

  ScreenRoutines routines_;

  // The nutrient list of NUTRIENT: count, names and short names.
  NutrientNames nutrients_;
  std::array<std::string, kStandardGroups> groupNames_;
  std::array<std::string, 2> proteinNames_;

  // The standard being edited; its file is named by its number.
  int16_t standardNumber_ = 0;
  std::string standardName_;
  std::array<int16_t, kStandardGroups> counts_{};
  std::array<int16_t, 2> valueKinds_{};  // pregnancy, lactating: 0 adjustment, 1 direct

  // The subgroup (or protein set) being edited or printed.
  int group_ = 1;
  int subgroup_ = 1;
  int protein_ = 1;  // 1 low, 2 high quality protein
  bool editingProtein_ = false;
  float firstItem_ = 0;  // maximum age, or the value kind of groups 4 and 5
  std::array<float, kStandardValues> values_{};

  int selection_ = 1;
  std::string lastKey_;

  // The status line of a printout, shown again after a printer fault.
  std::string printingStatus_;
  int printingStatusRow_ = 5;
};

}  // namespace tov2::stdedit
