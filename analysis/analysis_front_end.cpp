#include "analysis/analysis_front_end.h"

#include <algorithm>

#include "analysis/fixed_items.h"
#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "formats/standards.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr int kMessageRow = 23;
constexpr int kCommandRow = 24;

const std::vector<std::string> kStartHelp = {
    "A diet analysis compares the foods of a client's day, meal or recipe with a",
    "dietary standard.",
    "",
    "1 - NEW ANALYSIS:  You type the client's data, then the foods by their codes",
    "    (or find them by name), and the printouts follow.",
    "",
    "2 - LOAD A DIET RECORD:  Takes the client's data and foods from a diet record",
    "    file in the diets folder of the workspace.",
    "",
    "3 - RETURN TO MASTER OPTIONS:  Goes back to the TOV2 Master Options.",
};

}  // namespace

AnalysisFrontEnd::AnalysisFrontEnd(Machine& machine, std::optional<DietRecordFile> diet)
    : Program(machine),
      routines_(machine.console, machine.shared.colourSet,
                Look{.title = "Diet Analysis", .titleCol = 66}),
      diet_(std::move(diet)) {}

std::string AnalysisFrontEnd::run() {
  AnalysisBlock& b = block();
  try {
    Next next = Next::kStart;
    if (m_.shared.modeCode == -99.0f && b.dimensioned()) {
      placeFoods();
      findStandards();
      next = Next::kFoodEntry;
    } else if (m_.shared.modeCode == -89.0f && b.dimensioned()) {
      findStandards();
      next = b.reenterFlag == "Y" ? Next::kClientData : sameClientAgain();
    } else {
      next = freshStart();
    }
    for (;;) {
      switch (next) {
        case Next::kClientData: next = clientDataScreen(); break;
        case Next::kFoodEntry: next = foodEntry(); break;
        default: return handOver(next);
      }
    }
  } catch (const Abandoned&) {
    return handOver(Next::kStart);
  }
}

AnalysisFrontEnd::Next AnalysisFrontEnd::freshStart() {
  AnalysisBlock& b = block();
  b = AnalysisBlock{};
  b.dimension();
  if (std::string problem = putFixedItems(b, m_.drives, m_.settings); !problem.empty()) {
    notice(problem);
    return Next::kStart;
  }
  useEveryNutrient(b);
  b.reenterFlag = "N";
  findStandards();
  if (diet_) {
    DietRecordFile file = std::move(*diet_);
    diet_.reset();
    Next next = useDietRecord(file);
    if (next != Next::kStart) return next;
  }

  const std::vector<std::string> items = {" 1 - NEW ANALYSIS              ",
                                          " 2 - LOAD A DIET RECORD        ",
                                          " 3 - RETURN TO MASTER OPTIONS  "};
  const std::vector<int> rows = {7, 9, 11};
  int selection = 1;
  auto draw = [&] {
    routines_.titleBar();
    routines_.printAt(3, 29, "< DIET ANALYSIS OPTIONS >");
    routines_.menuInstructions(17);
    routines_.drawMenuItems(items, rows, 24, selection);
  };
  draw();
  for (;;) {
    MenuKey k = decodeMenuKey(m_.console.readKey(), static_cast<int>(items.size()));
    switch (k.kind) {
      case MenuKey::kNext: selection = selection % static_cast<int>(items.size()) + 1; break;
      case MenuKey::kItem: selection = k.item; break;
      case MenuKey::kExitItem: selection = static_cast<int>(items.size()); break;
      case MenuKey::kHelp:
        routines_.helpScreen(kStartHelp);
        draw();
        break;
      case MenuKey::kConfirm:
        if (selection == 1) return Next::kClientData;
        if (selection == 3) return Next::kStart;
        if (Next next = loadDietRecord(); next != Next::kStart) return next;
        draw();
        break;
      case MenuKey::kNone: continue;
    }
    routines_.drawMenuItems(items, rows, 24, selection);
  }
}

std::string AnalysisFrontEnd::handOver(Next next) {
  routines_.titleBar();
  if (next == Next::kReports) {
    placeFoods();
    routines_.printAt(5, 1, "< ANALYSIS DATA COMPLETE -- CONTINUING WITH THE PRINTOUTS >");
    routines_.completionPause();
    m_.shared.modeCode = 0;
    return "REPORTS";
  }
  if (next == Next::kFoodFind) {
    routines_.printAt(5, 1, "< CONTINUING WITH THE FOOD NAME SEARCH >");
    routines_.completionPause();
    m_.shared.modeCode = 0;
    return "FOODFIND";
  }
  routines_.exitingScreen();
  return "START";
}

