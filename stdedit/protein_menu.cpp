// The U.S.RDA protein menu: its two value sets, low and high quality protein,
// share one set of values in memory, so the set opened second starts from
// the values last entered.
#include "common/keys.h"
#include "stdedit/help_texts.h"
#include "stdedit/standards_editor.h"

namespace tov2::stdedit {
namespace {

const std::vector<std::string> kProteinItems = {" 1 - Edit  LOW QUALITY PROTEIN U.S.RDA ",
                                                " 2 - Edit HIGH QUALITY PROTEIN U.S.RDA "};
const std::vector<int> kProteinRows = {5, 6};

}  // namespace

void StandardsEditor::drawProteinMenu() {
  Screen& s = screen();
  editingBar();
  s.locate(3, 1);
  s.print("Choose the protein standard to edit:");
  routines_.drawMenuItems(kProteinItems, kProteinRows, 1, selection_);
  s.locate(8, 1);
  s.print("Press the number or letter of your choice, then press RETURN.");
  s.locate(9, 1);
  s.print("Press Q to abort.");
}

StandardsEditor::Stage StandardsEditor::proteinMenu() {
  values_.fill(-1.0f);
  editingProtein_ = true;
  for (;;) {
    selection_ = 1;
    drawProteinMenu();
    for (;;) {
      lastKey_ = m_.console.readKey();
      if (lastKey_ == "1" || lastKey_ == "2") {
        selection_ = lastKey_[0] - '0';
        routines_.drawMenuItems(kProteinItems, kProteinRows, 1, selection_);
      } else if (isLetter(lastKey_, 'Q')) {
        editingProtein_ = false;
        return Stage::kStandardsMenu;
      } else if (lastKey_ == key::kEnter) {
        break;
      }
    }
    protein_ = selection_;
    editProteinSet();
  }
}

void StandardsEditor::proteinHeading() {
  editingBar();
  screen().locate(3, 1);
  screen().print(protein_ == 1 ? "< LOW QUALITY PROTEIN VALUES >" : "< HIGH QUALITY PROTEIN VALUES >");
}

void StandardsEditor::showProteinValues() {
  proteinHeading();
  drawValueScreen();
}

StandardsEditor::Edit StandardsEditor::editProteinSet() {
  static const EntryPrompts prompts{"Re-enter data? (Y/N,Q to quit)    < H > ->",
                                    "Store this data (Y/N,Q to quit)    < H > ->",
                                    &help::kProteinReenter,
                                    &help::kProteinStore,
                                    &StandardsEditor::editingBar,
                                    &StandardsEditor::showProteinValues};
  proteinHeading();
  for (;;) {
    if (!enterValues()) return Edit::kDropped;
    Edit edit = afterEntry(prompts);
    if (edit != Edit::kReenter) return edit;
  }
}

}  // namespace tov2::stdedit
