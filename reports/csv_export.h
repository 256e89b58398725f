// The analysis as a CSV file a spreadsheet opens, written at every printout
// run into the workspace's exports/ folder as CLIENT-DATE.csv (CLIENT-DATE-2.csv
// and on beside an earlier one). One header
// record (CODE, FOOD, SERVINGS, MEAL, then each nutrient in use with its unit,
// "PROTEIN (G)"), one record per food in the order of the food list (its nutrient amounts for
// its servings), then the TOTAL, STANDARD and PERCENT OF STANDARD records,
// then the findings of the client page (FINDING, NUTRIENT, PERCENT, TOP
// FOODS, SUGGESTION; the suggestions from `foods`, the suggestion file).
// A value the analysis does not know (no data, no standard) is an empty
// field, never 0. Calories are compared with the recommended calories.
#pragma once

#include <string>

#include "formats/suggestion_file.h"
#include "handover/shared_block.h"
#include "reports/report_context.h"

namespace tov2::reports {

std::string analysisCsv(const AnalysisBlock& a, const std::vector<SuggestedFood>& foods = {});
// CLIENT-DATE.csv of the client name and the date text ("JANE-DOE-12-24-2026.csv").
std::string csvExportName(const AnalysisBlock& a);
// `csv` written to the exports under the analysis's name (or the next free
// one: an export is never replaced), told on row 23 like a print job.
void exportCsv(ReportContext& c, const std::string& csv);

}  // namespace tov2::reports
