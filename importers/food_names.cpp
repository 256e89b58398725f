#include "importers/food_names.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "formats/abbreviations.h"
#include "formats/categories.h"
#include "formats/foodbase.h"
#include "terminal/text.h"

namespace tov2 {

const std::vector<std::pair<std::string, std::string>>& nameAbbreviations() {
  return wordAbbreviations();
}

const std::vector<std::pair<std::string, std::string>>& namePhrases() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"BABYFOOD", "BABY"},
      {"PREPARED-FROM-RECIPE", "HOMEMADE"},
      {"PREPARED FROM RECIPE", "HOMEMADE"},
      {"WITHOUT ADDED SALT", "NO SALT ADDED"},
      {"LOW SODIUM NO SALT", "NO SALT"},
      {"WITHOUT SALT ADDED", "NO SALT ADDED"},
      {"WITH SALT ADDED", "SALTED"},
      {"WITH ADDED SALT", "SALTED"},
      {"WITHOUT SALT", "NO SALT"},
      {"WITHOUT CAFFEINE", "CAFFEINE FREE"},
      {"PREPARED WITH EQUAL VOLUME WATER", "PREPARED WITH WATER"},
      {"PREPARED WITH EQUAL VOLUME MILK", "PREPARED WITH MILK"},
      {"PREPARED WITH EQUAL VOLUME WHOLE MILK", "PREPARED WITH WHOLE MILK"},
      {"LEAN MEAT /", "LEAN /"},
      {"SEPARABLE LEAN AND FAT", "LEAN AND FAT"},
      {"SEPARABLE LEAN ONLY", "LEAN ONLY"},
      {"SEPARABLE FAT", "FAT ONLY"},
      {"TRIMMED TO", "TRIMMED"},
      {"SOLIDS AND LIQUIDS", "WITH LIQUID"},
      {"SOLIDS WITH BONE AND LIQUID", "WITH BONE AND LIQUID"},
      {"DRAINED SOLIDS", "DRAINED"},
      {"LESS/REDUCED SODIUM", "REDUCED SODIUM"},
      {"SYRUP PACK", "SYRUP"},
      {"ALL FLAVORS EXCEPT", "NOT"},
      {"FLAVORS OTHER THAN", "NOT"},
      {"OTHER THAN", "NOT"},
      {"MADE WITH", "WITH"},
      {"JUICE PACK", "IN JUICE"},
      {"WATER PACK", "IN WATER"},
  };
  return table;
}

bool joiningWord(const std::string& word) {
  static const std::set<std::string> words = {
      "&",    "AND",      "W/",     "WO/",    "WITH", "WITHOUT", "OR",  "OF", "IN",  "TO",
      "FROM", "FOR",      "THE",    "AN",     "ON",   "AT",      "BY",  "AS", "-",   "--",
      "/",    "+",        "&/OR",   "AND/OR", "'N",   "N'",      "NOT", "NO", "NON", "PER",
      "INCL", "INCLUDES", "EXCEPT", "VERY",   "LOW",  "LESS",    "THAN"};
  return words.count(word) > 0;
}

std::string singleBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\t' || c == ',') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

namespace {

std::string abbreviation(const std::string& word) {
  static const std::map<std::string, std::string> table(nameAbbreviations().begin(),
                                                        nameAbbreviations().end());
  auto at = table.find(word);
  return at == table.end() ? word : at->second;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

}  // namespace

std::string abbreviated(const std::string& part) {
  std::string out, word;
  auto flush = [&] {
    out += abbreviation(word);
    word.clear();
  };
  for (char c : part) {
    if (c == ' ' || c == '/') {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

std::string withoutBrackets(const std::string& text) {
  std::string out;
  int depth = 0;
  for (char c : text) {
    if (c == '(')
      ++depth;
    else if (c == ')' && depth > 0)
      --depth;
    else if (depth == 0)
      out += c;
  }
  return singleBlanks(out);
}

namespace {

// A word in capitals: no small letter (but a maker's "Mc"), a capital
// letter, two characters at least ("KELLOGG'S", "V8", "McDONALD'S").
bool capitalWord(const std::string& word) {
  std::string w = word.rfind("Mc", 0) == 0 ? word.substr(2) : word;
  if (w.size() > 2 && w.substr(w.size() - 2) == "'s") w.resize(w.size() - 2);  // KELLOGG's
  bool capital = false;
  for (char c : w) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    capital = capital || std::isupper(static_cast<unsigned char>(c));
  }
  return capital && word.size() >= 2;
}

bool notBrand(const std::string& word) {
  static const std::set<std::string> words = {"BBQ", "DHA", "ARA", "NFS", "UHT", "USA", "II"};
  return words.count(word) > 0;
}

}  // namespace

std::vector<std::string> capitalRuns(const std::string& description) {
  std::vector<std::string> runs;
  bool inRun = false;
  std::string previous;
  size_t start = 0;
  while (start < description.size()) {
    size_t end = description.find_first_of(" ,;()", start);
    if (end == std::string::npos) end = description.size();
    std::string word = description.substr(start, end - start);
    // A run goes on over a capital letter alone ("SPECIAL K").
    bool letter = inRun && word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0]));
    bool capitals =
        (capitalWord(word) || letter) && !notBrand(word) && (inRun || previous != "including");
    if (!word.empty()) previous = word;
    if (capitals) {
      if (!inRun) runs.emplace_back();
      runs.back() += (inRun ? " " : "") + word;
    }
    // A run goes on over blanks only, not over a comma or a bracket.
    inRun = capitals && (end == description.size() || description[end] == ' ');
    start = end + 1;
  }
  return runs;
}

