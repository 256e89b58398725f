/*
 * Picks the household serving a food is stored with. servingKind turns the description, the
 * alcohol flag and the category file into a kind; chooseServing tries the measures that kind
 * prefers, through helpers that change the food only when they find a match, and then falls back
 * to the first readable measure. Matching works on text: the first word of a measure is its
 * amount, the second its unit. chooseServing runs shortUnits first, so the helpers need to look
 * only for the short forms.
 */
#include "importers/food_servings.h"

#include <array>
#include <charconv>

#include "importers/food_names.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

constexpr size_t kServingWidth = 12;
constexpr float kGramsPerOunce = 28.35f;

// A word counts only where no capital or hyphen touches it, so GIN is not found in GINGER nor DRY
// in DRY-ROASTED. Small letters are not seen as letters here, so the text must be upper case
// already.
bool hasWord(const std::string& text, const std::string& word) {
  size_t at = 0;
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || c == '-'; };
  while ((at = text.find(word, at)) != std::string::npos) {
    size_t end = at + word.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end])))
      return true;
    at = end;
  }
  return false;
}

std::string firstWord(const std::string& text) { return text.substr(0, text.find_first_of(" ,")); }

// The amount (the first word) and the unit word (the second) of a measure.
float amountOf(const std::string& text) {
  // The whole first word has to be a number: 1.5 gives 1.5, while 12OZ stops the parse early and
  // gives 0, which the callers take as no amount.
  float v = 0.0f;
  std::string w = firstWord(text);
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  return ec == std::errc() && end == w.data() + w.size() ? v : 0.0f;
}

// In "1 CUP, SLICED" the unit is CUP, as firstWord stops at the comma; a text of one word has no
// unit.
std::string unitOf(const std::string& text) {
  size_t blank = text.find(' ');
  return blank == std::string::npos ? "" : firstWord(text.substr(blank + 1));
}

std::string numberText(float v) {
  char buf[32];
  // Without a precision this gives the shortest text that reads back as the same float, "12" or
  // "1.5", so setFluidOunces can compare it with the text of a measure.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return std::string(buf, end);
}

// Grams of one fluid ounce from the measures that name fluid ounces
// ("1 FL OZ", "1 CAN OR BOTTLE (12 FL OZ)", "1 SERVING 5 FL OZ"); 0 when none.
float gramsPerFluidOunce(const std::vector<HouseholdMeasure>& measures) {
  // Measures given directly in fluid ounces go first: 8 FL OZ at 240 g gives 30 g an ounce.
  for (const HouseholdMeasure& m : measures) {
    if (m.grams > 0.0f && unitOf(m.text) == "FL" && amountOf(m.text) > 0.0f) {
      return m.grams / amountOf(m.text);
    }
  }
  for (const HouseholdMeasure& m : measures) {
    size_t at = m.text.find(" FL OZ");
    // Only an amount of 1 will do, as the grams are divided by the ounces of a single container.
    // It also means the text starts with its number, so "at" is above 0 and the "at - 1" below
    // cannot wrap.
    if (m.grams <= 0.0f || at == std::string::npos || amountOf(m.text) != 1.0f) continue;
    // The number starts after the nearest blank or bracket: "1 CAN (12 FL OZ)" at 360 g reads 12
    // and gives 30 g an ounce.
    size_t start = m.text.find_last_of(" (", at - 1);
    float ounces = amountOf(m.text.substr(start + 1));
    if (ounces > 0.0f) return m.grams / ounces;
  }
  return 0.0f;
}

bool setFluidOunces(SetFood& food, float ounces, const std::vector<HouseholdMeasure>& measures) {
  const std::string text = numberText(ounces) + " FL OZ";
  // A measure of exactly this size keeps its own weight. Only without one is the weight worked
  // out, 5 ounces at 30 g making 150 g.
  for (const HouseholdMeasure& m : measures) {
    if (m.grams > 0.0f && servingText(m.text) == text) {
      food.servingSize = text;
      food.grams = m.grams;
      return true;
    }
  }
  float perOunce = gramsPerFluidOunce(measures);
  if (perOunce <= 0.0f) return false;
  food.servingSize = numberText(ounces) + " FL OZ";
  food.grams = perOunce * ounces;
  return true;
}

// The first measure whose unit word is `unit` and amount 1.
bool setMeasure(SetFood& food, const std::vector<HouseholdMeasure>& measures,
                const std::string& unit) {
  for (const HouseholdMeasure& m : measures) {
    if (m.grams > 0.0f && amountOf(m.text) == 1.0f && unitOf(m.text) == unit) {
      std::string text = servingText(m.text);
      if (text.empty()) continue;
      food.servingSize = text;
      food.grams = m.grams;
      return true;
    }
  }
  return false;
}

