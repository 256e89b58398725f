/*
 * Prints two short blocks from the analysis block into an already open print job; neither function
 * changes the block. The food list walks the foods in their current order and drops the meal
 * column for a recipe. The energy analyzer printout gives three shares of the total expenditure,
 * then one bar per recorded activity between two identical rules. Bar, rule and scale must agree
 * on one geometry: the bar starts in column 25 and one star stands for 2 percent.
 */
#include "reports/printouts/foods_analyzed_printout.h"

#include <algorithm>

#include "formats/numbers.h"
#include "handover/codes.h"
#include "reports/computations.h"

namespace tov2::reports {
namespace {

// A share of the total expenditure in whole percent; with no expenditure
// recorded every share is 0.
float shareOf(float part, float total) {
  if (total == 0.0f) return 0.0f;
  return roundHalfEven(part * 100.0f / total);
}

// Draws 50 characters from column 25, the width of a full bar of 50 stars. Moving the bars means
// moving this rule and the scale too.
void activityRule(PrintJob& job) {
  job.at(25);
  for (int i = 0; i < 5; ++i) job.text("----+----+");
  job.lineEnd();
}

}  // namespace

void printFoodsAnalyzed(PrintJob& job, const AnalysisBlock& b) {
  const bool recipe = b.dataForType == kRecipe;
  job.text("==< LIST OF FOODS ANALYZED >").rule(51, '=').lineEnd().lineEnd();
  if (recipe) {
    job.line("RECIPE - " + b.clientName).lineEnd();
    job.text("ITEM   DESCRIPTION");
  } else {
    job.line("NAME - " + b.clientName).lineEnd();
    job.text("ITEM  MEAL  DESCRIPTION");
  }
  job.at(50).text("SERVINGS").at(65).text("PORTION").lineEnd();
  job.rule(79, '=').lineEnd();
  for (int i = 1; i <= foodsInList(b); ++i) {
    job.number(b.foodArray(i, 1));
    if (recipe) {
      job.at(8).text(b.foodTexts(i, 1));
    } else {
      job.at(8).text(b.mealCodes(i)).at(12).text(b.foodTexts(i, 1));
    }
    job.at(50).number(b.foodArray(i, 2)).at(65).text(b.foodTexts(i, 2)).lineEnd();
  }
  job.lineEnd().lineEnd().lineEnd();
}

// Small shares are caught before the division, because 0.6 / 2 = 0.3 would round to no star at
// all. 30 percent gives 15 stars.
int activityStars(float percent) {
  if (percent > 100.0f) return 50;
  if (percent <= 0.0f) return 0;
  if (percent < 2.0f) return 1;
  return roundToInteger(percent / 2.0f);
}

void printEnergyAnalyzer(PrintJob& job, const AnalysisBlock& b) {
  job.lineEnd().text("==< ENERGY ANALYZER PRINTOUT >").rule(49, '=').lineEnd();
  job.lineEnd().lineEnd();
  job.at(27).text("CALORIE EXPENDITURE - ").number(b.recommendedCalories).lineEnd().lineEnd();
  job.at(23).text("CALORIES WERE EXPENDED AS FOLLOWS:").lineEnd().lineEnd();
  const float total = b.totalExpenditure;
  job.at(28)
      .text("BASAL METABOLISM  - ")
      .masked("###_%", shareOf(b.basalCalories, total))
      .lineEnd();
  job.at(28)
      .text("PHYSICAL EXERCISE - ")
      .masked("###_%", shareOf(b.exerciseCalories, total))
      .lineEnd();
  job.at(28)
      .text("DIGESTION OF FOOD - ")
      .masked("###_%", shareOf(b.digestionCalories, total))
      .lineEnd();
  job.lineEnd().text("ACTIVITY").at(20).text("TIME  PERCENT OF CALORIES FROM EXERCISE").lineEnd();
  activityRule(job);
  // Element (0, 1) of the activity table holds the number of entries. The clamp keeps a bad count
  // from running the loop past the entry arrays.
  const int entries =
      std::clamp<int>(roundToInteger(b.activityTable(0, 1)), 0, AnalysisBlock::kEntries);
  for (int e = 1; e <= entries; ++e) {
    const int k = std::clamp<int>(b.entryList(e), 0, AnalysisBlock::kActivities);
    const float percent = b.entryPercents(e);
    const int stars = activityStars(percent);
    job.text(b.activityNames(k).substr(0, 19))
        .at(20)
        .masked("##.#", b.activityTable(k, 2))
        .blanks(1);
    // The count of stars stays between 0 and 50, so the blanks bring each percent figure to the
    // same column.
    job.rule(stars, '*').blanks(50 - stars).masked("###_%", percent).lineEnd();
  }
  activityRule(job);
  job.at(28);
  // Each number takes five columns with its blanks, the width of 10 percent in stars, so the 10
  // stands at the end of the fifth star.
  for (int x = 10; x <= 100; x += 10) job.number(static_cast<float>(x)).blanks(1);
  job.lineEnd().lineEnd();
}

}  // namespace tov2::reports