namespace {

// How long a part of a name is kept when the name must be shorter: the food
// itself always; then its kind or product name, a claim ("LOW CALORIE"),
// how it is made, the other parts, details, a maker's product line and the
// maker; generic parts go first.
enum Rank { kFood, kNamed, kClaim, kState, kPlain, kDetail, kLine, kMaker, kGeneric };

// A part that says how the food is kept or made ("RAW", "COOKED WITH
// WATER", "DRY", "CANNED"): what tells most foods from their neighbours.
bool statePart(const std::string& part) {
  static const std::set<std::string> words = {"RAW",           "COOKED",      "DRY",
                                              "DRIED",         "CANNED",      "FROZEN",
                                              "PREPARED",      "UNPREPARED",  "DEHYDRATED",
                                              "BOILED",        "ROASTED",     "BROILED",
                                              "BAKED",         "FRIED",       "STEWED",
                                              "BRAISED",       "GRILLED",     "SIMMERED",
                                              "STEAMED",       "MICROWAVED",  "HOMEMADE",
                                              "CONDENSED",     "UNDILUTED",   "DILUTED",
                                              "RECONSTITUTED", "POWDER",      "PAN-FRIED",
                                              "PAN-BROILED",   "ROTISSERIE",  "HEATED",
                                              "UNHEATED",      "BLANCHED",    "UNCOOKED",
                                              "TOASTED",       "SMOKED",      "DRY HEAT",
                                              "MOIST HEAT",    "SPROUTED",    "DRAINED",
                                              "PAN-BROWNED",   "CONCENTRATE", "FROZEN CONCENTRATE"};
  std::string first = part.substr(0, part.find(' '));
  return words.count(part) || words.count(first);
}

struct Word {
  std::string full, shortForm;
  bool bracketed = false;
};

struct Unit {
  std::vector<Word> words;
  int rank = kPlain;
  bool kept = false;         // tells the food from a namesake: left out last
  bool product = false;      // a part of its own naming a product ("POP-TARTS")
  size_t named = 0;          // words of a product name it begins with ("SNICKERS")
  bool shortenable = false;  // a kind kept as the food that may lose its end
  std::string text() const {
    std::string out;
    for (const Word& w : words) out += (out.empty() ? "" : " ") + w.full;
    return out;
  }
};

// The parts of a description: split at commas and semicolons outside
// brackets, blanks trimmed, quotes dropped (but the inch mark of 1/8").
std::vector<std::string> partsOf(const std::string& description) {
  std::vector<std::string> parts{""};
  int depth = 0;
  for (size_t k = 0; k < description.size(); ++k) {
    char c = description[k];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == '"' && !(k > 0 && std::isdigit(static_cast<unsigned char>(description[k - 1])))) {
      continue;
    }
    // "ham -- water added": a dash between blanks parts as a comma does.
    bool dash =
        c == '-' && description.compare(k, 3, "-- ") == 0 && k > 0 && description[k - 1] == ' ';
    if (dash) ++k;
    if (depth == 0 && (c == ',' || c == ';' || dash)) {
      parts.push_back("");
    } else {
      parts.back() += c;
    }
  }
  std::vector<std::string> out;
  for (const std::string& p : parts) {
    std::string t = trimmed(singleBlanks(p));
    if (!t.empty()) out.push_back(t);
  }
  return out;
}

// Whole-word replacement of the phrases of a name.
std::string withPhrases(std::string text) {
  for (const auto& [phrase, form] : namePhrases()) {
    size_t at = 0;
    while ((at = text.find(phrase, at)) != std::string::npos) {
      size_t end = at + phrase.size();
      bool whole = (at == 0 || text[at - 1] == ' ' || text[at - 1] == '(') &&
                   (end == text.size() || text[end] == ' ' || text[end] == ')');
      if (whole) {
        text.replace(at, phrase.size(), form);
        at += form.size();
      } else {
        at = end;
      }
    }
  }
  // "WITHOUT SKIN": the negation stays short and with its word.
  if (text.rfind("WITHOUT ", 0) == 0) text = "NO " + text.substr(8);
  return text;
}

Unit unitOf(const std::string& part, int rank) {
  Unit u;
  u.rank = rank;
  std::string text = withPhrases(upperCase(part));
  int depth = 0;
  std::string word;
  auto flush = [&](bool bracketed) {
    if (!word.empty()) u.words.push_back({word, abbreviated(word), bracketed});
    word.clear();
  };
  for (char c : text) {
    if (c == '(' || c == ')' || c == ' ' || c == ',') {
      flush(depth > 0);
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
    } else {
      word += c;
    }
  }
  flush(depth > 0);
  return u;
}

bool generic(const std::string& part) {
  static const std::set<std::string> words = {
      "ALL",           "BROILERS OR FRYERS", "BROILER OR FRYERS",        "ALL TYPES",
      "ALL VARIETIES", "ALL AREAS",          "ALL COMMERCIAL VARIETIES", "MIXED SPECIES",
      "ALL FLAVORS",   "SINGLE BRAND",       "ASSORTED FLAVORS"};
  return words.count(part) || part.rfind("INCLUDES ", 0) == 0 || part.rfind("(INCLUDES", 0) == 0 ||
         part.rfind("VARIETY OF BRANDS", 0) == 0 || part.rfind("ASSORTED BRANDS", 0) == 0;
}

// Parts that seldom tell a food from its neighbours: they make way first.
bool detail(const std::string& part) {
  for (const char* start : {"SEPARABLE ",
                            "TRIMMED ",
                            "ALL GRADES",
                            "COMPOSITE OF ",
                            "IMPORTED",
                            "DOMESTIC",
                            "VARIETY MEATS AND BY-PRODUCTS",
                            "SOLIDS AND LIQUIDS",
                            "YEAR ROUND AVERAGE",
                            "COMMERCIAL",
                            "FROM WHOLE BIRD",
                            "NOT RECONSTITUTED",
                            "MATURE SEEDS",
                            "READY-TO-SERVE",
                            "READY-TO-DRINK",
                            "RETAIL PARTS",
                            "ENHANCED",
                            "NON-ENHANCED",
                            "LIP-ON",
                            "FRESH"}) {
    if (part.rfind(start, 0) == 0) return true;
  }
  return false;
}

// A group word of the tables that begins a description: the parts it
// takes, the category file that already says it, and how the name says it
// elsewhere ("" for nothing).
struct GroupWord {
  std::vector<std::string> parts;
  std::string file;
  std::string kept;
};

const std::vector<GroupWord>& groupWords() {
  static const std::vector<GroupWord> table = {
      {{"ALCOHOLIC BEVERAGE", "DISTILLED"}, "BEVERAGE", "DISTILLED"},
      {{"ALCOHOLIC BEVERAGE"}, "BEVERAGE", "ALCOHOLIC"},
      {{"BEVERAGES", "ALCOHOLIC"}, "BEVERAGE", "ALCOHOLIC"},
      {{"BEVERAGES"}, "BEVERAGE", "BEVERAGES"},
      {{"CARBONATED BEVERAGE"}, "BEVERAGE", "CARBONATED"},
      {{"FAST FOODS"}, "FASTFOOD", "FAST FOODS"},
      {{"SNACKS"}, "SPARE5", "SNACKS"},
      {{"CEREALS READY-TO-EAT"}, "CEREALS", "CEREALS"},
      {{"CEREALS"}, "CEREALS", "CEREALS"},
      {{"SPICES"}, "SPICE", "SPICES"},
      {{"NUTS"}, "SPARE4", "NUTS"},
      {{"SEEDS"}, "SPARE4", "SEEDS"},
      {{"FISH"}, "FISH", "FISH"},
      {{"MOLLUSKS"}, "FISH", ""},
      {{"CRUSTACEANS"}, "FISH", ""},
      {{"GAME MEAT"}, "SPARE3", "GAME MEAT"},
  };
  return table;
}

