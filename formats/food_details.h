// The food details file of the workspace, "food-details" beside disks/: what
// a food record has no room for, by food code: the weight of the food's
// serving in grams, the food's long description and, for a food of a public
// table, what the search knows it by besides. One line a food,
//   CODE|GRAMS|DESCRIPTION[|COMMON NAMES|SOURCE|MEASURES|SURVEY]
// GRAMS "-" when the weight is not known, DESCRIPTION empty when there is
// none; the last four only for a food of a public table: the other names
// the table gives it (comma-separated), its number in the table ("01077"),
// how many household measures the table gives and "Y" when the table marks
// it as used in dietary surveys (signs of how commonly it is eaten). A line
// of three fields, as files written before them hold, reads with none of
// them. "#" starts a comment line. A food the file does
// not name has none of it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "disks/drives.h"

namespace tov2 {

struct FoodDetail {
  FoodDetail() = default;
  FoodDetail(float g, std::string d, std::string common = "", std::string from = "", int m = 0,
             bool survey = false)
      : grams(g),
        description(std::move(d)),
        commonNames(std::move(common)),
        source(std::move(from)),
        measures(m),
        surveyed(survey) {}

  float grams = 0.0f;  // of one serving; 0: not known
  std::string description;
  std::string commonNames;  // "" for none
  std::string source;       // the food's number in its public table; "" for none
  int measures = 0;
  bool surveyed = false;
};

using FoodDetails = std::map<int, FoodDetail>;

std::string foodDetailsText(const FoodDetails& details);
// Lines that are not a food's details (damaged, a code outside 1 to 8000, a
// weight that is no positive number or past kMaxServingGrams) are passed over: the details only add
// to the data base, so a damaged line costs that food its details, no more.
FoodDetails parseFoodDetails(const std::string& text);

// A serving weight past this is no serving (a damaged line, a typing slip).
inline constexpr float kMaxServingGrams = 10000.0f;

// The weight of one serving of the food of `code`, 0 when it is not known
// (a code with a fraction names no food of the file).
float servingGrams(const FoodDetails& details, float code);

// The details of single foods from the file's text, for a run that needs a
// few of them: the lines are found by their codes and only those asked for
// are read, with the same result as parseFoodDetails gives for the food.
class FoodDetailsLookup {
 public:
  explicit FoodDetailsLookup(std::string text);
  std::optional<FoodDetail> find(int code) const;

 private:
  std::string text_;
  std::vector<std::pair<int, size_t>> lines_;  // (code, where its line starts), by code
};

// The workspace's file, read through the drives (it lies beside the disks);
// none at all when it is missing. Throws FormatError naming the file when it
// cannot be read or is past kMaxFoodDetailsBytes.
FoodDetails readFoodDetails(const Drives& drives);
// Its text, with the same failures.
std::string readFoodDetailsText(const Drives& drives);
// Replaces the workspace's file whole (the old or the new one at any stop).
// Throws HostFileError when it cannot.
void writeFoodDetails(Drives& drives, const FoodDetails& details);

// The weight a serving size text gives at its end, as a practice writes it
// for a food of its own: "150 G", "1 CUP 240G", "4 OZ" (28.35 g an ounce);
// 0 when it names no weight or one past kMaxServingGrams.
float servingWeightOf(const std::string& servingSize);

}  // namespace tov2
