// The energy analyzer's screens: the hours of the day's activities typed
// one by one, then the calories they give.
#include "analysis/analysis_screens.h"
#include "analysis/energy_analyzer.h"
#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kEnergyHelp = {
    "Type the number of an activity the client did during the day, then the hours",
    "spent in it (1.5 is an hour and a half). The hours of the day may not pass 24.",
    "Press RETURN without a number when every activity is entered; RETURN at the",
    "hours takes another activity.",
    "The costs are kilocalories per kilogram of body weight per hour.",
};

constexpr int kTableRow = 3;
constexpr int kResultsCol = 20;

class EnergyAnalyzerScreen {
 public:
  explicit EnergyAnalyzerScreen(AnalysisContext& context) : c_(context) {}

  // The page and the cost table go up first, because the table's length fixes promptRow_, which
  // askActivity needs. With a table of 10 lines on rows 3 to 12, the hours line falls on row 13
  // and the prompt on row 14.
  void run() {
    c_.startPage("< ENERGY ANALYZER >     ACTIVITY / KCAL PER KG PER HOUR", kEnergyHelp);
    const std::vector<std::string> table = activityTableLines();
    for (size_t r = 0; r < table.size(); ++r) c_.show(kTableRow + static_cast<int>(r), table[r]);
    promptRow_ = kTableRow + static_cast<int>(table.size()) + 1;
    while (askActivity()) {
    }
    if (entries_.empty()) return;  // nothing entered: the activity level stands
    AnalysisBlock& b = c_.block();
    // The block is written once, after the last answer, and showResults reads its lines from the
    // block, so this call has to come before it.
    putEnergyAnalysis(b, entries_, b.weightB);
    showResults();
  }

 private:
  // One activity and its hours; false when RETURN says every one is in.
  bool askActivity() {
    c_.show(promptRow_ - 1, "HOURS ENTERED: " + numberText(hours_) + " OF 24");
    std::string typed = c_.ask(promptRow_, "ACTIVITY NUMBER (RETURN WHEN DONE) ->");
    if (typed.empty()) return false;
    Checked<int> number = checkActivityNumber(typed);
    if (!number.ok()) {
      c_.message(number.error);
      // A refused number still returns true, so that run asks again with the message on the
      // screen; false is kept for the end of the entries.
      return true;
    }
    c_.clearMessage();
    // Activity numbers count from 1 and the list from 0; the index is not tested here, so
    // checkActivityNumber must refuse numbers outside the list.
    const std::string name = activities()[static_cast<size_t>(number.value - 1)].name;
    float h = c_.askUntil(promptRow_, "HOURS OF " + name + " ->",
                          [&](const std::string& t) { return checkActivityHours(t, hours_); });
    // No entry is made for 0 hours, so a session of nothing but zeros leaves entries_ empty and
    // the block as it was.
    if (h == 0.0f) return true;  // none after all: back to the activity number
    hours_ += h;
    entries_.push_back({number.value, h});
    return true;
  }

  void showResults() {
    ScreenRoutines& routines = c_.routines;
    routines.titleBar();
    routines.printAt(3, 28, "< ENERGY ANALYZER RESULTS >");
    for (const EnergyResultLine& line : energyResultLines(c_.block())) {
      routines.printAt(line.row, kResultsCol, line.text);
    }
    routines.returnWait();
  }

  AnalysisContext& c_;
  int promptRow_ = 0;
  std::vector<ActivityEntry> entries_;
  float hours_ = 0.0f;
};

}  // namespace

bool askEnergyAnalyzer(AnalysisContext& c, int row) {
  return c.askUntil(row, "USE THE ENERGY ANALYZER (Y/N) ->", [](const std::string& t) {
    Checked<bool> yes;
    YesNo a = yesNoAnswer(t);
    if (a == YesNo::kNeither) yes.error = "PLEASE ANSWER Y OR N";
    yes.value = a == YesNo::kYes;
    return yes;
  });
}

void energyAnalyzerScreen(AnalysisContext& context) { EnergyAnalyzerScreen(context).run(); }

}  // namespace tov2::analysis