std::string categoryFile(int category) {
  static const CategoryTable table = categoryTable();
  return category >= 1 && category <= kCategories ? table[category - 1].file : "";
}

// A claim of the part as a whole: a degree or negation first ("LOW
// CALORIE", "NO SUGAR ADDED") or FREE last ("CAFFEINE FREE"),
// with what it is of, or its opposite ("WITH ADDED SUGAR"), which tells
// the food from the one that claims it.
bool claim(const std::vector<Word>& words) {
  static const std::set<std::string> degrees = {"LOW", "REDUCED", "LESS",  "NO",
                                                "NON", "WITHOUT", "LOWER", "LESS/REDUCED"};
  static const std::set<std::string> nutrients = {
      "CALORIE",  "CALORIES", "FAT",         "SODIUM",       "SUGAR", "SUGARS",
      "CAFFEINE", "LACTOSE",  "CHOLESTEROL", "CARBOHYDRATE", "IRON"};
  if (words.size() < 2 || words.size() > 3) return false;
  bool degree = degrees.count(words[0].full) || words.back().full == "FREE" ||
                words[0].full == "CONTAINS" || words[0].full == "HIGH" ||
                (words[0].full == "WITH" && words[1].full == "ADDED");
  bool nutrient = std::any_of(words.begin(), words.end(),
                              [](const Word& w) { return nutrients.count(w.full) > 0; });
  return degree && nutrient;
}

