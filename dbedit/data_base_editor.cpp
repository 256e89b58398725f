#include "dbedit/data_base_editor.h"

#include "dbedit/editing_options.h"
#include "dbedit/editor_context.h"
#include "disks/disk_error.h"
#include "formats/format_error.h"

namespace tov2::dbedit {
namespace {

constexpr float kReturnFromFoodNameUpdate = -59.0f;

}  // namespace

DataBaseEditor::DataBaseEditor(Machine& machine)
    : Program(machine), routines_(machine.console, machine.shared.colourSet, editorLook()) {}

std::string DataBaseEditor::run() {
  EditorContext c(m_, routines_);
  if (!startUp(c)) {
    routines_.exitingScreen();
    return "START";
  }
  return EditingOptions(c).run();
}

// The pending-name list starts empty unless the food name update sent the
// editor back; then it stays as it arrived. Without SANDD or NUTRIENT the
// editor cannot place or show a food: the user is told and it goes back to
// the master menu.
bool DataBaseEditor::startUp(EditorContext& c) {
  FoodNameHandOver& names = m_.shared.names;
  if (m_.shared.modeCode != kReturnFromFoodNameUpdate || !names.pendingNames.dimensioned()) {
    names.dimension();
    names.pendingCount = 0;
  }
  std::string problem;
  try {
    c.prefixes = readDriveFile(m_.drives);
    c.nutrients = readNutrients(m_.drives);
    return true;
  } catch (const DiskError& e) {
    if (e.kind() == DiskErrorKind::kFileNotFound) {
      problem = "** " + e.file() + " FILE NOT FOUND ON THE PROGRAM DISK **";
    } else {
      problem = diskErrorMessage(e.kind(), e.file() + " NOT READ");
    }
  } catch (const FormatError& e) {
    problem = e.message();
  }
  routines_.titleBar();
  c.reportFailure(problem);
  return false;
}

}  // namespace tov2::dbedit
