#include "importers/food_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "formats/categories.h"
#include "importers/food_names.h"
#include "importers/food_servings.h"
#include "terminal/text.h"

namespace tov2 {

FoodSet chooseFoods(std::vector<Candidate> candidates, int maxFoods,
                    const std::vector<std::string>& reasons,
                    const std::vector<std::string>& spareNames) {
  FoodSet set;
  set.spareNames = spareNames;
  {
    std::vector<NamedFood> named;
    named.reserve(candidates.size());
    for (const Candidate& c : candidates) named.push_back({c.food.category, c.description, ""});
    nameFoods(named);
    for (size_t k = 0; k < candidates.size(); ++k) candidates[k].food.name = named[k].name;
  }

  // Alcoholic beverages in source order onto the alcohol codes the set can
  // reach; the codes of a set of maxFoods codes.
  int alcoholCodes = 0;
  for (int code = 1; code <= maxFoods; ++code) {
    alcoholCodes += isAlcoholCode(static_cast<float>(code));
  }
  std::vector<Candidate> alcoholic, ordinary;
  for (Candidate& c : candidates) (c.alcoholic ? alcoholic : ordinary).push_back(std::move(c));
  while (static_cast<int>(alcoholic.size()) > alcoholCodes) {
    const Candidate& c = alcoholic.back();
    set.leftOut.insert(set.leftOut.begin(),
                       {c.food.source, c.food.name, "ALCOHOLIC BEVERAGE BEYOND THE ALCOHOL CODES"});
    alcoholic.pop_back();
  }

  // Leave out by rank while over the limit or over a category's 580.
  const int room = maxFoods - alcoholCodes;
  std::vector<size_t> order(ordinary.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Candidate& x = ordinary[a];
    const Candidate& y = ordinary[b];
    if (x.rank != y.rank) return x.rank > y.rank;
    if (x.variety != y.variety) return x.variety > y.variety;
    return a > b;
  });
  std::map<int, int> inCategory;
  for (const Candidate& c : ordinary) ++inCategory[c.food.category];
  int kept = static_cast<int>(ordinary.size());
  std::vector<bool> dropped(ordinary.size(), false);
  auto kindOf = [&](const Candidate& c) -> std::string {
    return c.rank > 0 && c.rank < static_cast<int>(reasons.size()) ? reasons[c.rank] + ": " : "";
  };
  // First no category above 580, then no more foods than the room.
  for (size_t i : order) {
    const Candidate& c = ordinary[i];
    if (inCategory[c.food.category] <= kImportedCategoryFoods) continue;
    dropped[i] = true;
    --kept;
    --inCategory[c.food.category];
    set.leftOut.push_back({c.food.source, c.food.name, kindOf(c) + "CATEGORY FULL (580 FOODS)"});
  }
  for (size_t i : order) {
    if (kept <= room) break;
    if (dropped[i]) continue;
    const Candidate& c = ordinary[i];
    dropped[i] = true;
    --kept;
    set.leftOut.push_back({c.food.source, c.food.name,
                           kindOf(c) + "OVER THE LIMIT OF " + std::to_string(maxFoods) + " FOODS"});
  }

  std::vector<SetFood> foods;
  for (size_t i = 0; i < ordinary.size(); ++i) {
    if (!dropped[i]) foods.push_back(std::move(ordinary[i].food));
  }
  std::stable_sort(foods.begin(), foods.end(), [](const SetFood& a, const SetFood& b) {
    return a.category != b.category ? a.category < b.category : a.name < b.name;
  });