// The parts of a food's name in name order.
std::vector<Unit> unitsOf(const std::string& description, int category) {
  std::vector<std::string> parts = partsOf(description);
  std::vector<Unit> after;  // what says the food's kind, after the food
  size_t next = 0;
  std::string prefix;  // said before the food ("BABY")
  auto upper = [&](size_t k) { return k < parts.size() ? upperCase(parts[k]) : ""; };
  if (upper(0) == "BABYFOOD") {
    // A baby food is read as one: BABY CEREAL, BABY JUICE.
    prefix = withPhrases("BABYFOOD");
    next = 1;
  } else if (upper(0) == "RESTAURANT") {
    next = 1;
    if (parts.size() > 2) after.push_back(unitOf(parts[next++], kPlain));  // the cuisine
    after.push_back(unitOf("RESTAURANT", kDetail));
  } else {
    for (const GroupWord& g : groupWords()) {
      bool match = g.parts.size() < parts.size();
      for (size_t k = 0; match && k < g.parts.size(); ++k) match = upper(k) == g.parts[k];
      if (!match) continue;
      next = g.parts.size();
      if (categoryFile(category) != g.file && !g.kept.empty()) {
        after.push_back(unitOf(g.kept, kPlain));
      }
      break;
    }
  }

  // The maker: the first part that begins in capitals; a part holding
  // capitals after it names a product.
  std::vector<Unit> rest, maker;
  std::string makerName;
  bool brandLed = false;
  for (size_t k = next; k < parts.size(); ++k) {
    const std::string& p = parts[k];
    std::vector<std::string> runs = capitalRuns(p);
    bool led = !runs.empty() && p.rfind(runs[0], 0) == 0;
    // A part in capitals that ends the description after the food names
    // the product ("Candies, TWIZZLERS NIBS CHERRY BITS").
    bool last = k + 1 == parts.size() && k > next && !runs.empty() && runs[0].size() == p.size();
    // A company's name leading the description ("Vitasoy USA, ...").
    std::vector<std::string> partWords = wordsOf(p);
    bool company = k == next && k + 1 < parts.size() && partWords.size() == 2 &&
                   (partWords[1] == "USA" || partWords[1] == "Inc." || partWords[1] == "Co.");
    if (company && makerName.empty()) {
      makerName = upperCase(p);
      brandLed = true;
      maker.push_back(unitOf(p, kMaker));
      continue;
    }
    if (led && makerName.empty() && !last) {
      // The maker, and the product a run of capitals names after it
      // ("KELLOGG'S FROSTED MINI-WHEATS", "POST GREAT GRAINS"); a run of two
      // words is a maker's name ("GENERAL MILLS", "OSCAR MAYER").
      std::vector<std::string> words = wordsOf(runs[0]);
      const std::string first = upperCase(words[0]);
      bool possessive = first.size() > 2 && first.substr(first.size() - 2) == "'S";
      // A run that is a part of its own and no possessive is the maker's
      // name whole ("MARS SNACKFOOD US").
      bool whole = runs[0].size() == p.size();
      // A cereal's whole part of three words or more is a maker and its line
      // ("KASHI HEART TO HEART"): the maker's name alone still fits; one with
      // a joining word is the cereal's own name ("CREAM OF RICE").
      const bool cereals = categoryFile(category) == "CEREALS";
      if (cereals && whole && words.size() >= 3 &&
          std::any_of(words.begin() + 1, words.end(),
                      [](const std::string& w) { return joiningWord(upperCase(w)); }) &&
          joiningWord(upperCase(words[1]))) {
        Unit product = unitOf(p, kNamed);
        product.product = true;
        rest.push_back(product);
        brandLed = true;
        continue;
      }
      const bool lineOfMaker =
          cereals && whole && words.size() >= 3 && !possessive && k + 1 < parts.size();
      size_t makerWords =
          (possessive && words.size() > 1) || (!whole && words.size() >= 3) || lineOfMaker
              ? 1
              : words.size();
      std::string makerText =
          joined(std::vector<std::string>(words.begin(), words.begin() + makerWords));
      makerName = upperCase(makerText);
      brandLed = brandLed || k == next;
      maker.push_back(unitOf(makerText, kMaker));
      if (lineOfMaker) {
        maker.push_back(unitOf(
            joined(std::vector<std::string>(words.begin() + makerWords, words.end())), kLine));
      } else if (makerWords < words.size()) {
        rest.push_back(unitOf(
            joined(std::vector<std::string>(words.begin() + makerWords, words.end())), kNamed));
      }
      std::string line = trimmed(p.substr(runs[0].size()));
      if (!line.empty()) {
        // A maker and its food in one part ("SILK Raspberry soy yogurt"), or
        // its product line ("CAMPBELL'S Red and White, ...").
        // A line of four words or more, or with an amount, names the food
        // ("PILLSBURY Golden Layer Buttermilk Biscuits", "LITTLE CAESARS 14"
        // Original Round ... Pizza").
        // So does a line after which the description says only how the food
        // is kept or made ("WORTHINGTON Chili, canned, unprepared").
        bool onlyStates = std::all_of(parts.begin() + static_cast<long>(k) + 1, parts.end(),
                                      [](const std::string& later) {
                                        std::string u = upperCase(later);
                                        return statePart(withPhrases(u)) || detail(u) || generic(u);
                                      });
        bool alone = onlyStates && std::none_of(rest.begin(), rest.end(),
                                                [](const Unit& u) { return u.rank == kPlain; });
        bool food = wordsOf(line).size() >= 4 || std::any_of(line.begin(), line.end(), [](char c) {
                      return std::isdigit(static_cast<unsigned char>(c));
                    });
        (alone || food ? rest : maker).push_back(unitOf(line, alone || food ? kPlain : kLine));
      }
      continue;
    }
    std::string u = upperCase(p);
    // A part all in capitals names a product ("CHEERIOS"); capitals among
    // other words are part of a food's own name ("Whole Grain TOTAL").
    bool product = !runs.empty() && runs[0].size() + 2 >= p.size();
    // The description's first part is the food, whatever its words.
    int rank = k == next && !product       ? kPlain
               : product                   ? kNamed
               : generic(u)                ? kGeneric
               : detail(u)                 ? kDetail
               : statePart(withPhrases(u)) ? kState
                                           : kPlain;
    Unit unit = unitOf(p, rank);
    unit.product = product;
    if (led) unit.named = wordsOf(runs[0]).size();
    // ALL (GIN, RUM, VODKA, WHISKEY) 80 PROOF: the generic word goes.
    if (unit.words.size() > 1 && unit.words[0].full == "ALL" && unit.words[1].bracketed) {
      unit.words.erase(unit.words.begin());
    }
    rest.push_back(unit);
  }
  // "COOKED, ROASTED" says cooked in ROASTED.
  static const std::set<std::string> methods = {
      "ROASTED",     "BROILED", "BRAISED",  "GRILLED",    "FRIED",       "PAN-FRIED",
      "PAN-BROILED", "STEWED",  "SIMMERED", "BAKED",      "BOILED",      "MICROWAVED",
      "STEAMED",     "POACHED", "DRY HEAT", "MOIST HEAT", "PAN-BROWNED", "ROTISSERIE",
      "BLANCHED",    "SMOKED",  "HEATED"};
  for (size_t k = 0; k + 1 < rest.size(); ++k) {
    if (rest[k].text() == "COOKED" && methods.count(rest[k + 1].text())) rest[k].rank = kGeneric;
  }
  // A product that holds the maker's name says it already.
  for (const Unit& u : rest) {
    std::string t = u.text();
    std::string bare = makerName.size() > 2 && makerName.substr(makerName.size() - 2) == "'S"
                           ? makerName.substr(0, makerName.size() - 2)
                           : makerName;
    if (!bare.empty() && t.rfind(bare, 0) == 0 && u.rank <= kPlain) maker.clear();
  }
  // The food itself: the first plain part and the next, which says its
  // kind ("CHEESE CHEDDAR", "BEEF SHORT LOIN"); after a maker, the first
  // plain part, its product names kept before it where they fit.
  int plainFound = 0;
  const int plainWanted = brandLed ? 1 : 2;
  for (Unit& u : rest) {
    if (u.rank == kGeneric || u.rank == kDetail || u.rank == kNamed) continue;
    if (u.rank == kPlain && plainFound < plainWanted) {
      // The part after the food that says its kind is kept long, but not
      // before how the food is made.
      u.rank = plainFound == 0 ? kFood : kNamed;
      ++plainFound;
      // After a maker, a product line that leads the food's part goes with
      // the maker ("CAMPBELL'S SELECT Soup, HEALTHY REQUEST Mexican Style
      // Chicken Tortilla" reads MEXICAN STYLE CHICKEN TORTILLA).
      if (brandLed && u.rank == kFood && u.named > 0 && u.words.size() >= u.named + 2 &&
          !joiningWord(u.words[u.named].full)) {
        Unit line = u;
        line.rank = kLine;
        line.words.resize(u.named);
        u.words.erase(u.words.begin(), u.words.begin() + static_cast<long>(u.named));
        u.named = 0;
        maker.push_back(line);
      }
    } else if (plainFound > 0) {
      break;
    }
    if (plainFound == plainWanted) break;
  }
  // A cut of meat ("T-BONE STEAK"), a ground meat's lean share ("90% LEAN
  // / 10% FAT") and what a one-word kind like CURED qualifies ("HAM") are
  // kinds too.
  for (size_t k = 0; k < rest.size(); ++k) {
    Unit& u = rest[k];
    if (u.rank != kPlain || u.words.empty()) continue;
    const std::string& end = u.words.back().full;
    bool cut = end == "STEAK" || end == "ROAST" || end == "STEAKS" || end == "ROASTS" ||
               end == "CHOPS" || end == "RIBS";
    bool lean = std::isdigit(static_cast<unsigned char>(u.words[0].full[0])) &&
                u.words[0].full.back() == '%' && u.words.size() > 1 && u.words[1].full == "LEAN";
    bool qualified = k > 0 && rest[k - 1].rank == kNamed && rest[k - 1].words.size() == 1 &&
                     rest[k - 1].words[0].full.size() > 4 &&
                     rest[k - 1].words[0].full.substr(rest[k - 1].words[0].full.size() - 2) == "ED";
    if (cut || lean || qualified) u.rank = kNamed;
  }
  // A claim of what the food has less or none of ("LOW CALORIE", "REDUCED
  // FAT", "NO SUGAR ADDED", "CAFFEINE FREE") is what a dietitian reads the
  // name for: it stays longer than how the food is made.
  for (Unit& u : rest) {
    if (u.rank == kPlain && claim(u.words)) u.rank = kClaim;
  }
  // No plain part, or a cereal, which is known by its product name: the
  // product names are the food; so is a product named in a part of its own
  // after its maker ("KELLOGG'S, POP-TARTS, ...").
  bool cereal = brandLed && categoryFile(category) == "CEREALS";
  for (Unit& u : rest) {
    if (u.rank == kNamed && (plainFound == 0 || cereal || (brandLed && u.product))) {
      u.rank = kFood;
    }
  }
  if (std::none_of(rest.begin(), rest.end(), [](const Unit& u) { return u.rank == kFood; })) {
    // Nothing but a maker and details: the first part that says something
    // stands for the food, else the maker's line ("KELLOGG'S Pops MiXit
    // cereal, all flavors").
    auto said =
        std::find_if(rest.begin(), rest.end(), [](const Unit& u) { return u.rank != kGeneric; });
    auto line =
        std::find_if(maker.begin(), maker.end(), [](const Unit& u) { return u.rank == kLine; });
    if (said != rest.end()) {
      said->rank = kFood;
    } else if (line != maker.end()) {
      Unit food = *line;
      food.rank = kFood;
      maker.erase(line);
      rest.insert(rest.begin(), food);
    } else if (!rest.empty()) {
      rest[0].rank = kFood;
    }
  }
  // A food part that ends in a word an earlier one says drops it ("SALAD
  // DRESSING, ITALIAN DRESSING" reads SALAD DRESSING ITALIAN).
  // So does a maker's line ("KASHI TLC Bar", "CAMPBELL'S CHUNKY Soups"),
  // a word and its plural being the same word.
  std::set<std::string> said;
  auto saidBefore = [&](const std::string& w) {
    return said.count(w) || said.count(w + "S") ||
           (w.size() > 1 && w.back() == 'S' && said.count(w.substr(0, w.size() - 1)));
  };
  for (Unit& u : rest) {
    if (u.rank != kFood && u.rank != kNamed) continue;
    // The last word outside brackets ("SEED GUMS (INCLUDES ...)").
    size_t last = u.words.size();
    while (last > 0 && u.words[last - 1].bracketed) --last;
    if (last > 1 && saidBefore(u.words[last - 1].full) && !joiningWord(u.words[last - 2].full)) {
      u.words.erase(u.words.begin() + static_cast<long>(last - 1));
    }
    for (const Word& w : u.words) said.insert(w.full);
  }
  for (Unit& u : maker) {
    if (u.rank != kLine) continue;
    std::vector<Word> words;
    for (const Word& w : u.words) {
      if (!saidBefore(w.full)) words.push_back(w);
    }
    if (!words.empty() && !joiningWord(words.back().full) && !joiningWord(words.front().full)) {
      u.words = words;
    } else if (words.empty()) {
      u.rank = kGeneric;  // says nothing the food does not
    }
  }
  // The food first; after a maker, in the description's order, so that a
  // product name comes before what it is ("FROSTED MINI-WHEATS BIG BITE").
  std::vector<Unit> out;
  for (Unit& u : rest) {
    if (u.rank == kFood || (brandLed && u.rank == kNamed)) out.push_back(u);
  }
  if (!prefix.empty() && !out.empty()) {
    out[0].words.insert(out[0].words.begin(), {prefix, prefix, false});
  } else if (!prefix.empty()) {
    out.push_back(unitOf(prefix, kFood));
  }
  out.insert(out.end(), after.begin(), after.end());
  for (Unit& u : rest) {
    if (u.rank != kFood && !(brandLed && u.rank == kNamed)) out.push_back(u);
  }
  out.insert(out.end(), maker.begin(), maker.end());
  return out;
}