void AnalysisFrontEnd::placeFoods() {
  AnalysisBlock& b = block();
  for (int i = 1; i <= static_cast<int>(b.foodCount); ++i) {
    if (!isValidFoodCode(b.foodArray(i, 1))) continue;  // the output stage refuses it by its code
    FoodPlace place = foodPlace(b.foodArray(i, 1));
    b.foodArray(i, 3) = place.file;
    b.foodArray(i, 4) = place.record;
  }
}

void AnalysisFrontEnd::findStandards() {
  for (int s = 1; s <= kStandards; ++s) {
    size_t k = static_cast<size_t>(s - 1);
    standards_[k] = false;
    standardNames_[k] = "(NO DATA FILE)";
    if (!standardExists(m_.drives, s)) continue;
    try {
      standardNames_[k] = readStandardHeader(m_.drives, s).name;
      standards_[k] = true;
    } catch (const DiskError&) {
      standardNames_[k] = "(FILE DAMAGED)";
    } catch (const FormatError&) {
      standardNames_[k] = "(FILE DAMAGED)";
    }
  }
}

void AnalysisFrontEnd::notice(const std::string& text) {
  routines_.titleBar();
  routines_.beep();
  routines_.printAt(5, 1, text);
  routines_.returnWait();
}

void AnalysisFrontEnd::startPage(const std::string& heading, std::vector<std::string> help) {
  shown_.clear();
  onFoodList_ = false;
  help_ = std::move(help);
  show(2, heading);
  show(kCommandRow, "< H > HELP    Q - QUIT TO THE MASTER OPTIONS");
  redraw();
}

void AnalysisFrontEnd::show(int row, const std::string& text) {
  auto at =
      std::find_if(shown_.begin(), shown_.end(), [row](const auto& s) { return s.first == row; });
  if (at == shown_.end()) {
    shown_.emplace_back(row, text);
  } else {
    at->second = text;
  }
  routines_.blankRows(row, row);
  routines_.printAt(row, 1, text);
}

void AnalysisFrontEnd::redraw() {
  routines_.titleBar();
  for (const auto& [row, text] : shown_) routines_.printAt(row, 1, text);
}

std::string AnalysisFrontEnd::ask(int row, const std::string& prompt, bool quits) {
  for (;;) {
    routines_.blankRows(row, row);
    routines_.printAt(row, 1, prompt + " ");
    std::string answer = m_.console.readLine(kCols - 2 - static_cast<int>(prompt.size()));
    std::string word = upperCase(answer);
    if (word == "H") {
      routines_.helpScreen(help_);
      redraw();
      continue;
    }
    if (word == "Q" && quits) {
      if (!onFoodList_ || completeFoods() == 0 || abandonConfirmed(row)) throw Abandoned{};
      continue;  // the same prompt again: nothing of the list is lost
    }
    show(row, prompt + " " + answer);
    return answer;
  }
}

int AnalysisFrontEnd::completeFoods() {
  const AnalysisBlock& b = block();
  int count = static_cast<int>(b.foodCount);
  // A line being added has its code but no servings yet (servings are never 0).
  if (count > 0 && b.foodArray(count, 2) == 0.0f) --count;
  return count;
}

// Asked on `row` and the row below it. Y: the analysis goes; N: back to the
// prompt; S: the complete lines stored as a diet record, then asked again.
bool AnalysisFrontEnd::abandonConfirmed(int row) {
  AnalysisBlock& b = block();
  for (;;) {
    const int count = completeFoods();
    routines_.blankRows(row, row + 1);
    routines_.printAt(row, 1,
                      "ABANDON THIS ANALYSIS OF " + std::to_string(count) +
                          (count == 1 ? " FOOD" : " FOODS") + "? Y/N");
    routines_.printAt(row + 1, 1, "S STORES IT AS A DIET RECORD FIRST");
    std::string key;
    do {
      key = m_.console.readKey();
    } while (!isLetter(key, 'Y') && !isLetter(key, 'N') && !isLetter(key, 'S'));
    routines_.blankRows(row, row + 1);
    if (isLetter(key, 'Y')) return true;
    if (isLetter(key, 'N')) return false;
    const float all = b.foodCount;
    b.foodCount = static_cast<float>(count);
    storeDietRecord();
    b.foodCount = all;
  }
}

void AnalysisFrontEnd::message(const std::string& text) {
  routines_.blankRows(kMessageRow, kMessageRow);
  routines_.beep();
  routines_.printAt(kMessageRow, 1, "** " + text + " **");
}

void AnalysisFrontEnd::clearMessage() { routines_.blankRows(kMessageRow, kMessageRow); }

}  // namespace tov2::analysis
