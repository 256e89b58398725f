/*
 * Lays out one table in two forms: lines sent to a print job, with title, cost and closing notes,
 * and the record TABULAR.DAT is written from. Both build their rows from the block at the moment
 * of the call, so the standard values it holds then decide what each shows.
 */
#include "reports/printouts/tabular_printout.h"

#include "handover/totals_note.h"
#include "rda/standards.h"

namespace tov2::reports {
namespace {

void printLines(PrintJob& job, const std::vector<std::string>& lines) {
  for (const auto& l : lines) job.line(l);
}

}  // namespace

void printTabular(PrintJob& job, const AnalysisBlock& b) {
  job.text("==< TABULAR PRINTOUT >").rule(57, '=').lineEnd();
  job.at(30).line("NUTRIENT INFORMATION");
  job.at(30).line("--------------------");
  job.lineEnd();
  job.text("TOTAL COST - ").masked("###.##", b.totalCost).lineEnd().lineEnd();
  printLines(job, tabularHeadingLines(b.standardName));
  job.lineEnd();
  for (const TabularRow& row : tabularTableOf(b).rows) printLines(job, tabularRowLines(row));
  job.lineEnd();
  // Standard 2 (RDA) gets this note, standard 1 (U.S. RDA) does not.
  if (b.standardNumber > kUsRdaStandard) {
    job.line("Calorie needs are estimated based on height, weight, sex, age and level of");
    job.line("physical activity.");
    job.lineEnd();
  }
  job.line("-- Indicates that no " + b.standardName + " value exists for this nutrient.");
  job.lineEnd();
  if (b.standardNumber == kUsRdaStandard && !usRdaFitsClient(b.age, b.pregnancyState)) {
    job.line(kUsRdaAdultsNotice);
    job.lineEnd();
  }
  // Flag 1 marks a nutrient left out of the analysis; the predicate lets the others through.
  const auto note = totalsNoteLines(b, [&](int n) { return b.analysisNutrientFlags(n) != 1; });
  if (!note.empty()) printLines(job, note), job.lineEnd();
}

TabularFile tabularFileOf(const AnalysisBlock& b) {
  TabularFile file;
  file.clientName = b.clientName;
  // "12/24/2026 THUR" is exactly 15 characters; a shorter or empty text is kept whole.
  file.dateText = b.dateText.substr(0, 15);
  file.totalCost = b.totalCost;
  file.table = tabularTableOf(b);
  return file;
}

}  // namespace tov2::reports
