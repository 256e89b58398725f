// What people call foods that the food tables name otherwise: "soda" and
// "pop" for a carbonated beverage, "ketchup" for catsup. The food search
// takes each said word as a name of every food whose description holds the
// words it stands for, as the food itself.
#pragma once

#include <string>
#include <vector>

namespace tov2::analysis {

struct FoodSynonym {
  std::string said;   // upper case, as typed: "SOFT DRINK"
  std::string means;  // upper-case words that follow one another in a description
};

const std::vector<FoodSynonym>& foodSynonyms();

}  // namespace tov2::analysis
