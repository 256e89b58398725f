// usda_food_file SR26DIR FILE: writes the compact food file of the default
// food data base from the USDA tables in SR26DIR.
#include <iostream>

#include "disks/host_file.h"
#include "importers/food_choice.h"
#include "importers/usda_food_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: usda_food_file SR26DIR FILE\n";
    return 2;
  }
  try {
    std::string text = tov2::usdaFoodFileText(argv[1], tov2::kDefaultMaxFoods);
    tov2::writeHostFile(argv[2], text);
  } catch (const std::exception& e) {
    std::cerr << "usda_food_file: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
