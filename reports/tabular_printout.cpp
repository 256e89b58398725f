/*
 * Builds the nutrient table as text in a PrintedLines buffer and delivers it in two ways: to the
 * printer between a title and closing notes, or as the bytes of a data file under a name and date.
 * Both share one table step, so a column changed there changes in both. Only the whole percent is
 * worked out here; totals, standards and fractions must already be in the block.
 */
#include "reports/tabular_printout.h"

#include <cmath>

#include "reports/printed_lines.h"

namespace tov2::reports {
namespace {

// Both masks are 11 characters wide, so the column keeps its right edge: 9.5 gets three decimals,
// 10 gets one.
void amount(PrintedLines& out, float v) {
  out.masked(v < 10.0f ? "#######.###" : "#########.#", v);
}

void columnHeading(PrintedLines& out, const AnalysisBlock& b) {
  out.text("NUTRIENT").at(16).text("UNIT").at(28).text("AMOUNT");
  out.at(41).text(b.standardName + " STANDARD");
  out.at(60).text("%" + b.standardName + " CONSUMED").lineEnd();
}

void tableRows(PrintedLines& out, const AnalysisBlock& b) {
  for (int n = 1; n <= b.nutrientCount; ++n) {
    if (b.analysisNutrientFlags(n) == 1) continue;
    out.text(b.nutrientNames(n, 1)).at(16).text(unitOf(b.nutrientNames(n, 2)));
    out.at(23);
    amount(out, b.nutrientTotals(n));
    // -1 marks a nutrient without a standard value. The dashes end in columns 50 and 68, where the
    // digits of the other rows end.
    if (b.standardValues(n) == -1.0f) {
      out.at(49).text("--").at(67).text("--").lineEnd();
      continue;
    }
    out.at(40);
    amount(out, b.standardValues(n));
    // The whole part: 0.999 of the standard is 99 %, never 100 %.
    out.at(65).masked("####_%", std::floor(b.standardFractions(n) * 100.0f)).lineEnd();
  }
}

// The part the printout and the file share: cost line, heading and rows.
void table(PrintedLines& out, const AnalysisBlock& b) {
  out.text("TOTAL COST - ").masked("###.##", b.totalCost).lineEnd();
  out.lineEnd();
  columnHeading(out, b);
  out.lineEnd();
  tableRows(out, b);
}

}  // namespace

std::string unitOf(const std::string& shortName) {
  // Position 4 is looked at too: "(MICG)" starts there in a 9-character name.
  for (size_t k = 9; k >= 4; --k) {
    // The size test comes first so that a short name is not read past its end. Searching backwards
    // lets the last of two brackets win.
    if (k <= shortName.size() && shortName[k - 1] == '(') return shortName.substr(k - 1);
  }
  return "";
}

void printTabular(PrintJob& job, const AnalysisBlock& b) {
  PrintedLines out;
  out.text("==< TABULAR PRINTOUT >").text(std::string(57, '=')).lineEnd();
  out.at(30).text("NUTRIENT INFORMATION").lineEnd();
  out.at(30).text("--------------------").lineEnd();
  out.lineEnd();
  table(out, b);
  out.lineEnd();
  if (b.standardNumber > 1) {
    out.line("Calorie needs are estimated based on height, weight, sex, age and level of");
    out.line("physical activity.");
    out.lineEnd();
  }
  out.line("-- Indicates that no " + b.standardName + " value exists for this nutrient.");
  out.lineEnd();
  printLines(job, out);
}

std::string tabularFileText(const AnalysisBlock& b) {
  PrintedLines out;
  out.lineEnd();
  out.line("NAME   - " + b.clientName);
  // At most 15 characters are kept: "12/24/2026 THURSDAY" becomes "12/24/2026 THUR".
  out.line("DATE   - " + b.dateText.substr(0, 15));
  out.lineEnd();
  table(out, b);
  return out.bytes();
}

void writeTabularFile(Drives& drives, const AnalysisBlock& block) {
  drives.rewrite(kTabularFile, tabularFileText(block));
}

}  // namespace tov2::reports