// The name of the units as they stand: `shown` says which units, `brief`
// which of their words take the short form; bracketed words left out
// where `bare`.
struct Form {
  std::vector<bool> shown;
  std::vector<std::vector<bool>> brief;
  bool bare = false;
};

std::string render(const std::vector<Unit>& units, const Form& form) {
  std::vector<std::string> words;
  for (size_t u = 0; u < units.size(); ++u) {
    if (!form.shown[u]) continue;
    const std::vector<Word>& ws = units[u].words;
    // A food part that begins in brackets keeps them: they say the food.
    bool keepBrackets = units[u].rank == kFood && !ws.empty() && ws[0].bracketed;
    for (size_t w = 0; w < ws.size(); ++w) {
      if (form.bare && ws[w].bracketed && !keepBrackets) continue;
      words.push_back(form.brief[u][w] ? ws[w].shortForm : ws[w].full);
    }
  }
  return joined(words);
}

bool fits(const std::string& name) { return name.size() <= kFoodNameWidth; }

// The words cut after the last whole word within the width, no joining word
// left at the end.
std::string cutWords(const std::string& text, size_t width) {
  std::vector<std::string> words = wordsOf(text);
  std::vector<std::string> kept;
  for (const std::string& w : words) {
    if (joined(kept).size() + (kept.empty() ? 0 : 1) + w.size() > width) break;
    kept.push_back(w);
  }
  if (kept.empty()) return "";  // not even the first word fits
  // No joining word at the end, nor a number or amount it joins ("W/ 3").
  auto amount = [](const std::string& w) {
    return std::isdigit(static_cast<unsigned char>(w[0])) != 0;
  };
  // Nor "W/ ADDED" without what is added.
  auto dangling = [&](const std::string& w) { return amount(w) || w == "ADDED"; };
  while (kept.size() > 1 &&
         (joiningWord(kept.back()) ||
          (kept.size() > 2 && dangling(kept.back()) && joiningWord(kept[kept.size() - 2])))) {
    kept.pop_back();
  }
  return joined(kept);
}

// A list of foods ("SPAGHETTI AND TOMATO AND MEAT"), which its first item
// stands for when room is short.
bool listOf(const std::vector<Word>& words) {
  // ... or a food with something ("PLUMS WITH TAPIOCA").
  return words.size() >= 3 && (words[1].full == "AND" || words[1].full == "&" ||
                               words[1].full == "OR" || words[1].full == "WITH");
}

// A part that may lose its last words: not one that excepts or negates
// ("ALL FLAVORS EXCEPT CHOCOLATE"), nor a claim ("WITH ADDED SUGAR").
bool shortenable(const std::vector<Word>& words) {
  if (claim(words)) return false;
  for (const Word& w : words) {
    if (w.full == "EXCEPT" || w.full == "NOT" || w.full == "NO" || w.full == "WITHOUT" ||
        w.full == "OTHER") {
      return false;
    }
  }
  return true;
}

// A word of a part that a negation or degree goes with ("LOW CALORIE",
// "NO SKIN", "CAFFEINE FREE"): taken out of its part alone it says the
// opposite or something else.
bool degreeWord(const std::string& word) {
  static const std::set<std::string> degrees = {"NO",      "NOT",   "NON",    "LOW",     "LESS",
                                                "VERY",    "HIGH",  "EXCEPT", "WITHOUT", "WO/",
                                                "REDUCED", "EXTRA", "LIGHTLY"};
  return degrees.count(word) > 0;
}

bool qualifiedWord(const std::vector<Word>& words, size_t w) {
  const bool last = w + 1 == words.size();
  const std::string next = last ? "" : words[w + 1].full;
  return next == "FREE" || next == "THAN" || words[w].full == "FREE" ||
         (!last && degreeWord(words[w].full)) || (w > 0 && degreeWord(words[w - 1].full));
}