  // Codes in order: an alcohol code takes the next beverage (a placeholder
  // when none is left), every other code the next ordinary food.
  size_t nextFood = 0, nextDrink = 0;
  for (int code = 1; code <= maxFoods; ++code) {
    if (isAlcoholCode(static_cast<float>(code))) {
      if (nextFood >= foods.size() && nextDrink >= alcoholic.size()) break;
      if (nextDrink < alcoholic.size()) {
        set.foods.push_back(alcoholic[nextDrink++].food);
      } else {
        SetFood placeholder;
        placeholder.category = 0;
        placeholder.name = kAlcoholPlaceholder;
        placeholder.servingSize = "";
        placeholder.per100g.fill(-1.0f);
        set.foods.push_back(placeholder);
      }
    } else {
      if (nextFood >= foods.size()) break;
      set.foods.push_back(foods[nextFood++]);
    }
  }
  for (; nextDrink < alcoholic.size(); ++nextDrink) {
    const SetFood& f = alcoholic[nextDrink].food;
    set.leftOut.push_back(
        {f.source, f.name, "ALCOHOLIC BEVERAGE: NO ALCOHOL CODE IN A SET THIS SMALL"});
  }
  return set;
}

// --- the USDA ---

namespace {

int categoryNumber(const std::string& file) {
  static const CategoryTable table = categoryTable();
  for (int k = 0; k < kCategories; ++k) {
    if (table[k].file == file) return k + 1;
  }
  return 0;
}

// The spare categories the USDA groups need, as categories 28 to 32.
const std::vector<std::string> kUsdaSpares = {"BEEF", "PORK", "LAMB/GAME", "NUTS/SEEDS", "SNACKS"};

bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

bool hasWord(const std::string& text, const std::string& word) {
  size_t at = 0;
  while ((at = text.find(word, at)) != std::string::npos) {
    bool before = at == 0 || text[at - 1] == ',' || text[at - 1] == ' ';
    size_t end = at + word.size();
    bool after = end == text.size() || text[end] == ',' || text[end] == ' ';
    if (before && after) return true;
    at = end;
  }
  return false;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Baked products by the words of the name.
std::string bakedCategory(const std::string& n) {
  if (contains(n, "COOKIE") || contains(n, "BROWNIE")) return "COOKIES";
  if (contains(n, "CRACKER")) return "CRACKERS";
  if (contains(n, "PANCAKE")) return "BREADS";
  if (contains(n, "CAKE")) return "CAKES";
  for (const char* w : {"PIE", "PIES", "PASTRY", "DANISH", "DOUGHNUTS", "DOUGHNUT", "CROISSANTS",
                        "STRUDEL", "TURNOVER", "PUFF", "ECLAIRS", "PHYLLO DOUGH"}) {
    if (hasWord(n, w)) return "PIES";
  }
  return "BREADS";
}

// Vegetables that are legumes by name (the beans and peas of the vegetable
// group), so that the vegetable list stays within 600 foods.
bool legumeVegetable(const std::string& n) {
  for (const char* w : {"BEANS", "BNS", "LIMA BNS", "LIMA BEANS", "PEAS", "COWPEAS", "SOYBEANS",
                        "CHICKPEAS", "LENTILS", "MUNG BNS", "YARDLONG BNS", "YARDLONG BEAN",
                        "BROADBEANS", "WINGED BNS", "HYACINTH BNS", "EDAMAME"}) {
    std::string first = n.substr(0, n.find(','));
    if (first == w || startsWith(first, std::string(w) + " ")) return true;
  }
  return false;
}

// The food group of the USDA (and words of the name where a group is
// split) to a category file.
std::string usdaCategoryFile(const SourceFood& f) {
  const std::string& g = f.group;
  const std::string& n = f.shortName;
  // Ingredients that fit no food category, whatever their group.
  for (const char* start :
       {"LEAVENING AGENTS", "GELATIN", "VINEGAR", "SALT,TABLE", "YEAST EXTRACT"}) {
    if (startsWith(n, start)) return "MISC";
  }
  if (g == "0100") return startsWith(n, "EGG") ? "EGGS" : "DAIRY";
  if (g == "0200") return "SPICE";
  if (g == "0300") return contains(n, "INFANT FORMULA") ? "FORMULAS" : "BABYFOOD";
  if (g == "0400") return "FATS";
  if (g == "0500") return "POULTRY";
  if (g == "0600") return startsWith(n, "SOUP") ? "SOUPS" : "CONDI";
  if (g == "0700") return "MEAT";
  if (g == "0800") return "CEREALS";
  if (g == "0900") return "FRUITS";
  if (g == "1000") return "SPARE2";  // PORK
  if (g == "1100") return legumeVegetable(n) ? "LEGUMES" : "VEGES";
  if (g == "1200") return "SPARE4";  // NUTS/SEEDS
  if (g == "1300") return "SPARE1";  // BEEF
  if (g == "1400") return "BEVERAGE";
  if (g == "1500") return "FISH";
  if (g == "1600") return "LEGUMES";
  if (g == "1700") return "SPARE3";  // LAMB/GAME
  if (g == "1800") return bakedCategory(n);
  if (g == "1900") return "SWEETS";
  if (g == "2000") return "GRAINS";
  if (g == "2100") return "FASTFOOD";
  if (g == "2200") return contains(n, "FRZ") || contains(n, "FROZEN") ? "FRZMEALS" : "COMBO";
  if (g == "2500") return "SPARE5";  // SNACKS
  if (g == "3600") return "COMBO";   // restaurant meals
  return "MISC";                     // American Indian/Alaska Native foods and any other group
}

// Leave-out ranks of the USDA, kept longest first: the generic foods, then
// generic foods that repeat another but for the salt added in cooking or
// the grade of a cut, then what fills the room left: brand-name,
// restaurant and regional foods, the most distinct first.
enum UsdaRank { kKept, kSaltTwin, kGradeVariant, kOptional };
const std::vector<std::string> kUsdaReasons = {
    "",
    "SALT VARIANT OF A FOOD ALSO KEPT WITHOUT SALT",
    "GRADE VARIANT OF A CUT ALSO KEPT AS ALL GRADES",
    "BRAND, RESTAURANT OR REGIONAL FOOD",
};

// The parts of a long description: split at commas and semicolons outside
// brackets, blanks trimmed.
std::vector<std::string> descriptionParts(const std::string& description) {
  std::vector<std::string> parts{""};
  int depth = 0;
  for (char c : description) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && (c == ',' || c == ';')) {
      parts.push_back("");
    } else {
      parts.back() += c;
    }
  }
  for (std::string& p : parts) p = trimmed(p);
  parts.erase(std::remove(parts.begin(), parts.end(), ""), parts.end());
  return parts;
}

