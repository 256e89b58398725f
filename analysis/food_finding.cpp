// The find screen of the food list, and the food details and the index it
// searches, each read once while the front end runs.
#include "analysis/analysis_front_end.h"
#include "analysis/food_finder.h"

namespace tov2::analysis {

const FoodDetails& AnalysisFrontEnd::details() {
  if (!details_) details_ = readFoodDetails(m_.drives);
  return *details_;
}

float AnalysisFrontEnd::servingGrams(float code) {
  auto at = details().find(static_cast<int>(code));
  return at == details().end() || static_cast<float>(at->first) != code ? 0.0f : at->second.grams;
}

const FoodIndex& AnalysisFrontEnd::foodIndex() {
  if (!index_) index_ = buildFoodIndex(m_.drives, details(), foodUses(m_.diets));
  return *index_;
}

void AnalysisFrontEnd::findFood() {
  if (static_cast<int>(block().foodCount) >= AnalysisBlock::kMaxFoods) {
    message("THE LIST HOLDS 40 FOODS, THE MOST IT CAN");
    return;
  }
  std::optional<int> code = FoodFinder(routines_, m_.console, foodIndex()).run();
  redraw();
  if (!code) return;
  const float taken = static_cast<float>(*code);
  if (std::string problem = foodProblem(taken); !problem.empty()) {
    message(problem);
    return;
  }
  addFood(taken);
}

}  // namespace tov2::analysis
