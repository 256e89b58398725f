/*
 * Holds a fixed list of pairs, an everyday food word and the description words it stands for, and
 * hands it out read-only through one function.
 */
#include "analysis/food_synonyms.h"

namespace tov2::analysis {

// The list is built on the first call and shared by later ones.
const std::vector<FoodSynonym>& foodSynonyms() {
  // A said word may have several rows: PASTA stands for both SPAGHETTI and MACARONI, so a map with
  // one value per key would lose one. Some meanings contain their own said word, as CHIPS in
  // POTATO CHIPS, so replacing words over and over would not end.
  static const std::vector<FoodSynonym> table = {
      {"SODA", "CARBONATED BEVERAGE"},
      {"POP", "CARBONATED BEVERAGE"},
      {"SOFT DRINK", "CARBONATED BEVERAGE"},
      {"KETCHUP", "CATSUP"},
      {"FRIES", "FRENCH FRIED"},
      {"FRENCH FRIES", "FRENCH FRIED"},
      {"CHIPS", "POTATO CHIPS"},
      {"CRISPS", "POTATO CHIPS"},
      {"COLD CUTS", "LUNCHEON MEAT"},
      {"LUNCH MEAT", "LUNCHEON MEAT"},
      {"HOT DOG", "FRANKFURTER"},
      {"FRANKS", "FRANKFURTER"},
      {"DONUT", "DOUGHNUTS"},
      {"JELLO", "GELATIN DESSERTS"},
      {"SOY MILK", "SOYMILK"},
      {"STRING BEANS", "BEANS SNAP"},
      {"GREEN BEANS", "BEANS SNAP GREEN"},
      {"OATMEAL", "CEREALS OATS"},
      {"PORRIDGE", "CEREALS OATS"},
      {"PASTA", "SPAGHETTI"},
      {"PASTA", "MACARONI"},
      {"NOODLES", "SPAGHETTI"},
      {"MAC AND CHEESE", "MACARONI AND CHEESE"},
      {"PB", "PEANUT BUTTER"},
      {"OJ", "ORANGE JUICE"},
      {"MAYO", "MAYONNAISE"},
      {"OLEO", "MARGARINE"},
      {"YOGHURT", "YOGURT"},
      {"PRAWNS", "SHRIMP"},
      {"COURGETTE", "ZUCCHINI"},
      {"AUBERGINE", "EGGPLANT"},
      {"CILANTRO", "CORIANDER LEAVES"},
      {"GARBANZO", "CHICKPEAS"},
      {"POPSICLE", "FROZEN NOVELTIES ICE TYPE"},
      {"PANCAKE SYRUP", "SYRUPS TABLE BLENDS PANCAKE"},
      {"VEGETABLE OIL", "OIL SOYBEAN"},
      {"DECAF", "DECAFFEINATED"},
      {"DIET", "LOW CALORIE"},
      {"BABY FOOD", "BABYFOOD"},
      {"LITE", "LIGHT"},
      {"SKIM", "NONFAT"},
      {"LOWFAT", "LOW FAT"},
      {"SCALLIONS", "ONIONS SPRING OR SCALLIONS"},
      {"GREEN ONIONS", "ONIONS SPRING OR SCALLIONS"},
      {"BUN", "ROLLS HAMBURGER OR HOTDOG"},
      {"LIQUOR", "ALCOHOLIC BEVERAGE DISTILLED"},
      {"SPIRITS", "ALCOHOLIC BEVERAGE DISTILLED"},
      {"TOAST", "TOASTED"},
  };
  // The static table lives until the program exits, so the reference outlasts this call.
  return table;
}

}  // namespace tov2::analysis