// Measures of one whole piece, in the order they are preferred.
const std::array<const char*, 40> kPieces = {
    "MEDIUM",   "LARGE",    "SLICE",     "FILLET",    "PIECE",   "ITEM",    "EACH",   "BAR",
    "COOKIE",   "MUFFIN",   "BAGEL",     "ROLL",      "BISCUIT", "PANCAKE", "WAFFLE", "TORTILLA",
    "SANDWICH", "BURGER",   "PATTY",     "LINK",      "FRANK",   "SAUSAGE", "TACO",   "BURRITO",
    "CUPCAKE",  "DOUGHNUT", "CROISSANT", "DRUMSTICK", "THIGH",   "WING",    "BREAST", "LEG",
    "FRUIT",    "PEPPER",   "POTATO",    "TOMATO",    "ONION",   "STALK",   "EAR",    "SMALL"};

bool setPiece(SetFood& food, const std::vector<HouseholdMeasure>& measures) {
  // The units are the outer loop, so a food that lists 1 SMALL before 1 MEDIUM still gets the
  // medium one.
  for (const char* unit : kPieces) {
    if (setMeasure(food, measures, unit)) return true;
  }
  return false;
}

}  // namespace

// The first rule that fits decides, so moving a rule changes results: spreads are tested before
// drinks, and drinks before the egg and meat categories.
ServingKind servingKind(const std::string& description, bool alcoholic,
                        const std::string& categoryFile) {
  const std::string d = upperCase(description);
  const std::string main = firstWord(d);
  if (alcoholic) {
    if (hasWord(d, "BEER")) return ServingKind::kBeer;
    if (hasWord(d, "WINE") && !hasWord(d, "COOLER")) return ServingKind::kWine;
    for (const char* w : {"DISTILLED", "GIN", "RUM", "VODKA", "WHISKEY", "LIQUEUR", "LIQUEURS",
                          "BRANDY", "TEQUILA", "SAKE", "CREME DE MENTHE", "COFFEE LIQUEUR"}) {
      if (hasWord(d, w)) return ServingKind::kSpirits;
    }
    return ServingKind::kDrink;
  }
  const bool unprepared =
      hasWord(d, "POWDER") || hasWord(d, "DRY") || hasWord(d, "MIX") || hasWord(d, "CRYSTALS") ||
      hasWord(d, "FREEZE-DRIED") || hasWord(d, "DEHYDRATED") || hasWord(d, "INSTANT") ||
      hasWord(d, "CONCENTRATE") || hasWord(d, "GROUND") || hasWord(d, "CONCENTRATED");
  // A powder or mix must not be served by the cup as a drink, but "INSTANT, PREPARED WITH WATER"
  // is one again. UNPREPARED does not count as PREPARED, since hasWord wants whole words.
  const bool dry = unprepared && !hasWord(d, "PREPARED");
  // The soft cheeses and sauces left out here go on to the later rules; a cheese spread ends as
  // kSpread.
  if (main == "CHEESE" && !hasWord(d, "COTTAGE") && !hasWord(d, "RICOTTA") &&
      !hasWord(d, "SPREAD") && !hasWord(d, "SAUCE") && !hasWord(d, "CREAM")) {
    return ServingKind::kOunce;
  }
  if (categoryFile == "SPARE4" && !hasWord(d, "BUTTER") && !hasWord(d, "FLOUR") &&
      !hasWord(d, "MILK")) {
    return ServingKind::kOunce;  // nuts and seeds
  }
  if (categoryFile == "FATS" || main == "BUTTER" || main == "MARGARINE" || main == "HONEY" ||
      main == "SYRUPS" || main == "JAMS" || main == "JELLIES" || main == "MARMALADE" ||
      main == "MOLASSES" || hasWord(d, "PEANUT BUTTER") ||
      (main == "SUGARS" && !hasWord(d, "CUBES")) || (main == "CHEESE" && hasWord(d, "SPREAD")) ||
      hasWord(d, "SPREAD")) {
    return ServingKind::kSpread;
  }
  if (!dry && (categoryFile == "BEVERAGE" || main == "MILK" || main == "BEVERAGES" ||
               hasWord(d, "JUICE") || hasWord(d, "NECTAR"))) {
    return ServingKind::kDrink;
  }
  if (categoryFile == "EGGS") return ServingKind::kEgg;
  if (categoryFile == "MEAT" || categoryFile == "SPARE1" || categoryFile == "SPARE2" ||
      categoryFile == "SPARE3") {
    return ServingKind::kMeat;
  }
  return ServingKind::kOther;
}

