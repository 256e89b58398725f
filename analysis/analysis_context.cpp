/*
 * Gives the analysis screens their shared prompts, page drawing and look-ups in the food data.
 * startPage empties the list of shown rows and show fills it again, so that redraw can bring the
 * page back after ask has put up the help screen. The food details, the food index and the last
 * code of a disk are read on first use and kept in optionals, the index being built from the
 * parsed details. A "Q" leaves a prompt by throwing Abandoned, which AnalysisFrontEnd::run
 * catches.
 */
#include "analysis/analysis_context.h"

#include <algorithm>
#include <cmath>

#include "formats/foodbase.h"
#include "formats/format_error.h"
#include "rda/standards.h"
#include "system/disk_probe.h"
#include "system/program_looks.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr int kMessageRow = 23;
constexpr int kCommandRow = 24;

}  // namespace

AnalysisContext::AnalysisContext(Machine& m)
    : machine(m),
      routines(m.console, m.shared.colourSet, programLook(ProgramLook::kDietAnalysis)) {}

void AnalysisContext::findStandards() {
  for (int s = 1; s <= kStandards; ++s) {
    size_t k = static_cast<size_t>(s - 1);
    // Starts as missing; the flag turns true only after the header has been read, so a read that
    // throws leaves it false and changes just the name.
    standards[k] = false;
    standardNames[k] = "(NO DATA FILE)";
    if (!standardExists(machine.drives, s)) continue;
    try {
      standardNames[k] = readStandardHeader(machine.drives, s).name;
      standards[k] = true;
    } catch (const DiskError&) {
      standardNames[k] = "(FILE DAMAGED)";
    } catch (const FormatError&) {
      standardNames[k] = "(FILE DAMAGED)";
    }
  }
}

void AnalysisContext::placeFoods() {
  AnalysisBlock& b = block();
  for (int i = 1; i <= static_cast<int>(b.foodCount); ++i) {
    if (!isValidFoodCode(b.foodArray(i, 1))) continue;  // the output stage refuses it by its code
    FoodPlace place = foodPlace(b.foodArray(i, 1));
    b.foodArray(i, 3) = place.file;
    b.foodArray(i, 4) = place.record;
  }
}

void AnalysisContext::setFood(int line, const FoodLine& food) {
  AnalysisBlock& b = block();
  b.foodArray(line, 1) = food.code;
  b.foodArray(line, 2) = food.servings;
  b.mealCodes(line) = food.meal;
  // For an invalid code columns 3 and 4 keep what the line held before, so the code has to be
  // judged before they are used.
  if (isValidFoodCode(food.code)) {
    FoodPlace place = foodPlace(food.code);
    b.foodArray(line, 3) = place.file;
    b.foodArray(line, 4) = place.record;
  }
}

// Refused: a code past the last food of the disk of the set that holds it,
// whatever disk is in the drive.
std::string AnalysisContext::foodProblem(float code) {
  // Needs a code that has passed isValidFoodCode, since its place is worked out here without a
  // test. The disk number itself is the index into highestCodes_.
  const int needed = diskOfFile(foodPlace(code).file);
  std::optional<float>& highest = highestCodes_.at(static_cast<size_t>(needed));
  // If this read throws, the optional stays empty and the next call tries the disk again.
  if (!highest) highest = highestStoredCode(machine.drives, needed);
  if (code > *highest) return "NO SUCH FOOD IN THE DATA BASE";
  return "";
}

const std::string& AnalysisContext::detailsText() {
  if (!detailsText_) {
    try {
      detailsText_ = readFoodDetailsText(machine.drives);
    } catch (const FormatError& e) {
      // The analysis goes on without them: amounts are then taken in servings.
      detailsText_.emplace();
      // The empty text set above counts as read, so the file is not tried again and the reason
      // stays for detailsProblem.
      detailsProblem_ = e.message();
    }
  }
  return *detailsText_;
}

const FoodDetails& AnalysisContext::details() {
  if (!details_) details_ = parseFoodDetails(detailsText());
  return *details_;
}

float AnalysisContext::servingGrams(float code) {
  // Written as a negated range so that a NaN, which fails both comparisons, is refused before the
  // cast to int. A code of 12.5 differs from its floor 12 and gives 0 too.
  if (!(code >= 1.0f && code <= 8000.0f) || std::floor(code) != code) return 0.0f;
  // An analysis of a few foods reads the lines of those alone.
  if (!detailsLookup_) detailsLookup_.emplace(detailsText());
  const std::optional<FoodDetail> detail = detailsLookup_->find(static_cast<int>(code));
  return detail ? detail->grams : 0.0f;
}

const FoodIndex& AnalysisContext::foodIndex() {
  // Built once from the food uses of that moment; a diet stored later in the run does not change
  // it.
  if (!index_)
    index_ = buildFoodIndex(machine.drives, details(), foodUses(machine.diets, details()));
  return *index_;
}

void AnalysisContext::notice(const std::string& text) {
  routines.titleBar();
  routines.beep();
  routines.printAt(5, 1, text);
  routines.returnWait();
}

void AnalysisContext::startPage(const std::string& heading, std::vector<std::string> help) {
  shown_.clear();
  confirmQuit = nullptr;
  help_ = std::move(help);
  show(2, heading);
  // Goes through show and not printAt, so that redraw brings the command line back as well.
  show(kCommandRow, "< H > HELP    Q - QUIT TO THE MASTER OPTIONS");
  redraw();
}

void AnalysisContext::show(int row, const std::string& text) {
  // Each row has one entry at most: a second text for a row replaces the first, else redraw would
  // print both over each other.
  auto at =
      std::find_if(shown_.begin(), shown_.end(), [row](const auto& s) { return s.first == row; });
  if (at == shown_.end()) {
    shown_.emplace_back(row, text);
  } else {
    at->second = text;
  }
  routines.blankRows(row, row);
  routines.printAt(row, 1, text);
}

void AnalysisContext::redraw() {
  routines.titleBar();
  for (const auto& [row, text] : shown_) routines.printAt(row, 1, text);
}

std::string AnalysisContext::ask(int row, const std::string& prompt, bool quits) {
  for (;;) {
    routines.blankRows(row, row);
    routines.printAt(row, 1, prompt + " ");
    // Prompt, blank and this length add up to kCols - 1, one column less than the row.
    std::string answer = machine.console.readLine(kCols - 2 - static_cast<int>(prompt.size()));
    std::string word = upperCase(answer);
    if (word == "H") {
      routines.helpScreen(help_);
      redraw();
      continue;
    }
    if (word == "Q" && quits) {
      // Without a confirmQuit the analysis is let go at once. When `quits` is false a "Q" does not
      // get here and is returned as an ordinary answer.
      if (!confirmQuit || confirmQuit(row)) throw Abandoned{};
      continue;  // the same prompt again: nothing of the list is lost
    }
    // Keeps the answer with its prompt, so that help asked for further down the page does not lose
    // it. An answer askUntil refuses is kept too, until the next one replaces it.
    show(row, prompt + " " + answer);
    return answer;
  }
}

void AnalysisContext::message(const std::string& text) {
  // Printed without show, so a message is no part of the page and redraw does not bring it back.
  routines.blankRows(kMessageRow, kMessageRow);
  routines.beep();
  routines.printAt(kMessageRow, 1, "** " + text + " **");
}

void AnalysisContext::clearMessage() { routines.blankRows(kMessageRow, kMessageRow); }

}  // namespace tov2::analysis