bool optionalFood(const SourceFood& f) {
  return f.branded || f.group == "2100" || f.group == "3600" || f.group == "3500" ||
         !capitalRuns(f.description).empty();
}

// What makes foods of the room left alike: a maker's product line in one
// category, else the dish ("Fast foods, hamburger", "Restaurant, Chinese,
// fried rice"), else the food of a regional table ("Caribou").
std::string optionalKind(const SourceFood& f, int category) {
  std::string kind = std::to_string(category);
  std::vector<std::string> runs = capitalRuns(f.description);
  if (!runs.empty()) {
    for (size_t k = 0; k < runs.size() && k < 2; ++k) kind += "|" + runs[k];
    return kind;
  }
  std::vector<std::string> parts = descriptionParts(upperCase(f.description));
  size_t length = f.group == "3500" ? 1 : f.group == "3600" ? 3 : 2;
  for (size_t k = 0; k < parts.size() && k < length; ++k) kind += "|" + parts[k];
  return kind;
}

// The same food cooked with salt: its twin without salt, when the
// description says "with salt".
std::string withoutSaltTwin(const std::string& description) {
  size_t at = description.find("with salt");
  if (at == std::string::npos) return "";
  return description.substr(0, at) + "without salt" + description.substr(at + 9);
}

// The same cut with its grade as "ALL GRDS", when the name has a grade.
std::string allGradesTwin(const std::string& n) {
  for (const char* grade : {",CHOIC,", ",SEL,", ",PRIME,"}) {
    size_t at = n.find(grade);
    if (at != std::string::npos) {
      return n.substr(0, at) + ",ALL GRDS," + n.substr(at + std::string(grade).size());
    }
  }
  return "";
}