std::string servingText(const std::string& measure) {
  // Commas become blanks before anything is measured, so "1 cup, sliced" is "1 CUP SLICED",
  // exactly 12 characters, and stays whole. Each later step runs only while the text is still too
  // long.
  std::string text = withoutBrackets(singleBlanks(upperCase(measure)));
  // "1 SERVING 8 FL OZ": the measure the serving is given in.
  const std::string serving = "1 SERVING ";
  if (text.size() > kServingWidth && text.rfind(serving, 0) == 0 && text.size() > serving.size() &&
      text[serving.size()] >= '0' && text[serving.size()] <= '9') {
    text = text.substr(serving.size());
  }
  if (text.size() > kServingWidth) text = abbreviated(text);
  if (text.size() > kServingWidth) {
    // The search starts at index 12, not 11: a blank there means the first 12 characters already
    // end with a whole word.
    size_t end = text.rfind(' ', kServingWidth);
    if (end == std::string::npos) return "";
    // An amount and one long word ("1 CHIMICHANGA"): the word cut.
    if (text.find(' ') == end && text.find(' ', end + 1) == std::string::npos) end = kServingWidth;
    // If the abbreviations leave "1 CHIMICHANGA" alone, its only blank is at index 1, so the end
    // is set to 12 and "1 CHIMICHANG" is kept instead of a bare "1".
    text = text.substr(0, end);
    // No amount left without its unit ("1 SERVING 1", "1 CUP 8 FL") and
    // no joining word ("1 FRUIT WO/").
    for (size_t last; (last = text.rfind(' ')) != std::string::npos;) {
      // Words go from the end until one can stand last: "1 CUP 8 FL" loses FL, then 8, and stops
      // at CUP.
      std::string word = text.substr(last + 1);
      if (amountOf(word) <= 0.0f && word != "FL" && word != "W/" && word != "WO/" && word != "&" &&
          word != "OR" && word != "AND") {
        break;
      }
      text.erase(last);
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // A serving needs an amount and a unit, so a text worn down to one word is refused and the
  // caller tries another measure.
  if (text.empty() || text[0] == '"' || text.find(' ') == std::string::npos) return "";
  return text;
}

// The measure units as written in the source's shorter form.
static std::vector<HouseholdMeasure> shortUnits(std::vector<HouseholdMeasure> measures) {
  // The order matters, as the search also matches inside words: FLUID OUNCE before FLUID OUNCES
  // would leave "FL OZS", and OUNCES before both would leave "FLUID OZ".
  static const std::array<std::pair<const char*, const char*>, 7> units = {
      {{"FLUID OUNCES", "FL OZ"},
       {"FLUID OUNCE", "FL OZ"},
       {"TABLESPOONS", "TBSP"},
       {"TABLESPOON", "TBSP"},
       {"TEASPOONS", "TSP"},
       {"TEASPOON", "TSP"},
       {"OUNCES", "OZ"}}};
  for (HouseholdMeasure& m : measures) {
    for (const auto& [from, to] : units) {
      size_t at = m.text.find(from);
      if (at != std::string::npos) m.text.replace(at, std::string(from).size(), to);
    }
  }
  return measures;
}

void chooseServing(SetFood& food, ServingKind kind, const std::vector<HouseholdMeasure>& given) {
  const std::vector<HouseholdMeasure> measures = shortUnits(given);
  // The default is set first, so any path below that finds nothing leaves a valid serving behind.
  food.servingSize = "100 G";
  food.grams = 100.0f;
  bool any = false;
  for (const HouseholdMeasure& m : measures) any = any || m.grams > 0.0f;
  // This comes before the switch, so a cheese with no weighed measure stays at 100 G although the
  // ounce rule reads no measure.
  if (!any) return;
  switch (kind) {
    case ServingKind::kBeer:
      if (setFluidOunces(food, 12, measures)) return;
      break;
    case ServingKind::kWine:
      if (setFluidOunces(food, 5, measures)) return;
      break;
    case ServingKind::kSpirits:
      if (setFluidOunces(food, 1.5f, measures)) return;
      break;
    case ServingKind::kDrink:
      if (setMeasure(food, measures, "CUP")) return;
      if (setFluidOunces(food, 8, measures)) {
        // Eight fluid ounces are one cup, so the weight found for "8 FL OZ" is kept and only the
        // text changes.
        food.servingSize = "1 CUP";
        return;
      }
      break;
    case ServingKind::kSpread:
      if (setMeasure(food, measures, "TBSP")) return;
      break;
    case ServingKind::kOunce:
      food.servingSize = "1 OZ";
      food.grams = kGramsPerOunce;
      return;
    case ServingKind::kEgg:
      // LARGE is asked for by itself because setPiece would prefer MEDIUM.
      if (setMeasure(food, measures, "LARGE")) return;
      if (setPiece(food, measures)) return;
      break;
    case ServingKind::kMeat:
      for (const HouseholdMeasure& m : measures) {
        // Comparing the fitted text lets "3 OZ" with a remark in brackets match too.
        if (m.grams > 0.0f && servingText(m.text) == "3 OZ") {
          food.servingSize = "3 OZ";
          food.grams = m.grams;
          return;
        }
      }
      if (setPiece(food, measures)) return;
      break;
    case ServingKind::kOther:
      if (setPiece(food, measures)) return;
      break;
  }
  // Here any amount will do, not only 1, so "2 TBSP" can be taken.
  for (const HouseholdMeasure& m : measures) {
    std::string text = servingText(m.text);
    if (m.grams > 0.0f && !text.empty()) {
      food.servingSize = text;
      food.grams = m.grams;
      return;
    }
  }
}

}  // namespace tov2
