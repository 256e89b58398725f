// ANALYSIS, the front end of a diet analysis: takes the client's data, the
// dietary standard, the nutrients in use and the foods, fills the analysis
// block and starts the output stage (REPORTS); the name search (FOODFIND)
// helps with the foods. Entry by mode code: -99 back from the name search
// (columns 3 and 4 of the food array worked out again, then the food list),
// -89 back from the printouts (the client data again when the re-enter flag
// is "Y", else the client's standard again and the food list), any other code
// a fresh analysis.
// Analyses are also loaded from and stored as diet record files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/client_data.h"
#include "analysis/diet_record.h"
#include "analysis/food_index.h"
#include "formats/food_details.h"
#include "system/program.h"
#include "terminal/screen_routines.h"

namespace tov2::analysis {

// A diet record handed over at the start (tov2 --diet FILE).
struct DietRecordFile {
  std::string name;  // as the error screen names it
  std::string text;
};

class AnalysisFrontEnd : public Program {
 public:
  explicit AnalysisFrontEnd(Machine& machine, std::optional<DietRecordFile> diet = std::nullopt);
  std::string run() override;

 private:
  // Where the screens go next.
  enum class Next { kClientData, kFoodEntry, kReports, kFoodFind, kStart };
  // Thrown by a prompt answered "Q": the analysis is abandoned.
  struct Abandoned {};

  // analysis_front_end.cpp: entry, hand-overs, prompts
  Next freshStart();
  std::string handOver(Next next);
  void placeFoods();
  void findStandards();
  void notice(const std::string& message);
  // The prompt on `row` and the typed answer; "H" shows `help` and draws the
  // screen again, "Q" abandons the analysis when `quits`.
  // On the food list with foods in it, "Q" asks first (abandonConfirmed).
  std::string ask(int row, const std::string& prompt, bool quits = true);
  int completeFoods();
  bool abandonConfirmed(int row);
  // Asks until `check` takes the answer; its reason shows framed on row 23.
  template <class Check>
  auto askUntil(int row, const std::string& prompt, Check check);
  void message(const std::string& text);
  void clearMessage();
  // The lines of the screen now shown, to draw it again after a help screen.
  void show(int row, const std::string& text);
  void redraw();
  void startPage(const std::string& heading, std::vector<std::string> help);

  // client_screen.cpp
  Next clientDataScreen();
  Next sameClientAgain();
  void askStandard(ClientData& client);
  bool askEnergyAnalyzer(int row);
  void energyAnalyzer();

  // nutrient_screen.cpp
  void nutrientScreen();
  void drawNutrients();

  // food_entry.cpp
  Next foodEntry();
  void drawFoodList();
  void enterFood(int line, bool keep = false);
  int askLineNumber(const std::string& what, int count);
  void deleteFood();
  void changeFood();
  std::string foodText(float code);
  // "" when the code may be taken, else why not.
  std::string foodProblem(float code);
  void setFood(int line, const FoodLine& food);
  // A new line of the list for a code that may be taken; servings and meal
  // code asked for.
  void addFood(float code);

  // food_finding.cpp: the find screen and what it knows of the foods
  void findFood();
  const FoodDetails& details();
  const FoodIndex& foodIndex();
  // The weight of the food's serving in grams; 0 when it is not known.
  float servingGrams(float code);

  // diet_files.cpp
  Next loadDietRecord();
  Next useDietRecord(const DietRecordFile& file);
  void storeDietRecord();
  void showErrors(const std::string& name, const std::vector<DietRecordError>& errors);

  AnalysisBlock& block() { return m_.shared.analysis; }

  ScreenRoutines routines_;
  std::optional<DietRecordFile> diet_;
  std::array<bool, kStandards> standards_{};
  std::array<std::string, kStandards> standardNames_;
  std::vector<std::pair<int, std::string>> shown_;
  std::vector<std::string> help_;
  // Name and serving size of each food of the list as last looked up, so
  // that drawing the list reads no file.
  std::array<std::string, AnalysisBlock::kMaxFoods + 1> foodTexts_;
  int page_ = 0;
  bool onFoodList_ = false;
  // Read on first use and kept while the program runs, so that no screen
  // reads them again.
  std::optional<FoodDetails> details_;
  std::optional<FoodIndex> index_;
};

template <class Check>
auto AnalysisFrontEnd::askUntil(int row, const std::string& prompt, Check check) {
  for (;;) {
    auto checked = check(ask(row, prompt));
    if (checked.ok()) {
      clearMessage();
      return checked.value;
    }
    message(checked.error);
  }
}

}  // namespace tov2::analysis
