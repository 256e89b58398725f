// Test fixture: an analysis block filled as the analysis front end and the
// food loop leave it, with a few nutrients and foods.
#pragma once

#include <string>
#include <vector>

#include "common/shared_block.h"

namespace tov2::reports::testing {

struct AnalysisFixture {
  AnalysisBlock b;

  AnalysisFixture() {
    b.dimension();
    b.valueMasks = {"#.########", "######.###", "########.#"};
    b.noDataText = "        --";
    b.standardNumber = 2;
    b.standardName = "RDA";
    b.clientName = "JANE DOE";
    b.dateText = "12/24/2026 THURSDAY";
    b.dataForType = 1;
    for (int n = 0; n <= AnalysisBlock::kMaxNutrients; ++n) {
      b.standardValues(n) = -1;
      b.chosenNutrientFlags(n) = 1;
    }
  }

  // Nutrient n in use, with its names, total and standard value; the
  // fraction follows from them.
  AnalysisFixture& nutrient(int n, const std::string& name, const std::string& shortName,
                            float total, float standard) {
    if (n > b.nutrientCount) b.nutrientCount = static_cast<int16_t>(n);
    b.nutrientNames(n, 1) = name;
    b.nutrientNames(n, 2) = shortName;
    b.nutrientTotals(n) = total;
    b.standardValues(n) = standard;
    b.standardFractions(n) = standard > 0 ? total / standard : 0.0f;
    return *this;
  }

  // The next food, its values for nutrients 1, 2, ... for its servings.
  AnalysisFixture& food(float code, const std::string& name, const std::string& meal,
                        const std::vector<float>& values, float servings = 1) {
    const int i = static_cast<int>(b.foodCount) + 1;
    b.foodCount = static_cast<float>(i);
    b.foodArray(i, 1) = code;
    b.foodArray(i, 2) = servings;
    b.foodArray(i, 3) = static_cast<float>(static_cast<int>((code - 0.6f) / 100 + 1));
    b.foodArray(i, 4) = static_cast<float>(i);
    b.foodTexts(i, 1) = (name + std::string(30, ' ')).substr(0, 30);
    b.foodTexts(i, 2) = "1 CUP        ";
    b.mealCodes(i) = meal;
    b.foodCosts(i) = static_cast<float>(i) / 10;
    for (size_t k = 0; k < values.size(); ++k) b.foodValues(i, static_cast<int>(k) + 1) = values[k];
    return *this;
  }
};

// The printed lines of a printer output (CR LF ends).
inline std::vector<std::string> printedLines(const std::string& output) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end = output.find("\r\n"); end != std::string::npos; end = output.find("\r\n", from)) {
    lines.push_back(output.substr(from, end - from));
    from = end + 2;
  }
  if (from < output.size()) lines.push_back(output.substr(from));
  return lines;
}

}  // namespace tov2::reports::testing
