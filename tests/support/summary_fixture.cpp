/*
 * Supplies one fixed client in two shapes: as a summary, and as a block filled field by field from
 * that same summary. A test can therefore compare what comes out of the block with
 * sampleSummary(). A field added to the summary must also be copied in sampleAnalysis(), or the
 * two no longer agree.
 */
#include "tests/support/summary_fixture.h"

namespace tov2::testing {

AnalysisSummary sampleSummary() {
  AnalysisSummary s;
  s.sodium = {1210.0f, "SOUP, CHICKEN NOODLE"};
  s.cholesterol = {212.5f, "EGG, WHOLE, BOILED"};
  s.fat = {14.25f, "CHEDDAR CHEESE"};
  s.alcoholFlag = 0;
  s.clientName = "JANE DOE";
  s.dateText = "12/24/2026";
  s.dataForType = 1;
  s.standardNumber = 2;
  s.pregnancyState = 0;
  s.sex = 2;
  // Both heights describe the same person: 65 inches is 165.1 cm, rounded to 165.
  s.heightInches = 65;
  s.heightCentimetres = 165;
  s.heightUnit = 0.0f;
  s.weightA = 130.0f;
  s.weightB = 59.0f;
  s.weightUnit = 0.0f;
  s.age = 30.0f;
  s.recommendedCalories = 2200.0f;
  s.standardName = "RDA";
  return s;
}

AnalysisBlock sampleAnalysis(const std::vector<float>& totals,
                             const std::vector<float>& standardValues) {
  AnalysisBlock a;
  // The arrays get their dimensions here, before the loop below stores into them.
  a.dimension();
  const AnalysisSummary s = sampleSummary();
  a.nutrientCount = static_cast<int16_t>(totals.size());
  for (size_t k = 0; k < totals.size(); ++k) {
    a.nutrientTotals(static_cast<int>(k) + 1) = totals[k];
    // The block counts nutrients from 1, so totals[0] goes to nutrient 1. Fewer standard values
    // than totals make at() throw; extra ones are ignored.
    a.standardValues(static_cast<int>(k) + 1) = standardValues.at(k);
  }
  a.largestSodium = s.sodium.amount;
  a.sodiumSource = s.sodium.food;
  a.largestCholesterol = s.cholesterol.amount;
  a.cholesterolSource = s.cholesterol.food;
  a.largestFat = s.fat.amount;
  a.fatSource = s.fat.food;
  a.alcoholFlag = s.alcoholFlag;
  a.clientName = s.clientName;
  a.dateText = s.dateText;
  a.dataForType = s.dataForType;
  a.standardNumber = s.standardNumber;
  a.pregnancyState = s.pregnancyState;
  a.sex = s.sex;
  a.heightInches = s.heightInches;
  a.heightCentimetres = s.heightCentimetres;
  a.heightUnit = s.heightUnit;
  a.weightA = s.weightA;
  a.weightB = s.weightB;
  a.weightUnit = s.weightUnit;
  a.age = s.age;
  a.recommendedCalories = s.recommendedCalories;
  a.standardName = s.standardName;
  return a;
}

}  // namespace tov2::testing
