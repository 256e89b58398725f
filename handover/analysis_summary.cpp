/*
 * Copies the client data and largest sources out of the analysis block and carries them through a
 * hand-over file as an unlabelled run of items. writeSummary and readSummary work on a writer or
 * reader the caller owns, so a file can hold other items before and after the summary. The value
 * helpers do the same for nutrient lists, whose length the caller must supply.
 */
#include "handover/analysis_summary.h"

#include <stdexcept>

#include "formats/format_error.h"

namespace tov2 {

AnalysisSummary summaryOf(const AnalysisBlock& a) {
  AnalysisSummary s;
  s.sodium = {a.largestSodium, a.sodiumSource};
  s.cholesterol = {a.largestCholesterol, a.cholesterolSource};
  s.fat = {a.largestFat, a.fatSource};
  s.alcoholFlag = a.alcoholFlag;
  s.clientName = a.clientName;
  s.dateText = a.dateText;
  s.dataForType = a.dataForType;
  s.standardNumber = a.standardNumber;
  s.pregnancyState = a.pregnancyState;
  s.sex = a.sex;
  s.heightInches = a.heightInches;
  s.heightCentimetres = a.heightCentimetres;
  s.heightUnit = a.heightUnit;
  s.weightA = a.weightA;
  s.weightB = a.weightB;
  s.weightUnit = a.weightUnit;
  s.age = a.age;
  s.recommendedCalories = a.recommendedCalories;
  s.standardName = a.standardName;
  return s;
}

void writeSummary(ItemWriter& out, const AnalysisSummary& s) {
  // An amount and its food name alternate, three pairs in all; readSummary walks the same three
  // sources in the same order.
  for (const LargestSource* source : {&s.sodium, &s.cholesterol, &s.fat}) {
    out.number(source->amount).text(source->food);
  }
  out.number(s.alcoholFlag).text(s.clientName).text(s.dateText);
  out.number(s.dataForType).number(s.standardNumber).number(s.pregnancyState).number(s.sex);
  out.number(s.heightInches).number(s.heightCentimetres).number(s.heightUnit);
  out.number(s.weightA).number(s.weightB).number(s.weightUnit);
  out.number(s.age).number(s.recommendedCalories).text(s.standardName);
}

// The reader is taken by reference and is left at the item after the standard name, where the
// caller goes on. A failure partway throws before a half-filled summary can be returned.
AnalysisSummary readSummary(ItemReader& in) {
  AnalysisSummary s;
  for (LargestSource* source : {&s.sodium, &s.cholesterol, &s.fat}) {
    source->amount = in.number();
    source->food = in.text();
  }
  s.alcoholFlag = in.integer();
  s.clientName = in.text();
  s.dateText = in.text();
  s.dataForType = in.integer();
  s.standardNumber = in.integer();
  s.pregnancyState = in.integer();
  s.sex = in.integer();
  s.heightInches = in.integer();
  s.heightCentimetres = in.integer();
  // The height unit is read as a single although the two heights before it are integers; each read
  // has to match its field's type.
  s.heightUnit = in.number();
  s.weightA = in.number();
  s.weightB = in.number();
  s.weightUnit = in.number();
  s.age = in.number();
  s.recommendedCalories = in.number();
  s.standardName = in.text();
  return s;
}

std::vector<float> valuesOf(const Array1<float>& values, int n) {
  std::vector<float> out;
  out.reserve(static_cast<size_t>(n));
  // Block arrays count from 1 and the vector from 0: n = 3 copies values(1) to values(3) into
  // elements 0 to 2. n must not be negative, since reserve would get a huge size.
  for (int k = 1; k <= n; ++k) out.push_back(values(k));
  return out;
}

void writeValues(ItemWriter& out, const std::vector<float>& values) {
  for (float v : values) out.number(v);
}

std::vector<float> readValues(ItemReader& in, int n) {
  std::vector<float> values;
  values.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) values.push_back(in.number());
  return values;
}

void expectEnd(const ItemReader& in) {
  if (!in.atEnd()) throw FormatError(in.file(), "MORE ITEMS THAN EXPECTED");
}

void checkNutrientCount(int n) {
  // Both ends are allowed: 0 and 32 pass, -1 and 33 throw.
  if (n < 0 || n > kMaxNutrients) throw std::out_of_range("nutrient count");
}

}  // namespace tov2
