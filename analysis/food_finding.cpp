// The find screen of the food list (F), over the index of every food that
// the context reads once while the program runs.
#include "analysis/analysis_screens.h"
#include "analysis/food_finder.h"

namespace tov2::analysis {

std::optional<float> findFood(AnalysisContext& c) {
  if (static_cast<int>(c.block().foodCount) >= AnalysisBlock::kMaxFoods) {
    c.message("THE LIST HOLDS 40 FOODS, THE MOST IT CAN");
    return std::nullopt;
  }
  std::optional<int> code = FoodFinder(c.routines, c.machine.console, c.foodIndex()).run();
  c.redraw();
  if (!code) return std::nullopt;
  const float taken = static_cast<float>(*code);
  if (std::string problem = c.foodProblem(taken); !problem.empty()) {
    c.message(problem);
    return std::nullopt;
  }
  return taken;
}

}  // namespace tov2::analysis
