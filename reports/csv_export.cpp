#include "reports/csv_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/csv_writer.h"
#include "formats/format_error.h"
#include "handover/client_findings.h"
#include "reports/computations.h"
#include "terminal/text.h"

namespace tov2::reports {
namespace {

// Up to 7 significant digits, as the single-precision values hold them.
std::string numberField(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// A nutrient value: a negative one is the no-value marker.
std::string valueField(float value) {
  return value < 0.0f || !std::isfinite(value) ? "" : numberField(value);
}

// The name of nutrient n and the unit of its short name: "SODIUM (MG)";
// calories, whose short name has no unit code, are kilocalories.
std::string nutrientHeading(const AnalysisBlock& a, int n) {
  const std::string name = trimmed(a.nutrientNames(n, 1));
  const std::string& shortName = a.nutrientNames(n, 2);
  const size_t open = shortName.find('(');
  const size_t close = shortName.find(')', open);
  if (open == std::string::npos || close == std::string::npos) {
    return n == kCalories ? name + " (KCAL)" : name;
  }
  return name + " " + shortName.substr(open, close - open + 1);
}

bool inUse(const AnalysisBlock& a, int n) { return a.analysisNutrientFlags(n) == 0; }

}  // namespace

// The findings of the client page, one row each under a heading row of
// their own, as wide as the rows above: kind, nutrient, percent of its
// standard or limit, the day's foods that gave most of it with their
// shares, the suggestions with the servings that close the gap.
std::string findingsCsv(const AnalysisBlock& a, const std::vector<SuggestedFood>& foods,
                        size_t width) {
  auto record = [width](std::vector<std::string> fields) {
    fields.resize(std::max(width, fields.size()));
    return csvRecord(fields);
  };
  std::string csv = record({"FINDING", "NUTRIENT", "PERCENT", "TOP FOODS", "SUGGESTION"});
  for (const Finding& f : clientFindings(a, foods)) {
    std::string top, suggested;
    for (const FoodShare& s : f.sources) {
      top += (top.empty() ? "" : "; ") + s.name + " " + amountText(s.share * 100.0f) + " %";
    }
    for (const Suggestion& s : f.suggestions) {
      suggested += (suggested.empty() ? "" : "; ") + servingsText(s.serving, s.servings) + " " +
                   s.name + " ADDS " + amountText(s.adds);
    }
    csv += record({f.kind == FindingKind::kShort ? "SHORT" : "PAST THE LIMIT",
                   nutrientHeading(a, f.nutrient), numberField(f.percent()), top, suggested});
  }
  return csv;
}

std::string analysisCsv(const AnalysisBlock& a, const std::vector<SuggestedFood>& foods) {
  const int nutrients = nutrientsInUse(a);
  std::vector<std::string> fields = {"CODE", "FOOD", "SERVINGS", "MEAL"};
  for (int n = 1; n <= nutrients; ++n) {
    if (inUse(a, n)) fields.push_back(nutrientHeading(a, n));
  }
  std::string csv = csvRecord(fields);
  for (int i = 1; i <= foodsInList(a); ++i) {
    fields = {numberField(a.foodArray(i, 1)), trimmed(a.foodTexts(i, 1)),
              numberField(a.foodArray(i, 2)), a.mealCodes(i)};
    for (int n = 1; n <= nutrients; ++n) {
      if (inUse(a, n)) fields.push_back(valueField(a.foodValues(i, n)));
    }
    csv += csvRecord(fields);
  }
  std::vector<std::string> totals = {"", "TOTAL", "", ""};
  std::vector<std::string> standard = {"", "STANDARD " + trimmed(a.standardName), "", ""};
  std::vector<std::string> percent = {"", "PERCENT OF STANDARD", "", ""};
  for (int n = 1; n <= nutrients; ++n) {
    if (!inUse(a, n)) continue;
    totals.push_back(valueField(a.nutrientTotals(n)));
    const float value = n == kCalories ? a.recommendedCalories : a.standardValues(n);
    standard.push_back(valueField(value));
    percent.push_back(
        value > 0.0f ? valueField(std::round(a.standardFractions(n) * 1000.0f) / 10.0f) : "");
  }
  return csv + csvRecord(totals) + csvRecord(standard) + csvRecord(percent) +
         findingsCsv(a, foods, totals.size());
}

std::string csvExportName(const AnalysisBlock& a) {
  std::string date = trimmed(a.dateText);
  date = date.substr(0, date.find(' '));
  std::string name = fileNameWords(a.clientName, 40);
  const std::string day = fileNameWords(date, 20);
  if (name.empty()) name = "CLIENT";
  return name + (day.empty() ? "" : "-" + day) + ".csv";
}

// Told on the screen like a print job; a file that cannot be written is
// told the same way, with the reason, and the run goes on (the printouts do
// not depend on it).
void exportCsv(ReportContext& c, const std::string& csv) {
  ExportFiles& exports = c.machine.exports;
  const ExportWritten written = exports.write(csvExportName(c.a), csv);
  if (written.stored()) {
    c.routines.momentNotice(23, "ANALYSIS SAVED AS " + exports.placeOf(written.name));
  } else {
    c.routines.momentNotice(23, exportFailureText(exports, written));
  }
}

}  // namespace tov2::reports