std::string fitted(const std::vector<Unit>& units) {
  Form form;
  // Generic parts ("ALL", "INCLUDES ...") say nothing of the food.
  for (const Unit& u : units) form.shown.push_back(u.rank != kGeneric);
  for (const Unit& u : units) form.brief.emplace_back(u.words.size(), false);
  if (fits(render(units, form))) return render(units, form);
  for (size_t u = 0; u < units.size(); ++u) {
    if (units[u].rank == kGeneric && !units[u].kept) form.shown[u] = false;
  }
  form.bare = true;
  if (fits(render(units, form))) return render(units, form);
  // Every word abbreviated but the name's first; written out again below
  // wherever the name fits.
  for (size_t u = 0; u < units.size(); ++u) {
    for (size_t w = 0; w < units[u].words.size(); ++w) form.brief[u][w] = u > 0 || w > 0;
  }
  // Parts left out, the least telling first: by rank, parts that tell the
  // food from a namesake last, later parts before earlier ones.
  std::vector<size_t> order;
  for (size_t u = 0; u < units.size(); ++u) {
    if (units[u].rank != kFood && form.shown[u]) order.push_back(u);
  }
  // Of plain parts, the first after the food (its kind: "DARK MEAT",
  // "GROUND") and the last (how it is kept or cooked: "RAW", "ROASTED")
  // tell most; the others go from the end.
  size_t firstPlain = units.size(), lastPlain = units.size();
  for (size_t u = 0; u < units.size(); ++u) {
    if (units[u].rank != kPlain) continue;
    if (firstPlain == units.size()) firstPlain = u;
    lastPlain = u;
  }
  auto edge = [&](size_t u) { return u == firstPlain || u == lastPlain; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (units[a].kept != units[b].kept) return !units[a].kept;
    if (units[a].rank != units[b].rank) return units[a].rank > units[b].rank;
    if (edge(a) != edge(b)) return !edge(a);
    return a > b;
  });
  std::vector<size_t> left;
  std::vector<Unit> shortened = units;
  for (size_t u : order) {
    if (fits(render(shortened, form))) break;
    if (units[u].rank <= kState && !units[u].kept) {
      // Before how a food is made goes, a long kind keeps its first half
      // ("OATS REG & QUICK CKD W/ H2O").
      for (size_t n = 0; n < units.size(); ++n) {
        std::vector<Word>& ws = shortened[n].words;
        if ((units[n].rank != kNamed && !units[n].shortenable) || !form.shown[n] || ws.size() < 3) {
          continue;
        }
        if (!shortenable(units[n].words)) continue;
        size_t keep = (ws.size() + 1) / 2;
        while (keep > 1 && joiningWord(ws[keep - 1].shortForm)) --keep;
        // One word says enough of a list ("APPLESAUCE AND CHERRIES") only.
        if (keep >= 2 || listOf(units[n].words)) ws.resize(keep);
      }
      if (fits(render(shortened, form))) break;
    }
    form.shown[u] = false;
    left.push_back(u);
  }
  // A food's kind or product name left out keeps its first words where
  // they fit and say enough (half its words at least).
  std::vector<Unit> tried = shortened;
  for (size_t u : left) {
    const std::vector<Word>& whole = units[u].words;
    // Another part keeps what comes before its "WITH" ("SANDWICH-TYPE" of
    // "SANDWICH-TYPE WITH CHEESE FILLING").
    const bool kind = units[u].rank == kNamed;
    size_t head = 0;
    for (size_t w = 1; w < whole.size() && head == 0; ++w) {
      if (whole[w].full == "WITH") head = w;
    }
    // Not where that is a verb alone ("PREPARED", "MADE").
    static const std::set<std::string> verbs = {"PREPARED", "MADE",   "COOKED", "SWEETENED",
                                                "PACKED",   "SERVED", "FILLED", "FORTIFIED"};
    const bool part = (units[u].rank == kPlain || units[u].rank == kState) && head > 0 &&
                      !(head == 1 && verbs.count(whole[0].full));
    if ((!kind && !part) || !shortenable(whole)) continue;
    // A list says enough with its first item ("SPAGHETTI" of "SPAGHETTI AND
    // TOMATO AND MEAT"), another kind with half its words, two at least.
    const size_t fewest = !kind                ? head
                          : units[u].named > 0 ? units[u].named
                          : listOf(whole)      ? 1
                                               : std::max<size_t>(2, (whole.size() + 1) / 2);
    for (size_t n = whole.size(); n-- > 1 && n >= fewest;) {
      tried[u].words.assign(whole.begin(), whole.begin() + static_cast<long>(n));
      // Not ending in a joining word, nor in an amount ("AGED 2" reads as
      // a second food).
      const std::string& last = tried[u].words.back().shortForm;
      if (joiningWord(last) || (part && std::isdigit(static_cast<unsigned char>(last[0]))))
        continue;
      form.shown[u] = true;
      if (fits(render(tried, form))) break;
      form.shown[u] = false;
    }
    if (!form.shown[u]) tried[u].words = whole;
  }
  // Parts left out that fit again, the most telling first.
  for (auto u = left.rbegin(); u != left.rend(); ++u) {
    if (form.shown[*u]) continue;
    form.shown[*u] = true;
    if (!fits(render(tried, form))) form.shown[*u] = false;
  }
  for (size_t u = 0; u < tried.size(); ++u) {
    for (size_t w = 0; w < tried[u].words.size(); ++w) {
      if (!form.brief[u][w]) continue;
      form.brief[u][w] = false;
      if (!fits(render(tried, form))) form.brief[u][w] = true;
    }
  }
  std::string name = render(tried, form);
  // A food named by the list in its brackets ("(GIN, RUM, VODKA, WHISKEY)
  // 100 PROOF") names fewer of them, two at least, before what follows
  // the list is cut.
  for (Unit& u : tried) {
    if (fits(name) || u.rank != kFood || u.words.empty() || !u.words[0].bracketed) continue;
    size_t listed = 0;
    while (listed < u.words.size() && u.words[listed].bracketed) ++listed;
    while (listed > 2 && !fits(name) && listed < u.words.size()) {
      u.words.erase(u.words.begin() + static_cast<long>(--listed));
      std::vector<bool>& brief = form.brief[static_cast<size_t>(&u - tried.data())];
      brief.erase(brief.begin() + static_cast<long>(listed));
      name = render(tried, form);
    }
  }
  if (fits(name)) return name;
  std::string cut = cutWords(name, kFoodNameWidth);
  return cut.empty() ? name.substr(0, kFoodNameWidth) : cut;
}

}  // namespace

std::string foodName(const std::string& description, int category) {
  return fitted(unitsOf(description, category));
}

