#include "reports/printouts/spreadsheet.h"

#include "formats/numbers.h"
#include "handover/totals_note.h"
#include "rda/standards.h"
#include "reports/computations.h"
#include "terminal/text.h"

namespace tov2::reports {
namespace {

constexpr int kFieldsPerLine = 8;

// One row of fields for the nutrients in use, ended with a line end; a new
// printer line after every 8 fields keeps each nutrient in its column.
template <class Field>
void printRow(PrintJob& job, const AnalysisBlock& a, Field field) {
  int printed = 0;
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    if (a.analysisNutrientFlags(n) == 1) continue;
    if (printed > 0 && printed % kFieldsPerLine == 0) job.lineEnd();
    job.text(field(n));
    ++printed;
  }
  job.lineEnd();
}

const char* standardTitle(int16_t standard) {
  switch (standard) {
    case kRdaStandard: return "     RECOMMENDED DIETARY ALLOWANCE (RDA)";
    case kFaoWhoStandard: return "     FAO / WHO DIETARY STANDARD";
    case kCanadianStandard: return "     CANADIAN RECOMMENDED DAILY NUTRIENT INTAKE";
    default: return "     U.S. RECOMMENDED DIETARY ALLOWANCE (U.S.RDA)";
  }
}

// An amount by a value mask, kept to the mask's width so that every later
// field of the row stays in its column. A mask too narrow for the amount
// (just below 10 rounding up to 10 under mask B, a negative standard value
// under mask A) gives way to mask C; an amount too large even for mask C is
// shown with as many significant digits as the width holds (" 1.235E+07").
std::string maskedAmount(const AnalysisBlock& a, const std::string& mask, float v) {
  auto width = [](const std::string& m) { return maskedNumber(m, 0.0f).size(); };
  std::string field = maskedNumber(mask, v);
  if (field.size() <= width(mask)) return field;
  const std::string& widest = a.valueMasks[2];
  field = maskedNumber(widest, v);
  const size_t room = width(widest);
  if (field.size() <= room) return field;
  for (int digits = 7; digits >= 1; --digits) {
    field = plainNumber(significantDigits(v, digits));
    field.pop_back();  // the trailing blank of the plain form
    if (field.size() <= room) return std::string(room - field.size(), ' ') + field;
  }
  return field;
}

}  // namespace

std::string valueField(const AnalysisBlock& a, float v, bool standardRow) {
  if (standardRow && v == -1.0f) return std::string(10, ' ');
  if (!standardRow && v < 0.0f) return a.noDataText;
  if (v == 0.0f) return "       0.0";
  if (v < 0.001f) return maskedAmount(a, a.valueMasks[0], v);
  if (v < 10.0f) return maskedAmount(a, a.valueMasks[1], v);
  return maskedAmount(a, a.valueMasks[2], v);
}

void printNamesRow(PrintJob& job, const AnalysisBlock& a) {
  printRow(job, a, [&](int n) {
    // Short names are 9 characters; a shorter one is padded so the columns
    // still line up.
    return " " + padded(a.nutrientNames(n, 2), 9);
  });
  job.rule(80, '-').lineEnd();
}

void printAmountsRow(PrintJob& job, const AnalysisBlock& a, const std::vector<float>& values) {
  printRow(job, a, [&](int n) { return valueField(a, values.at(static_cast<size_t>(n)), false); });
}

void printSpreadsheetHeading(PrintJob& job, const AnalysisBlock& a) {
  job.text("==< SPREADSHEET PRINTOUT >").rule(53, '=').lineEnd();
  job.at(36).text("< KEY >").lineEnd().lineEnd();
  job.at(17).text("NUTRIENT AND FOOD DATA APPEARS IN THIS FORMAT").lineEnd().lineEnd();
  job.text("     FOOD NAME (CODE)-MEAL").at(38).text("SERVING SIZE        SERVINGS      COST");
  job.lineEnd();
  printNamesRow(job, a);
  job.lineEnd();
  job.line(a.standardNumber == kDriStandard ? "     " + a.standardName
                                            : standardTitle(a.standardNumber));
  printRow(job, a, [&](int n) { return valueField(a, a.standardValues(n), true); });
  job.at(33).text("NUTRIENT DATA").at(24).text("'--' INDICATES NO DATA AVAILABLE").lineEnd();
}

void printSpreadsheetFood(PrintJob& job, const AnalysisBlock& a, int i) {
  job.text("  ").number(static_cast<float>(i)).text(".").text(a.foodTexts(i, 1));
  job.text(" (").number(a.foodArray(i, 1)).text(")-").text(a.mealCodes(i));
  job.at(50).text(a.foodTexts(i, 2));
  job.at(65).number(a.foodArray(i, 2));
  const float cost = a.foodCosts(i);
  job.at(72).masked("###.##", cost < 0.0f ? 0.0f : cost);
  if (cost < 0.0f) job.text("*");
  job.lineEnd();
  printRow(job, a, [&](int n) { return valueField(a, a.foodValues(i, n), false); });
}

void printSpreadsheetTotals(PrintJob& job, const AnalysisBlock& a) {
  job.lineEnd();
  job.text("     TOTAL FOR EACH NUTRIENT")
      .at(40)
      .text("TOTAL COST - ")
      .masked("###.##", a.totalCost);
  job.lineEnd();
  printRow(job, a, [&](int n) { return valueField(a, a.nutrientTotals(n), false); });
  for (const std::string& line :
       totalsNoteLines(a, [&](int n) { return a.analysisNutrientFlags(n) != 1; })) {
    job.line(line);
  }
}

}  // namespace tov2::reports
