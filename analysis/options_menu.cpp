// The diet analysis options: a new analysis, a diet record loaded, or back
// to the master options.
#include "analysis/analysis_screens.h"

namespace tov2::analysis {
namespace {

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

const std::vector<std::string> kItems = {" 1 - NEW ANALYSIS              ",
                                         " 2 - LOAD A DIET RECORD        ",
                                         " 3 - RETURN TO MASTER OPTIONS  "};
// Screen rows matched to kItems by position, so both lists must keep the same length and order.
const std::vector<int> kRows = {7, 9, 11};
constexpr int kItemCol = 24;

// Runs the menu until a choice yields the next step. The selection counts from 1, and confirming
// acts on whatever is selected at that moment.
class OptionsMenu {
 public:
  explicit OptionsMenu(AnalysisContext& context) : c_(context), routines_(context.routines) {}

  Next run() {
    const int items = static_cast<int>(kItems.size());
    draw();
    for (;;) {
      MenuKey k = decodeMenuKey(c_.machine.console.readKey(), items);
      switch (k.kind) {
        // Steps forward and wraps round: with three items 1 gives 2, and 3 gives 1.
        case MenuKey::kNext: selection_ = selection_ % items + 1; break;
        case MenuKey::kItem: selection_ = k.item; break;
        // Relies on the return to the master options being the last item.
        case MenuKey::kExitItem: selection_ = items; break;
        case MenuKey::kHelp:
          routines_.helpScreen(kStartHelp);
          draw();
          break;
        case MenuKey::kConfirm:
          if (selection_ == 1) return Next::kClientData;
          if (selection_ == 3) return Next::kStart;
          // Only item 2 gets here. A result of kStart from the load keeps the user in this menu,
          // so the screen is drawn afresh; another result is passed on as the next step.
          if (Next next = loadDietRecord(c_); next != Next::kStart) return next;
          draw();
          break;
        // This continues the for loop, skipping the redraw below when the key meant nothing.
        case MenuKey::kNone: continue;
      }
      routines_.drawMenuItems(kItems, kRows, kItemCol, selection_);
    }
  }

 private:
  void draw() {
    routines_.titleBar();
    routines_.printAt(3, 29, "< DIET ANALYSIS OPTIONS >");
    routines_.menuInstructions(17);
    routines_.drawMenuItems(kItems, kRows, kItemCol, selection_);
  }

  AnalysisContext& c_;
  ScreenRoutines& routines_;
  // Each call of optionsMenu builds a new object, so the menu opens on item 1.
  int selection_ = 1;
};

}  // namespace

Next optionsMenu(AnalysisContext& context) { return OptionsMenu(context).run(); }

}  // namespace tov2::analysis
