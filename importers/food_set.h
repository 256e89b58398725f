// A food set: the foods an import stores, in adding order (the k-th food gets
// food code k), with the category each is filed into and the names of the
// spare categories it uses; and the foods of the source it leaves out, with
// the reason.
//
// The compact food file (data/usda-sr26.foods) is a food set written out:
//   "#" comment lines
//   spare NAME                    the spare category names, in order
//   food CAT|NAME|SERVING|GRAMS|V1 ... V31|DESCRIPTION|SOURCE|COMMON|MEASURES|SURVEY
//                                 one line a food in adding order: the
//                                 category number, name, serving size, the
//                                 serving's weight in grams, the values
//                                 per 100 g ("-" for no value), the
//                                 source's long description, its food
//                                 number, the other names it gives the
//                                 food, how many household measures and
//                                 "Y" for a food of the dietary surveys
//                                 (a line of an older file may end after
//                                 the values or the description)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/foodbase.h"
#include "importers/usda_source.h"

namespace tov2 {

struct SetFood {
  int category = 0;         // 1 to 32
  std::string name;         // upper case, at most 30 characters, no comma
  std::string servingSize;  // "1 CUP", "100 G"
  float grams = 100.0f;     // weight of the serving
  std::array<float, kSeedNutrients> per100g;
  std::string source;       // the source's food number, for the summary
  std::string description;  // the source's long description; "" for none
  std::string commonNames;  // other names the source gives, comma-separated; "" for none
  int measures = 0;         // household measures the source gives: a sign of common use
  bool surveyed = false;    // the source marks it as used in dietary surveys

  // The food record: the values scaled to the serving, cost unknown.
  FoodRecord record() const;
};

struct LeftOutFood {
  std::string source;
  std::string name;
  std::string reason;
};

struct FoodSet {
  std::vector<SetFood> foods;
  std::vector<std::string> spareNames;
  std::vector<LeftOutFood> leftOut;
};

// The food set file's text and back. Throws FormatError naming `file` and the
// line for a line it does not know.
std::string foodSetText(const FoodSet& set, const std::string& sourceNote);
FoodSet parseFoodSet(const std::string& text, const std::string& file);

}  // namespace tov2
