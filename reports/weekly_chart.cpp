/*
 * Draws one bar chart per chosen nutrient, with a line for each day handed in, straight into the
 * print job. The caller reads the days beforehand, so the same list serves every chart, and the
 * job is ended by the caller too.
 */
#include "reports/weekly_chart.h"

#include "formats/numbers.h"
#include "reports/computations.h"
#include "reports/printouts/graphic_printout.h"

namespace tov2::reports {
namespace {

void printChart(PrintJob& job, const AnalysisBlock& a, int n, const std::vector<WeeklyDay>& days) {
  job.text("Bar graph of the percent of the ").text(a.standardName);
  job.text(" standard achieved daily:").lineEnd();
  job.at(28).text("Nutrient: ").text(a.nutrientNames(n, 1)).lineEnd();
  scaleLine(job);
  axisLine(job);
  const float standard = a.standardValues(n);
  for (const WeeklyDay& day : days) {
    const float p = weeklyPercent(day, n, standard);
    const int stars = barStars(p);
    // Stars and blanks together fill 57 columns from column 15, so the percent starts in column 72
    // whatever the bar's length.
    job.text(day.dateText).at(15).rule(stars, '*').blanks(57 - stars).masked("####_%", p).lineEnd();
  }
  axisLine(job);
  scaleLine(job);
  job.lineEnd().lineEnd();
}

}  // namespace

float weeklyPercent(const WeeklyDay& day, int n, float standard) {
  // Nutrients count from 1, the stored totals from 0.
  const size_t k = static_cast<size_t>(n - 1);
  const float value = k < day.totals.size() ? day.totals[k] : 0.0f;
  return roundHalfEven(value / standard * 100.0f);
}

void printWeeklyPrintout(PrintJob& job, const AnalysisBlock& a,
                         const std::vector<WeeklyDay>& days) {
  job.text("==< WEEKLY PRINTOUT >").rule(58, '=').lineEnd().lineEnd();
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    // 0 means chosen: the flags are all set to 1 before the selection screen runs.
    if (a.chosenNutrientFlags(n) != 0) continue;
    // A standard without a value, or of 0, has no percent to chart.
    if (a.standardValues(n) == -1.0f || a.standardValues(n) == 0.0f) continue;
    printChart(job, a, n, days);
  }
}

}  // namespace tov2::reports