void nameFoods(std::vector<NamedFood>& foods) {
  std::vector<std::vector<Unit>> units(foods.size());
  for (size_t k = 0; k < foods.size(); ++k) {
    units[k] = unitsOf(foods[k].description, foods[k].category);
    foods[k].name = fitted(units[k]);
  }
  // Foods with the fewest parts (the plainest descriptions) take their name
  // first; a food whose name is taken in its category keeps one part of its
  // description more, else two, that the name lacks (the part that tells
  // most first), so long as the name then fits without a cut. Only a food
  // that no such part tells apart (the same description twice) gets a
  // number.
  std::vector<size_t> order(foods.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return units[a].size() < units[b].size(); });
  // A food that shares its first name with one whose description lacks
  // some of its parts tells itself apart too (aged 2 years as well as aged 3
  // years), where the other has all of its parts, it keeps the plain name.
  std::map<std::pair<int, std::string>, std::vector<size_t>> byName;
  for (size_t k = 0; k < foods.size(); ++k) {
    if (foods[k].category != 0) byName[{foods[k].category, foods[k].name}].push_back(k);
  }
  auto texts = [&](size_t k) {
    std::set<std::string> out;
    for (const Unit& u : units[k]) out.insert(u.text());
    return out;
  };
  std::vector<bool> mustTell(foods.size(), false);
  for (const auto& [key, group] : byName) {
    for (size_t k : group) {
      std::set<std::string> mine = texts(k);
      for (size_t o : group) {
        std::set<std::string> theirs = texts(o);
        if (o != k && !std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end())) {
          mustTell[k] = true;
        }
      }
    }
  }
  std::map<int, std::set<std::string>> taken;
  for (size_t k : order) {
    NamedFood& f = foods[k];
    if (f.category == 0) continue;
    std::set<std::string>& names = taken[f.category];
    std::vector<size_t> extra;  // parts the name may keep, the most telling first
    for (size_t u = units[k].size(); u-- > 0;) {
      if (units[k][u].rank != kFood && units[k][u].rank != kGeneric) extra.push_back(u);
    }
    // Parts that the foods of the same first name lack tell it apart best.
    std::set<std::string> shared;
    for (size_t o : byName[{f.category, f.name}]) {
      if (o == k) continue;
      std::set<std::string> theirs = texts(o);
      shared.insert(theirs.begin(), theirs.end());
    }
    std::stable_sort(extra.begin(), extra.end(), [&](size_t a, size_t b) {
      bool tellsA = !shared.count(units[k][a].text()), tellsB = !shared.count(units[k][b].text());
      if (tellsA != tellsB) return tellsA;
      return units[k][a].rank < units[k][b].rank;
    });
    const std::string first = f.name;
    // The parts `keep` kept whole with the food (and its kind or product
    // name whole where `withKind`).
    auto tryKeeping = [&](std::vector<size_t> keep, bool withKind) {
      std::vector<Unit> tried = units[k];
      // The kind stays, shortened where how the food is made would go
      // ("OATS REG CKD W/ H2O NO SALT").
      for (Unit& u : tried) {
        if (u.rank == kNamed && withKind) u.rank = kFood, u.shortenable = true;
      }
      for (size_t u : keep) tried[u].rank = kFood;
      std::string name = fitted(tried);
      // Only a name that holds every part kept, uncut, tells the food apart.
      std::vector<Unit> kept;
      for (const Unit& u : tried) {
        if (u.rank == kFood) kept.push_back(u);
      }
      Form whole;
      whole.shown.assign(kept.size(), true);
      for (const Unit& u : kept) whole.brief.emplace_back(u.words.size(), true);
      whole.bare = true;
      if (!fits(render(kept, whole)) || names.count(name)) return false;
      if (mustTell[k] && name == first) return false;
      f.name = name;
      return true;
    };
    if (names.count(f.name) || mustTell[k]) {
      bool found = false;
      // A kind of three words or more may give way to what tells the food
      // apart ("COFFEE DECAFFEINATED").
      bool longKind = std::any_of(units[k].begin(), units[k].end(), [](const Unit& u) {
        return u.rank == kNamed && u.words.size() >= 3;
      });
      for (bool withKind : {true, !longKind}) {
        for (size_t a = 0; a < extra.size() && !found; ++a) {
          found = tryKeeping({extra[a]}, withKind);
        }
      }
      for (size_t a = 0; a < extra.size() && !found; ++a) {
        for (size_t b = a + 1; b < extra.size() && !found; ++b) {
          found = tryKeeping({extra[a], extra[b]}, true);
        }
      }
    }
    // Else a word of the description the name lacks, from its end (where
    // the tables put what sets a food apart), in place of the name's last
    // words, else of one of its words after the first.
    std::string base = f.name;
    std::vector<std::string> have = wordsOf(base);
    std::vector<std::string> lacking;  // whole parts, short, from the end
    for (size_t u = units[k].size(); u-- > 0;) {
      const Unit& unit = units[k][u];
      // A maker's longer name and generic parts tell nothing apart.
      if (unit.rank == kGeneric || unit.rank == kFood) continue;
      if ((unit.rank == kMaker || unit.rank == kLine) && unit.words.size() > 1) continue;
      std::vector<std::string> words, full;
      for (const Word& w : unit.words) {
        if (!w.bracketed) words.push_back(w.shortForm);
        if (!w.bracketed) full.push_back(w.full);
      }
      if (!full.empty() && base.find(joined(full)) != std::string::npos) continue;
      // A part the name shows in part already ("HAM" of "HAM & H2O PROD").
      if (!words.empty() && std::find(have.begin(), have.end(), words[0]) != have.end()) continue;
      if (words.empty() || joiningWord(words.back())) continue;
      std::string text = joined(words);
      // Words that say nothing alone ("ADDED", "TYPE") tell no food apart.
      static const std::set<std::string> weak = {"ADDED", "MADE", "TYPE", "FORM", "STYLE"};
      if (weak.count(text) || text.size() < 2 || text.size() + 2 > kFoodNameWidth ||
          base.find(text) != std::string::npos) {
        continue;
      }
      if (std::find(lacking.begin(), lacking.end(), text) == lacking.end()) lacking.push_back(text);
    }
    // Then the first word of each such part, where it says something alone
    // ("PREP" of "PREPARED WITH WHOLE MILK").
    for (size_t u = units[k].size(); u-- > 0;) {
      const Unit& unit = units[k][u];
      if (unit.rank == kGeneric || unit.rank == kFood || unit.words.size() < 2) continue;
      if (unit.rank == kMaker || unit.rank == kLine) continue;
      const std::string& word = unit.words[0].shortForm;
      static const std::set<std::string> weak = {"TRIMMED", "TRIM",  "LEAN", "LN",  "SEP",
                                                 "FAT",     "NOT",   "NO",   "LOW", "HIGH",
                                                 "SEA",     "ADDED", "ALL"};
      if (joiningWord(word) || weak.count(word) || word.size() < 3 || unit.words[0].bracketed ||
          std::find(have.begin(), have.end(), word) != have.end() || qualifiedWord(unit.words, 0) ||
          std::find(lacking.begin(), lacking.end(), word) != lacking.end()) {
        continue;
      }
      lacking.push_back(word);
    }
    // The words of the food itself and its kind, kept while another way
    // to tell the food apart is left.
    std::set<std::string> kept;
    for (const Unit& u : units[k]) {
      if (u.rank != kFood && u.rank != kNamed) continue;
      for (const Word& w : u.words) {
        if (!joiningWord(w.full)) kept.insert(w.full), kept.insert(w.shortForm);
      }
    }
    size_t protectedWords = 1;
    for (size_t p = 0; p < have.size(); ++p) {
      if (kept.count(have[p])) protectedWords = p + 1;
    }
    // Two words of a part the name lacks, where they read as one ("NONFAT
    // MILK", "SOUR CREAM"), before single words.
    std::vector<std::string> spans;
    for (size_t u = units[k].size(); u-- > 0;) {
      const std::vector<Word>& ws = units[k][u].words;
      if (units[k][u].rank == kFood || units[k][u].rank == kGeneric) continue;
      if ((units[k][u].rank == kMaker || units[k][u].rank == kLine) && ws.size() > 1) continue;
      for (size_t w = 0; w + 1 < ws.size(); ++w) {
        if (joiningWord(ws[w].shortForm) || joiningWord(ws[w + 1].shortForm)) continue;
        if (ws[w].full == "ADDED" || ws[w].full == "MADE") continue;
        if (qualifiedWord(ws, w)) continue;
        // Nor one that parts a word from its letter or number ("VITAMIN C").
        bool tied =
            w + 2 < ws.size() && (ws[w + 2].full.size() == 1 ||
                                  std::isdigit(static_cast<unsigned char>(ws[w + 2].full[0])));
        if (tied) continue;
        if (std::find(have.begin(), have.end(), ws[w].shortForm) != have.end()) continue;
        std::string span = ws[w].shortForm + " " + ws[w + 1].shortForm;
        if (base.find(span) == std::string::npos) spans.push_back(span);
        break;
      }
    }
    std::vector<std::string> anyWord;  // every word the name lacks, brackets too
    for (size_t u = units[k].size(); u-- > 0;) {
      const std::vector<Word>& ws = units[k][u].words;
      if ((units[k][u].rank == kMaker || units[k][u].rank == kLine) && ws.size() > 1) continue;
      for (size_t w = ws.size(); w-- > 0;) {
        const std::string& word = ws[w].shortForm;
        if (!joiningWord(word) && word.size() >= 3 && !qualifiedWord(ws, w) &&
            std::find(have.begin(), have.end(), word) == have.end()) {
          anyWord.push_back(word);
        }
      }
    }
    auto take = [&](std::vector<std::string> words, const std::string& tail) {
      while (words.size() > 1 && (joiningWord(words.back()) || degreeWord(words.back()))) {
        words.pop_back();
      }
      std::string name = joined(words) + " " + tail;
      if (words.empty() || !fits(name) || names.count(name)) return false;
      f.name = name;
      return true;
    };
    // The name's first words (at least `least` of them), then a part or
    // word it lacks; or the name without one word that is not protected.
    auto tryAll = [&](size_t least, const std::vector<std::string>& tails) {
      // A word goes from the end, but first the word after BABY, which only
      // says the kind of baby food ("BABY DINNER", "BABY FRUIT").
      std::vector<size_t> positions;
      if (have.size() > 2 && have[0] == withPhrases("BABYFOOD")) positions.push_back(1);
      for (size_t p = have.size(); p-- > 1;) {
        if (positions.empty() || p != 1 || have[0] != withPhrases("BABYFOOD"))
          positions.push_back(p);
      }
      for (const std::string& tail : tails) {
        for (size_t p : positions) {
          // Not a word that negates or qualifies the next ("LOW" of "LOW
          // FAT"), nor the word it qualifies.
          if (degreeWord(have[p]) || degreeWord(have[p - 1])) continue;
          if (least > 1 && kept.count(have[p]) && !(p == 1 && have[0] == withPhrases("BABYFOOD"))) {
            continue;
          }
          std::vector<std::string> tried = have;
          tried.erase(tried.begin() + static_cast<long>(p));
          if (p < tried.size() && joiningWord(tried[p]) && !degreeWord(tried[p])) {
            tried.erase(tried.begin() + static_cast<long>(p));
          } else if (joiningWord(tried[p - 1])) {
            tried.erase(tried.begin() + static_cast<long>(p - 1));
          }
          if (take(tried, tail)) return true;
        }
      }
      for (const std::string& tail : tails) {
        for (size_t n = have.size(); n >= least && n > 0; --n) {
          if (take(std::vector<std::string>(have.begin(), have.begin() + static_cast<long>(n)),
                   tail)) {
            return true;
          }
        }
      }
      return false;
    };
    std::vector<std::string> pairs;
    for (size_t a = 0; a < lacking.size(); ++a) {
      for (size_t b = a + 1; b < lacking.size(); ++b)
        pairs.push_back(lacking[b] + " " + lacking[a]);
    }
    // Last, the maker's name or line, whole, then by its words.
    std::vector<std::string> brand;
    for (const Unit& u : units[k]) {
      if (u.rank != kMaker && u.rank != kLine) continue;
      std::vector<std::string> words;
      for (const Word& w : u.words) words.push_back(w.shortForm);
      brand.push_back(joined(words));
      brand.insert(brand.end(), words.begin(), words.end());
    }
    if (names.count(f.name)) {
      tryAll(protectedWords, lacking) || tryAll(protectedWords, pairs) ||
          tryAll(protectedWords, spans) || tryAll(protectedWords, anyWord) || tryAll(1, lacking) ||
          tryAll(1, spans) || tryAll(1, anyWord) || tryAll(1, brand);
    }
    // No name ends in a joining word left by a shortened part.
    std::vector<std::string> last = wordsOf(f.name);
    while (last.size() > 1 && joiningWord(last.back()) &&
           !names.count(joined(std::vector<std::string>(last.begin(), last.end() - 1)))) {
      last.pop_back();
      f.name = joined(last);
    }
    for (int n = 2; names.count(f.name); ++n) {
      std::string tail = " " + std::to_string(n);
      std::string front = cutWords(base, kFoodNameWidth - tail.size());
      f.name = (front.empty() ? base.substr(0, kFoodNameWidth - tail.size()) : front) + tail;
    }
    names.insert(f.name);
  }
}

}  // namespace tov2
