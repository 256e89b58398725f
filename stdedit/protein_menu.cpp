/*
 * Lets the user pick one of two protein sets and passes it to a ValueEntry for typing and storing.
 * run() alternates between draw(), which offers the choice, and editSet(), which works on it,
 * until Q ends the stage. protein_ is set before editSet() because both the heading and the target
 * record are chosen from it.
 */
#include "stdedit/protein_menu.h"

#include "stdedit/help_texts.h"
#include "stdedit/value_entry.h"
#include "terminal/keys.h"

namespace tov2::stdedit {
namespace {

const std::vector<std::string> kProteinItems = {" 1 - Edit  LOW QUALITY PROTEIN U.S.RDA ",
                                                " 2 - Edit HIGH QUALITY PROTEIN U.S.RDA "};
const std::vector<int> kProteinRows = {5, 6};
constexpr PlacedText kInstructions[] = {
    {8, 1, "Press the number or letter of your choice, then press RETURN."},
    {9, 1, "Press Q to abort."},
};

}  // namespace

void ProteinMenu::draw() {
  c_.editingBar();
  c_.routines.printAt(3, 1, "Choose the protein standard to edit:");
  c_.routines.drawMenuItems(kProteinItems, kProteinRows, 1, selection_);
  c_.routines.printTexts(kInstructions);
}

Stage ProteinMenu::run() {
  // Done once per visit, outside the loop: filling inside it would wipe the first set's values
  // before the second opens.
  values_.fill(-1.0f);
  for (;;) {
    selection_ = 1;
    draw();
    for (;;) {
      const std::string key = c_.machine.console.readKey();
      if (key == "1" || key == "2") {
        selection_ = key[0] - '0';
        c_.routines.drawMenuItems(kProteinItems, kProteinRows, 1, selection_);
      } else if (isLetter(key, 'Q')) {
        return Stage::kStandardsMenu;
      } else if (key == key::kEnter) {
        // RETURN leaves only the key loop; after the edit the outer loop redraws with item 1
        // selected again.
        break;
      }
    }
    protein_ = selection_;
    editSet();
  }
}

void ProteinMenu::heading() {
  c_.editingBar();
  c_.screen().locate(3, 1);
  c_.screen().print(protein_ == 1 ? "< LOW QUALITY PROTEIN VALUES >"
                                  : "< HIGH QUALITY PROTEIN VALUES >");
}

Edit ProteinMenu::editSet() {
  EntryTarget target;
  target.record = protein_ == 1 ? kLowProteinRecord : kHighProteinRecord;
  target.first = 0.0f;  // carries no meaning in a protein set
  target.reenter = "Re-enter data? (Y/N,Q to quit)    < H > ->";
  target.store = "Store this data (Y/N,Q to quit)    < H > ->";
  target.reenterHelp = &help::kProteinReenter;
  target.storeHelp = &help::kProteinStore;
  target.helpBar = [this] { c_.editingBar(); };
  target.heading = [this] { heading(); };
  ValueEntry entry(c_, values_, std::move(target));
  heading();
  for (;;) {
    if (!entry.enterValues()) return Edit::kDropped;
    Edit edit = entry.afterEntry();
    // A stored and a dropped set both end here, and run() ignores which; kReenter goes round again
    // on the same entry and values.
    if (edit != Edit::kReenter) return edit;
  }
}

}  // namespace tov2::stdedit
