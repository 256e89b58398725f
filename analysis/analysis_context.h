// What the screens of ANALYSIS share: the machine and its screen routines,
// the analysis block, the standards there are data files of, what the foods
// of the data base are known by (read once while the program runs), and the
// page now shown with its help, so that a prompt's "H" and "Q" work alike on
// every screen.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// Where the screens go next.
enum class Next { kClientData, kFoodEntry, kReports, kFoodFind, kStart };

// Thrown by a prompt answered "Q": the analysis is abandoned.
struct Abandoned {};

class AnalysisContext {
 public:
  explicit AnalysisContext(Machine& machine);

  Machine& machine;
  ScreenRoutines routines;
  // The standards with a data file, and the names the screens list them by.
  std::array<bool, kStandards> standards{};
  std::array<std::string, kStandards> standardNames;
  // While set (on the food list with its foods), "Q" asks it first; true
  // lets the analysis go. Each new page clears it.
  std::function<bool(int row)> confirmQuit;

  AnalysisBlock& block() { return machine.shared.analysis; }
  void findStandards();

  // The foods: file and record of every food of the list (columns 3 and 4).
  void placeFoods();
  // Line `line` of the list set to `food`, placed when its code is valid.
  void setFood(int line, const FoodLine& food);
  // "" when the code may be taken, else why not.
  std::string foodProblem(float code);
  // The weight of the food's serving in grams; 0 when it is not known.
  float servingGrams(float code);
  const FoodDetails& details();
  // Why the food details could not be read ("" when they could), once read.
  const std::string& detailsProblem() {
    detailsText();
    return detailsProblem_;
  }
  const FoodIndex& foodIndex();

  // A full screen of `message` that waits for RETURN.
  void notice(const std::string& message);
  // A new page: `heading` on row 2, the command line, `help` for "H".
  void startPage(const std::string& heading, std::vector<std::string> help);
  // The lines of the page now shown, to draw it again after a help screen.
  void show(int row, const std::string& text);
  void redraw();
  // The prompt on `row` and the typed answer; "H" shows the page's help and
  // draws it again, "Q" abandons the analysis when `quits`.
  std::string ask(int row, const std::string& prompt, bool quits = true);
  // Asks until `check` takes the answer; its reason shows framed on row 23.
  template <class Check>
  auto askUntil(int row, const std::string& prompt, Check check);
  void message(const std::string& text);
  void clearMessage();

 private:
  std::vector<std::pair<int, std::string>> shown_;
  std::vector<std::string> help_;
  std::optional<FoodDetails> details_;
  // The food details file's text, read once; the whole of it is parsed only
  // for the find screen, an analysis's own foods are looked up alone.
  const std::string& detailsText();
  std::optional<std::string> detailsText_;
  std::optional<FoodDetailsLookup> detailsLookup_;
  std::string detailsProblem_;
  std::optional<FoodIndex> index_;
  // The last food code of data disks 2 and 3, from their CONFILEs, read once
  // an analysis: the data disks do not change while it runs.
  std::array<std::optional<float>, 4> highestCodes_;
};

template <class Check>
auto AnalysisContext::askUntil(int row, const std::string& prompt, Check check) {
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
