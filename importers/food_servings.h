// The serving a food is stored with: the household measure a dietitian
// records for it, chosen from the source's measures by the kind of food.
//
//   beer 12 FL OZ, wine 5 FL OZ, spirits and liqueurs 1.5 FL OZ (from the
//   source's fluid-ounce weight); other drinks 1 CUP; spreads, sugars and
//   oils 1 TBSP; nuts, seeds and cheese 1 OZ (28.35 g); meat 3 OZ; else a
//   whole piece (1 MEDIUM, 1 LARGE for eggs, 1 SLICE, 1 FILLET, ...); else
//   the source's first measure. A measure's text is made to fit 12
//   characters (brackets dropped, commas as blanks, the name abbreviations,
//   then cut after a whole word). "100 G" only for a food with no measure.
#pragma once

#include <string>
#include <vector>

#include "importers/food_set.h"
#include "importers/usda_source.h"

namespace tov2 {

// The kind of food that decides its serving.
enum class ServingKind { kBeer, kWine, kSpirits, kDrink, kSpread, kOunce, kMeat, kEgg, kOther };

// The kind of a food from its long description, whether it is an alcoholic
// beverage, and its category file ("BEVERAGE", "SPARE4", ...).
ServingKind servingKind(const std::string& description, bool alcoholic,
                        const std::string& categoryFile);

// A measure's text within 12 characters, or "" when nothing readable fits.
std::string servingText(const std::string& measure);

// Sets the serving size and its grams.
void chooseServing(SetFood& food, ServingKind kind, const std::vector<HouseholdMeasure>& measures);

}  // namespace tov2
