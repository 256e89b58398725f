// The index of every food of the data base that the find screen and
// `tov2 --find` search: built once from the category files of the program
// disk, the workspace's food details and the foods its diet records use, so
// that a search reads no file.
//
// A search takes words in any order, each a prefix of a word of the food's
// name or description, case-blind ("chick brea"); a word of three letters or
// more also stands for a word that holds its letters in order after the same
// first letter, as abbreviations do ("rst" for ROASTED). Foods whose words
// are all prefixes come first, those whose name alone holds every word
// before those that need the description; within that, the foods used most
// in the workspace, then the shorter names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "formats/food_details.h"
#include "system/diet_records.h"

namespace tov2::analysis {

struct IndexedFood {
  int code = 0;
  std::string name;         // as the category list holds it
  std::string servingSize;  // as the category list holds it
  std::string category;     // display name without its blanks: "DAIRY FOODS"
  float grams = 0.0f;       // of one serving; 0: not known
  std::string description;  // the long description; the name when none is known
  int uses = 0;             // food lines of the workspace's diet records naming it
};

class FoodIndex {
 public:
  FoodIndex() = default;
  // Foods of equal code after the first are dropped (a food filed twice).
  explicit FoodIndex(std::vector<IndexedFood> foods);

  // The foods that hold every word of `query`, best first (positions in
  // foods()); with no word, the foods the workspace uses, most used first.
  std::vector<int> find(const std::string& query) const;
  const std::vector<IndexedFood>& foods() const { return foods_; }
  // The food of a code; nullptr when the index has none.
  const IndexedFood* byCode(int code) const;

 private:
  std::vector<IndexedFood> foods_;  // most used first, then shorter names
  std::map<int, int> byCode_;
  // The words of every name and description, sorted, each with the foods
  // (positions) whose name, and whose name or description, hold it: the
  // words a prefix begins form one run of this table.
  std::vector<std::string> words_;
  std::vector<std::vector<uint16_t>> inName_;
  std::vector<std::vector<uint16_t>> inFood_;
};

// The upper-case words of a text: its runs of letters and digits.
std::vector<std::string> searchWords(const std::string& text);

// The foods at `found`, one a line: code, name, serving, grams of the
// serving ("-" when not known), category, description.
std::string foundFoodsText(const FoodIndex& index, const std::vector<int>& found);

// How many food lines of the workspace's diet records name each food code.
std::map<int, int> foodUses(const DietRecords& diets);

// The index of the foods of every category file on the program drive (a file
// that cannot be read adds no food), with `details` and `uses`.
FoodIndex buildFoodIndex(const Drives& drives, const FoodDetails& details,
                         const std::map<int, int>& uses);

}  // namespace tov2::analysis
