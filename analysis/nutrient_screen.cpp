// The nutrients in use: the user may leave nutrients out of the analysis.
#include <cstdio>

#include "analysis/analysis_screens.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

const std::vector<std::string> kNutrientHelp = {
    "The analysis uses the nutrients marked USED. A nutrient LEFT OUT is not shown",
    "on any printout line that lists nutrients.",
    "",
    "Type the number of a nutrient to change it from USED to LEFT OUT or back.",
    "Type A to use every nutrient again.",
    "Press RETURN when the nutrients are as you want them.",
};

// Two columns of 16 fill rows 4 to 19, which keeps the list clear of the prompt on row 21.
constexpr int kPerColumn = 16;
constexpr int kFirstRow = 4;
constexpr int kPromptRow = 21;

// Edits the nutrient flags of the shared analysis block in place, so a change counts as soon as it
// is typed and there is no copy to store on leaving. A flag of 0 means USED and 1 means LEFT OUT.
class NutrientScreen {
 public:
  explicit NutrientScreen(AnalysisContext& context) : c_(context), b_(context.block()) {}

  void run() {
    c_.startPage("< NUTRIENTS IN USE >", kNutrientHelp);
    for (;;) {
      draw();
      std::string typed = upperCase(
          c_.ask(kPromptRow, "NUTRIENT NUMBER TO CHANGE, A FOR ALL, RETURN WHEN DONE ->"));
      if (typed == "A") {
        for (int n = 1; n <= b_.nutrientCount; ++n) b_.analysisNutrientFlags(n) = 0;
        c_.clearMessage();
        continue;
      }
      if (typed.empty()) {
        bool any = false;
        // Leaving needs at least one flag still at 0. With a nutrient count of 0 no flag could
        // pass, so that case is let through, or RETURN would never end the screen.
        for (int n = 1; n <= b_.nutrientCount; ++n) any = any || b_.analysisNutrientFlags(n) == 0;
        if (any || b_.nutrientCount == 0) return;
        c_.message("AT LEAST ONE NUTRIENT MUST BE USED");
        continue;
      }
      Checked<std::vector<int16_t>> numbers = checkLeaveOut(typed, b_.nutrientCount);
      // A refused entry shows its own error, while an accepted one that yields no numbers gets the
      // general hint. Neither changes a flag.
      if (!numbers.ok() || numbers.value.empty()) {
        c_.message(numbers.ok() ? "TYPE A NUTRIENT NUMBER, A OR RETURN" : numbers.error);
        continue;
      }
      c_.clearMessage();
      for (int16_t n : numbers.value)
        b_.analysisNutrientFlags(n) = b_.analysisNutrientFlags(n) == 0 ? 1 : 0;
    }
  }

 private:
  void draw() {
    for (int r = 0; r < kPerColumn; ++r) {
      std::string line;
      for (int col = 0; col < 2; ++col) {
        // Numbers run down the columns: row 0 shows 1 and 17, row 15 shows 16 and 32.
        int n = col * kPerColumn + r + 1;
        if (n > b_.nutrientCount) continue;
        char text[48];
        std::snprintf(text, sizeof text, " %2d %-12s %-8s", n, b_.nutrientNames(n, 1).c_str(),
                      b_.analysisNutrientFlags(n) == 0 ? "USED" : "LEFT OUT");
        line += padded(text, 40);
      }
      c_.show(kFirstRow + r, line);
    }
  }

  AnalysisContext& c_;
  AnalysisBlock& b_;
};

}  // namespace

void nutrientScreen(AnalysisContext& context) { NutrientScreen(context).run(); }

}  // namespace tov2::analysis
