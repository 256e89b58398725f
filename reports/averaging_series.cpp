#include "reports/averaging_series.h"

#include "handover/codes.h"
#include "reports/computations.h"

namespace tov2::reports {
namespace {

void keepLarger(LargestSource& stored, const LargestSource& today) {
  if (today.amount > stored.amount) stored = today;
}

}  // namespace

void addDayToSeries(AveragingFile& series, const AnalysisBlock& a, const AnalysisSummary& today,
                    int nutrients) {
  series.days = static_cast<int16_t>(series.days + 1);
  if (series.days == 1) {
    series.sums.assign(static_cast<size_t>(nutrients), 0.0f);
    series.summary = AnalysisSummary{};
  }
  for (int n = 1; n <= nutrients; ++n)
    series.sums[static_cast<size_t>(n - 1)] += a.nutrientTotals(n);
  series.standardValues = valuesOf(a.standardValues, nutrients);
  LargestSource sodium = series.summary.sodium;
  LargestSource cholesterol = series.summary.cholesterol;
  LargestSource fat = series.summary.fat;
  keepLarger(sodium, today.sodium);
  keepLarger(cholesterol, today.cholesterol);
  keepLarger(fat, today.fat);
  const bool alcohol =
      today.alcoholFlag == kHasAlcohol || series.summary.alcoholFlag == kHasAlcohol;
  series.summary = today;
  series.summary.sodium = sodium;
  series.summary.cholesterol = cholesterol;
  series.summary.fat = fat;
  series.summary.alcoholFlag = alcohol ? kHasAlcohol : kNoAlcohol;
}

std::vector<float> seriesAverages(const AveragingFile& series, AnalysisBlock& a) {
  const float days = series.days;
  std::vector<float> averages(kMaxNutrients + 1, 0.0f);
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    const float average = series.sums[static_cast<size_t>(n - 1)] / days;
    averages[static_cast<size_t>(n)] = average;
    const float standard = n == kCalories ? a.recommendedCalories : a.standardValues(n);
    if (standard != -1.0f && standard != 0.0f) a.standardFractions(n) = average / standard;
  }
  return averages;
}

}  // namespace tov2::reports
