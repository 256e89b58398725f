// How an import turns the foods of a source into a food set: which foods go
// onto the alcohol codes, which are left out to keep within the limit, the
// names the category lists show and the order of the codes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formats/foodbase.h"
#include "importers/food_set.h"
#include "importers/usda_source.h"

namespace tov2 {

inline constexpr int kDefaultMaxFoods = 7000;
inline constexpr int kMaxCategoryFoods = 600;  // the category list editor's limit
// An import fills a category up to this, so that the foods a practice adds
// later still fit within the category list editor's limit.
inline constexpr int kImportedCategoryFoods = 580;

// The name of the placeholder stored on an alcohol code when the source has
// too few alcoholic beverages for them; it is filed into no category.
inline const std::string kAlcoholPlaceholder = "RESERVED FOR ALCOHOL CODE";

// A food of a source, ready to be chosen.
struct Candidate {
  SetFood food;             // category, serving and values set; named by chooseFoods
  std::string description;  // the source's long description, named from
  bool alcoholic = false;
  // Leave-out rank, 0 kept longest: the importer of the source says what
  // each rank means in `reasons`.
  int rank = 0;
  // Within a rank, how many foods of the same kind come before this one
  // (0 for the first of a brand's cookies, 4 for the fifth): the most
  // distinct foods of a rank are kept longest.
  int variety = 0;
};

// Chooses the foods of a set from the candidates (in the source's order):
// alcoholic beverages go, in the candidates' order, onto the alcohol codes (those
// beyond the codes the set reaches are left out); the other foods fill every
// other code in category and name order. Every food is named from its
// description (food_names.h), unique within its category. While the set would pass
// `maxFoods` codes, or a category would hold more than 580 foods, foods are
// left out by rank, highest rank first; within a rank the highest variety
// first and, within that, the source's last foods first. `reasons[rank]` says why a food of that
// rank was left out.
FoodSet chooseFoods(std::vector<Candidate> candidates, int maxFoods,
                    const std::vector<std::string>& reasons,
                    const std::vector<std::string>& spareNames);

// The long description of a source's food as the food file holds it: on one
// line, without the file's "|" separator.
std::string foodDescription(const std::string& description);

// An alcoholic beverage of the USDA by its long description ("Alcoholic
// beverage, beer, ...", "Beverages, alcoholic, ...", in any case).
bool isAlcoholicBeverage(const std::string& description);

// The USDA tables as a food set (categories, ranks and spares of the USDA,
// the alcoholic beverages by how commonly they are drunk).
FoodSet chooseUsdaFoods(const std::vector<SourceFood>& foods, int maxFoods);

}  // namespace tov2
