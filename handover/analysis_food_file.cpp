/*
 * Takes one food from the analysis block to RFILE and back: analysisFoodOf copies the totals
 * unrounded, analysisFoodBytes rounds them as it writes, and readAnalysisFood takes the items in
 * the same order. Nutrient values read back can therefore differ from the record that was written,
 * while the cost goes out without this rounding.
 */
#include "handover/analysis_food_file.h"

#include <cmath>

#include "formats/items.h"
#include "handover/analysis_summary.h"

namespace tov2 {

float roundedForStorage(float v) {
  if (v == 0.0f) return 0.0f;
  if (v >= 10.0f) return std::floor(v + 0.5f);
  if (v >= 0.1f) return std::floor(v * 100.0f + 0.5f) / 100.0f;
  // Negative values end here too: -1 gives floor(-999.5) / 1000 = -1, so the mark for no value
  // survives.
  return std::floor(v * 1000.0f + 0.5f) / 1000.0f;
}

FoodRecord analysisFoodOf(const AnalysisBlock& a, const std::string& name,
                          const std::string& servingSize) {
  checkNutrientCount(a.nutrientCount);
  FoodRecord food;
  food.name = name;
  food.servingSize = servingSize;
  food.cost = a.totalCost;
  // Values past the count keep the -1 that a new FoodRecord starts with.
  for (int k = 1; k <= a.nutrientCount; ++k) food.values[k - 1] = a.nutrientTotals(k);
  return food;
}

std::string analysisFoodBytes(const FoodRecord& food) {
  ItemWriter out;
  out.text(food.name).text(food.servingSize).number(food.cost);
  for (float v : food.values) out.number(roundedForStorage(v));
  return out.bytes();
}

void writeAnalysisFood(Drives& drives, const std::string& prefix, const FoodRecord& food) {
  drives.rewrite(prefix + kAnalysisFoodFile, analysisFoodBytes(food));
}

FoodRecord readAnalysisFood(const Drives& drives, const std::string& prefix) {
  const std::string name = prefix + kAnalysisFoodFile;
  ItemReader in(drives.read(name), name);
  FoodRecord food;
  food.name = in.text();
  food.servingSize = in.text();
  food.cost = in.number();
  for (float& v : food.values) v = in.number();
  expectEnd(in);
  return food;
}

}  // namespace tov2
