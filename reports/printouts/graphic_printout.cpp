/*
 * Prints the graphic printout from totals, sources and standard fractions that the analysis block
 * already holds; the calorie distribution comes in as an argument. The bar graph and the
 * two-thirds list take their fractions as a parameter, so another printout can pass its own. The
 * two choose nutrients by different rules, and the note at the end has to follow both. Scale, axis
 * and bars share one starting column and five columns for each 10 percent.
 */
#include "reports/printouts/graphic_printout.h"

#include <cmath>

#include "formats/numbers.h"
#include "handover/codes.h"
#include "handover/totals_note.h"
#include "rda/standards.h"

namespace tov2::reports {
namespace {

constexpr int kBarColumn = 15;
// The axis is 11 times 5 characters plus the closing "+", 56 in all. This is also the bar of 110
// percent: 110 / 2 + 1.
constexpr int kMostStars = 56;

void percentLine(PrintJob& job, const char* label, int16_t percent) {
  job.at(29).text(label).masked("####_%", percent).lineEnd();
}

}  // namespace

void scaleLine(PrintJob& job) {
  job.at(kBarColumn).text("0   ");
  for (int x = 10; x <= 100; x += 10) job.number(static_cast<float>(x)).text(" ");
  job.lineEnd();
}

void axisLine(PrintJob& job) {
  job.at(kBarColumn);
  for (int k = 0; k < 11; ++k) job.text("+----");
  job.text("+").lineEnd();
}

// The added star stands on the zero mark, so 10 percent gives 6 stars and ends under the second
// "+" of the axis.
int barStars(float percent) {
  if (percent >= 110.0f) return kMostStars;
  if (percent <= 0.0f) return 0;
  return roundToInteger(percent / 2.0f + 1.0f);
}

void printBarGraph(PrintJob& job, const AnalysisBlock& a, const Array1<float>& fractions) {
  job.lineEnd();
  job.text("     BAR GRAPH OF THE PERCENT OF THE ").text(a.standardName).text(" STANDARD ACHIEVED");
  job.lineEnd().lineEnd();
  scaleLine(job);
  axisLine(job);
  bool any = false;
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    // A standard of -1 means the nutrient has no standard, and flag 1 that it is left out of the
    // analysis. A standard of 0 does not hide the bar.
    if (a.standardValues(n) == -1.0f || a.analysisNutrientFlags(n) == 1) continue;
    // Rounding comes before the bar is measured, so bar and figure agree: 0.011 becomes 1 percent
    // and two stars.
    const float p = roundHalfEven(fractions(n) * 100.0f);
    const int stars = barStars(p);
    // A name too long for the label column is cut, so the bar still starts
    // in its column.
    job.text(a.nutrientNames(n, 1).substr(0, kBarColumn - 1)).at(kBarColumn);
    // With at most 56 stars at least one blank remains, and the figure starts in column 72.
    job.rule(stars, '*').blanks(57 - stars).masked("####", p).text("%").lineEnd();
    any = true;
  }
  if (!any) job.line("<< NO DIETARY STANDARD NUTRIENTS SELECTED >>");
  axisLine(job);
  scaleLine(job);
}

void printTwoThirdsList(PrintJob& job, const AnalysisBlock& a, const Array1<float>& fractions) {
  job.lineEnd().lineEnd();
  job.at(14).text("NUTRIENTS HAVING LESS THAN 2/3 OF THE DIETARY STANDARD:").lineEnd().lineEnd();
  bool any = false;
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    // The analysis flag is not tested here, unlike in the bar graph, so a nutrient without a bar
    // can still be listed. A fraction of exactly 0.67f is listed.
    if (a.standardValues(n) == -1.0f || !(fractions(n) <= 0.67f)) continue;
    const std::string& name = a.nutrientNames(n, 1);
    // The percent is cut, not rounded: 0.666 shows as 66 here and as 67 beside its bar.
    std::string t = plainNumber(std::floor(fractions(n) * 100.0f));
    t.pop_back();  // no trailing blank
    job.at(28).text(name).blanks(15 - static_cast<int>(name.size())).text("- ");
    job.blanks(6 - static_cast<int>(t.size())).text(t).text("%").lineEnd();
    any = true;
  }
  if (!any) job.at(28).text("** NONE **").lineEnd();
}

void printGraphic(PrintJob& job, const AnalysisBlock& a, const CalorieDistribution& d) {
  job.text("==< GRAPHIC PRINTOUT >").rule(57, '=').lineEnd().lineEnd();
  job.lineEnd().at(24).text("TOTAL SODIUM CONSUMED -");
  job.number(a.nutrientTotals(kSodium)).text("MG").lineEnd();
  job.lineEnd().at(24).text("TOTAL CALORIES CONSUMED  - ");
  job.number(roundHalfEven(a.nutrientTotals(kCalories))).lineEnd();
  job.lineEnd().at(25).text("DISTRIBUTION OF CALORIES FROM");
  // Column 24 is already passed by the text before it, so this starts a new line without a line
  // end of its own.
  job.at(24).text("PROTEIN, CARBOHYDRATE, AND FAT:").lineEnd();
  percentLine(job, "PROTEIN        - ", d.protein);
  percentLine(job, "CARBOHYDRATE   - ", d.carbohydrate);
  percentLine(job, "FAT            - ", d.fat);
  if (a.alcoholFlag == kHasAlcohol) percentLine(job, "ALCOHOL        - ", d.alcohol);
  if (a.standardNumber != kUsRdaStandard) {
    job.lineEnd().at(21).text("RECOMMENDED MAXIMUM CALORIES  - ");
    job.number(roundHalfEven(a.recommendedCalories)).lineEnd();
  }
  job.lineEnd().at(28).text("SOURCES OF THE MOST:").lineEnd();
  job.at(25).text("SODIUM      - ").text(a.sodiumSource).lineEnd();
  job.at(25).text("CHOLESTEROL - ").text(a.cholesterolSource).lineEnd();
  job.at(25).text("FAT         - ").text(a.fatSource).lineEnd();
  printBarGraph(job, a, a.standardFractions);
  printTwoThirdsList(job, a, a.standardFractions);
  // Under the bars and the totals above them: every nutrient the printout
  // shows a figure of, the two totals, the bars and the list under two
  // thirds (which shows a nutrient left out of the analysis too).
  for (const std::string& line : totalsNoteLines(a, [&](int n) {
         if (n == kSodium || n == kCalories) return true;
         if (a.standardValues(n) == -1.0f) return false;
         return a.analysisNutrientFlags(n) != 1 || a.standardFractions(n) <= 0.67f;
       })) {
    job.line(line);
  }
}

}  // namespace tov2::reports
