// Storing the analysis as a diet record (S on the food list, and before an
// analysis is abandoned).
#include "analysis/analysis_screens.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr int kRow = 21;

}  // namespace

void storeDietRecord(AnalysisContext& c) {
  DietRecords& diets = c.machine.diets;
  std::string name = c.ask(kRow, "STORE AS THE DIET RECORD NAMED (RETURN: NO) ->", false);
  if (name.empty()) return;
  if (!isDietRecordName(name)) {
    c.message("A NAME IS 1 TO 30 LETTERS, DIGITS, \".\", \"-\" OR \"_\"");
    return;
  }
  if (diets.exists(name)) {
    YesNo replace =
        yesNoAnswer(c.ask(kRow, "A DIET RECORD " + name + " EXISTS. REPLACE IT (Y/N) ->", false));
    if (replace != YesNo::kYes) {
      c.clearMessage();
      return;
    }
  }
  if (const DietRecordStored stored = diets.write(name, dietRecordText(c.block()));
      !stored.stored()) {
    c.message("DIET RECORD " + name + " NOT STORED: " + stored.failure);
    return;
  }
  c.clearMessage();
  c.routines.printAt(23, 1, "** STORED AS THE DIET RECORD " + name + " **");
}

}  // namespace tov2::analysis
