// The abbreviation table of the food names and servings: each word and the
// abbreviation a dietitian reads without thinking, in alphabetical order of
// the word. The names and servings shorten words by it where they must fit;
// the food search takes a word and its abbreviation as the same word.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tov2 {

const std::vector<std::pair<std::string, std::string>>& wordAbbreviations();

}  // namespace tov2
