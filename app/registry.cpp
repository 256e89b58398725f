/*
 * Builds the table that maps each program name to a factory, which constructs the program on the
 * machine it is handed. Nothing is constructed here: the table only holds callables. ANALYSIS has
 * a factory of its own because it carries the diet record; the other names share one template.
 */
#include "app/registry.h"

#include "advice/client_printout.h"
#include "analysis/analysis_front_end.h"
#include "analyte/nutrient_addition.h"
#include "dbedit/data_base_editor.h"
#include "foodcat/food_name_update.h"
#include "foodfind/food_find.h"
#include "remarks/message_editor.h"
#include "reports/report_writer.h"
#include "start/master_menu.h"
#include "stdedit/standards_editor.h"
#include "utilmenu/utility_menu.h"
#include "volprep/disk_initialization.h"

namespace tov2 {

template <class P>
static ProgramFactory make() {
  return [](Machine& m) { return std::make_unique<P>(m); };
}

Registry systemRegistry(std::optional<analysis::DietRecordFile> diet) {
  Registry r;
  // The diet record of the command line goes to the first start of ANALYSIS
  // only.
  auto pending = std::make_shared<std::optional<analysis::DietRecordFile>>(std::move(diet));
  // Copies of this callable share the one optional through the pointer, so whichever runs first
  // takes the record and later starts get none.
  r.add("ANALYSIS", [pending](Machine& m) {
    std::optional<analysis::DietRecordFile> once = std::move(*pending);
    // A moved-from optional still counts as holding a value; without the reset a second start
    // would receive an emptied record.
    pending->reset();
    return std::make_unique<analysis::AnalysisFrontEnd>(m, std::move(once));
  });
  r.add("START", make<start::MasterMenu>());
  r.add("FOODFIND", make<foodfind::FoodFind>());
  r.add("FOODCAT", make<foodcat::FoodNameUpdate>());
  r.add("REPORTS", make<reports::ReportWriter>());
  r.add("DBEDIT", make<dbedit::DataBaseEditor>());
  r.add("UTILMENU", make<utilmenu::UtilityMenu>());
  r.add("STDEDIT", make<stdedit::StandardsEditor>());
  r.add("REMARKS", make<remarks::MessageEditor>());
  r.add("ANALYTE", make<analyte::NutrientAddition>());
  r.add("VOLPREP", make<volprep::DiskInitialization>());
  r.add("ADVICE", make<advice::ClientPrintout>());
  return r;
}

}  // namespace tov2
