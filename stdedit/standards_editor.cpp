/*
 * Runs the editor as a loop over stages: each screen's run() returns the stage to go to next, and
 * kExit ends the loop. The screen objects live for one visit, so what must outlast a screen is
 * kept in the EditorContext or in group. Without a readable nutrient list the loop is skipped, but
 * both ways end on the exit screen and return the same program name.
 */
#include "stdedit/standards_editor.h"

#include "disks/disk_error.h"
#include "formats/format_error.h"
#include "stdedit/editor_context.h"
#include "stdedit/group_menu.h"
#include "stdedit/print_menu.h"
#include "stdedit/protein_menu.h"
#include "stdedit/standard_naming.h"
#include "stdedit/standards_menu.h"
#include "stdedit/subgroup_counts.h"
#include "stdedit/subgroup_entry.h"

namespace tov2::stdedit {
StandardsEditor::StandardsEditor(Machine& machine)
    : Program(machine), routines_(machine.console, machine.shared.colourSet, editorLook()) {}

std::string StandardsEditor::run() {
  if (readNutrientList()) {
    // Built after the list is read and outside the loop, so the standard's name, number and counts
    // carry over between screens.
    EditorContext c(m_, routines_, nutrients_);
    int group = 1;  // the group menu's choice, whose subgroup is edited
    Stage stage = Stage::kStandardsMenu;
    while (stage != Stage::kExit) {
      switch (stage) {
        case Stage::kStandardsMenu: stage = StandardsMenu(c).run(); break;
        case Stage::kNaming: stage = StandardNaming(c).run(); break;
        case Stage::kProteinMenu: stage = ProteinMenu(c).run(); break;
        case Stage::kSubgroupCounts: stage = SubgroupCounts(c).run(); break;
        case Stage::kGroupMenu: stage = GroupMenu(c, group).run(); break;
        case Stage::kSubgroupSelection: stage = SubgroupEntry(c, group).run(); break;
        case Stage::kPrintMenu: stage = PrintMenu(c).run(); break;
        case Stage::kExit: break;
      }
    }
  }
  routines_.exitingScreen();
  return "UTILMENU";
}

// Without the nutrient list there is nothing to edit: the user is told why
// and the editor goes back to the utility menu.
bool StandardsEditor::readNutrientList() {
  std::string message;
  try {
    nutrients_ = readNutrients(m_.drives);
    return true;
  } catch (const DiskError& e) {
    // Only a missing file gets this wording; other disk errors use the general text for their
    // kind.
    message = e.kind() == DiskErrorKind::kFileNotFound
                  ? "** NUTRIENT FILE NOT FOUND ON THIS DISK **"
                  : diskErrorMessage(e.kind(), kNutrientFile);
  } catch (const FormatError& e) {
    message = e.message();
  }
  routines_.titleBar();
  // A temporary context, since run() has not made its own yet; it serves just to show the notice.
  EditorContext(m_, routines_, nutrients_).noticeAndWait(message);
  return false;
}

}  // namespace tov2::stdedit