// The alcoholic beverages of the USDA tables in the order they go onto the
// alcohol codes: the most commonly drunk first (beer, table wine, the
// distilled spirits by proof, the common varietal wines, dessert wines,
// liqueurs, the common mixed drinks); brand variants only where no generic
// beverage stands for them. The tables hold no rose wine. Beverages not
// listed follow in the source's order.
const std::vector<std::string> kAlcoholRanking = {
    "14003",  // beer, regular
    "14006",  // beer, light
    "14096",  // table wine, red
    "14106",  // table wine, white
    "14084",  // table wine, all
    "14037",  // distilled spirits (gin, rum, vodka, whiskey), 80 proof
    "14051",  // vodka, 80 proof
    "14050",  // rum, 80 proof
    "14049",  // gin, 90 proof
    "14052",  // whiskey, 86 proof
    "14550",  // distilled spirits, 86 proof
    "14551",  // distilled spirits, 90 proof
    "14532",  // distilled spirits, 94 proof
    "14533",  // distilled spirits, 100 proof
    "14160",  // Chardonnay
    "14602",  // Merlot
    "14097",  // Cabernet Sauvignon
    "14134",  // Sauvignon Blanc
    "14113",  // Pinot Gris
    "14099",  // Pinot Noir
    "14132",  // Riesling
    "14057",  // dessert wine, sweet
    "14536",  // dessert wine, dry
    "14414",  // coffee liqueur, 53 proof
    "14534",  // coffee liqueur, 63 proof
    "14415",  // coffee liqueur with cream
    "14034",  // creme de menthe
    "14010",  // daiquiri, homemade
    "14017",  // pina colada, homemade
    "14531",  // whiskey sour
    "14019",  // tequila sunrise
};

}  // namespace

std::string foodDescription(const std::string& description) {
  std::string out;
  for (char c : description) out += (c == '|' || c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  return trimmed(out);
}

bool isAlcoholicBeverage(const std::string& description) {
  const std::string d = upperCase(description);
  return startsWith(d, "ALCOHOLIC BEVERAGE") || startsWith(d, "BEVERAGES, ALCOHOLIC");
}

FoodSet chooseUsdaFoods(const std::vector<SourceFood>& foods, int maxFoods) {
  std::set<std::string> names, descriptions;
  for (const SourceFood& f : foods) {
    names.insert(f.shortName);
    descriptions.insert(f.description);
  }
  std::map<std::string, int> kinds;  // foods of each optional kind so far
  std::vector<Candidate> candidates;
  candidates.reserve(foods.size());
  for (const SourceFood& f : foods) {
    Candidate c;
    c.food.source = f.id;
    c.food.category = categoryNumber(usdaCategoryFile(f));
    c.description = f.description;
    c.food.per100g = f.per100g;
    c.food.description = foodDescription(f.description);
    c.food.commonNames = usdaCommonNames(f.commonName);
    c.food.measures = static_cast<int>(f.measures.size());
    c.food.surveyed = f.surveyed;
    c.alcoholic = isAlcoholicBeverage(f.description);
    chooseServing(c.food, servingKind(f.description, c.alcoholic, usdaCategoryFile(f)), f.measures);
    std::string twin = allGradesTwin(f.shortName);
    if (optionalFood(f)) {
      c.rank = kOptional;
      c.variety = kinds[optionalKind(f, c.food.category)]++;
    } else if (!twin.empty() && names.count(twin)) {
      c.rank = kGradeVariant;
    } else if (descriptions.count(withoutSaltTwin(f.description))) {
      c.rank = kSaltTwin;
    } else {
      c.rank = kKept;
    }
    candidates.push_back(std::move(c));
  }
  // Alcoholic beverages by the ranking; the other foods keep their order.
  auto place = [](const Candidate& c) {
    if (!c.alcoholic) return 0;
    auto at = std::find(kAlcoholRanking.begin(), kAlcoholRanking.end(), c.food.source);
    return 1 + static_cast<int>(at - kAlcoholRanking.begin());
  };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& a, const Candidate& b) { return place(a) < place(b); });
  return chooseFoods(std::move(candidates), maxFoods, kUsdaReasons, kUsdaSpares);
}

}  // namespace tov2
