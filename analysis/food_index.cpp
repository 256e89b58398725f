#include "analysis/food_index.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "analysis/diet_record.h"
#include "analysis/food_synonyms.h"
#include "disks/disk_error.h"
#include "formats/abbreviations.h"
#include "formats/categories.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

bool isWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char upperByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A query word of three letters or more that is no prefix may still stand
// for a word as the source's abbreviations do ("rst" for ROASTED, "ckd" for
// COOKED): its letters in order within the word, the first letter first.
bool abbreviates(const std::string& query, const std::string& word) {
  if (query.size() < 3) return false;
  size_t at = 0;
  for (char c : word) {
    // The place in the query moves on only at a match: for "RST" in ROASTED, R matches, O and A
    // are passed over, then S and T complete it. That the first letters agree is left to the
    // caller, which tries only words beginning with the same letter.
    if (c == query[at] && ++at == query.size()) return true;
  }
  return false;
}

// The singular and plural of one word are the same word: TOMATO and
// TOMATOES, BERRY and BERRIES.
bool sameWord(const std::string& a, const std::string& b) {
  auto pluralOf = [](const std::string& one, const std::string& many) {
    if (many == one + "S" || many == one + "ES") return true;
    return one.size() > 1 && one.back() == 'Y' && many == one.substr(0, one.size() - 1) + "IES";
  };
  return a == b || pluralOf(a, b) || pluralOf(b, a);
}

// The parts of a description: its comma-separated texts, a comma within
// brackets no end of a part ("Chickpeas (garbanzo beans, bengal gram)").
std::vector<std::string> descriptionParts(const std::string& text) {
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back() += upperByte(c);
    }
  }
  for (std::string& p : parts) p = trimmed(p);
  return parts;
}

// First parts that name a group of foods, not the food: after them the next
// part is the food itself ("Nuts, almonds", "Cereals, oats").
const std::set<std::string> kGroupParts = {"ALCOHOLIC BEVERAGE",
                                           "ALCOHOLIC BEVERAGES",
                                           "BABYFOOD",
                                           "BEVERAGES",
                                           "CANDIES",
                                           "CEREALS",
                                           "CEREALS READY-TO-EAT",
                                           "CHEESE",
                                           "CRUSTACEANS",
                                           "FAST FOOD",
                                           "FAST FOODS",
                                           "FISH",
                                           "GAME MEAT",
                                           "MOLLUSKS",
                                           "NUTS",
                                           "RESTAURANT",
                                           "SEEDS",
                                           "SNACK",
                                           "SNACKS",
                                           "SPICES"};

// The weights of what sets foods of one rank apart, as points against a
// food (fewest first): its kind (per step from plain to brand), each word of
// its head not typed, a head whose last word is not the last typed word,
// each modifier not typed, each marker of the common form (for), its raw
// form when eaten cooked, the parts before the typed words, ten characters
// of description, each household measure (for, up to 12), a place in the
// dietary surveys (for), each typed word the best head does not hold, and a
// head that is one of the table's common names (they name the food less
// surely than its description: "hamburger" of ground beef). Set on the
// evaluation table of the tests.
struct Weights {
  int kind = 80, headWord = 35, headEnd = 50, modifier = 40, marker = 25, uncooked = 12, place = 2,
      length = 1, measure = 4, surveyed = 18, outside = 35, named = 40;
};
constexpr Weights kWeights;

// Parts that lead to the food without being it: a group word first
// ("Nuts, almonds"; of a dish: "Soup, clam chowder"), the kind of restaurant
// after "Restaurant", and after the animal of a meat ("Pork, cured, bacon")
// the parts that only say how it was kept, raised or which meat it is
// ("cured", "fresh", "broilers or fryers", "dark meat"). The number of
// leading parts of a description: its next part is the food itself.
const std::set<std::string> kAnimalParts = {"PORK", "BEEF", "LAMB", "VEAL", "CHICKEN", "TURKEY"};
const std::set<std::string> kLeadingParts = {"CURED",       "FRESH",     "BROILERS OR FRYERS",
                                             "FRYERS",      "ROASTING",  "STEWING",
                                             "ALL CLASSES", "DARK MEAT", "LIGHT MEAT"};
const std::set<std::string> kDishGroupParts = {"SALAD DRESSING", "SOUP", "SAUCE", "SAUCES"};
size_t leadingParts(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return 0;
  // "Restaurant, Chinese, fried rice": the kind of restaurant leads too.
  if (parts[0] == "RESTAURANT" && parts.size() > 2) return 2;
  if (kGroupParts.count(parts[0])) return 1;
  if (kDishGroupParts.count(parts[0])) return 1;
  if (!kAnimalParts.count(parts[0])) return 0;
  size_t n = 1;
  while (n + 1 < parts.size() && kLeadingParts.count(parts[n])) ++n;
  return n;
}

// Categories of foods made or bought ready as dishes, or for infants.
const std::set<std::string> kPreparedCategories = {"BABY FOODS", "COMBO FOOD", "FROZEN MEALS",
                                                   "INFANTFORMULA"};
// Categories of foods eaten cooked: their raw or dry forms come after.
const std::set<std::string> kCookedCategories = {"BEEF",   "CEREALS",   "FISH/SHELLFISH",
                                                 "GRAINS", "LAMB/GAME", "LEGUMES/NUTS",
                                                 "MEAT",   "PORK",      "POULTRY"};
const std::set<std::string> kUncookedParts = {"RAW", "UNCOOKED", "UNPREPARED", "DRY", "DRY FORM"};
// Words that make a food other than the plain one when the user did not type
// them: a changed recipe, a kept or processed form, a way of cooking other
// than the common dry heat of roasting, baking, broiling and grilling.
const std::set<std::string> kModifierWords = {
    "LOW",        "REDUCED",   "FREE",        "LIGHT",       "LITE",    "IMITATION",  "MEATLESS",
    "SUBSTITUTE", "DIET",      "NO",          "CANNED",      "FROZEN",  "DEHYDRATED", "DRIED",
    "INSTANT",    "CONDENSED", "CONCENTRATE", "POWDER",      "SMOKED",  "PICKLED",    "STEWED",
    "BRAISED",    "SIMMERED",  "FRIED",       "BATTER",      "BREADED", "ROTISSERIE", "ENHANCED",
    "FLAVORED",   "FORTIFIED", "LUNCHEON",    "PREPACKAGED", "DELI"};
// Categories of foods eaten as bought: their cooked or kept forms come after.
const std::set<std::string> kRawCategories = {"FRUITS", "VEGETABLES"};
const std::set<std::string> kCookingWords = {"COOKED",  "BOILED", "BAKED", "ROASTED", "MICROWAVED",
                                             "STEAMED", "STEWED", "FRIED", "SAUTEED", "GRILLED"};
// Words of a description that call it the common form of its kind.
const std::set<std::string> kMarkerWords = {"PLAIN", "REGULAR", "ORIGINAL", "AVERAGE", "ALL"};
// Joining words a head may hold without making it another food.
const std::set<std::string> kJoiningWords = {"AND", "OR", "WITH", "IN", "OF", "THE", "A"};

enum class FoodGroup { kOther, kEatenRaw, kEatenCooked };

// How a food is eaten by its group: for a food of the USDA tables, the food
// group its number begins with (fruits 09 and vegetables 11 as bought;
// poultry 05, pork 10, beef 13, fish 15, legumes 16, lamb and game 17,
// grains and pasta 20 and the hot cereals of 08 cooked); else its category.
FoodGroup foodGroup(const IndexedFood& f) {
  if (f.source.size() == 5) {
    const std::string g = f.source.substr(0, 2);
    if (g == "09" || g == "11") return FoodGroup::kEatenRaw;
    if (g == "05" || g == "08" || g == "10" || g == "13" || g == "15" || g == "16" || g == "17" ||
        g == "20" || g == "23") {
      return FoodGroup::kEatenCooked;
    }
    return FoodGroup::kOther;
  }
  if (kRawCategories.count(f.category)) return FoodGroup::kEatenRaw;
  if (kCookedCategories.count(f.category)) return FoodGroup::kEatenCooked;
  return FoodGroup::kOther;
}

// A brand stands in capitals in a description of mixed case ("KELLOGG'S");
// the table's own commodity foods are no brand.
bool namesABrand(const std::string& description) {
  bool lower = false;
  for (char c : description) lower = lower || (c >= 'a' && c <= 'z');
  if (!lower) return false;
  size_t letters = 0;
  bool upperOnly = true;
  std::string word;
  for (size_t k = 0; k <= description.size(); ++k) {
    const char c = k < description.size() ? description[k] : ' ';
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'') {
      word += c;
      if (c >= 'a' && c <= 'z') upperOnly = false;
      if (c != '\'') ++letters;
      continue;
    }
    if (upperOnly && letters >= 3 && word != "USDA") return true;
    word.clear();
    letters = 0;
    upperOnly = true;
  }
  return false;
}

// A product name in its own capitals stands first: three words or more of
// the description's first part begin with a capital ("Campbell's Brown Sugar
// And Bacon Flavored Baked Beans").
bool leadsWithAProductName(const std::string& description) {
  const std::string first = description.substr(0, description.find(','));
  int capitals = 0;
  bool atStart = true;
  for (char c : first) {
    if (atStart && c >= 'A' && c <= 'Z') ++capitals;
    atStart = c == ' ';
  }
  return capitals >= 3;
}

// Match strengths of a word of a food to a typed word: none, by the letters
// in order, as its beginning, the whole word.
constexpr uint8_t kNoMatch = 0, kLetters = 1, kBeginning = 2, kWhole = 3;
constexpr uint8_t kMaxPart = 15;

}  // namespace

std::vector<std::string> searchWords(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (isWordByte(c)) {
      word += upperByte(c);
    } else if (!word.empty()) {
      out.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

FoodIndex::FoodIndex(std::vector<IndexedFood> foods) {
  std::vector<std::string> names(foods.size());
  std::vector<size_t> order(foods.size());
  for (size_t k = 0; k < foods.size(); ++k) {
    names[k] = trimmed(foods[k].name);
    order[k] = k;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (foods[a].uses != foods[b].uses) return foods[a].uses > foods[b].uses;
    if (names[a].size() != names[b].size()) return names[a].size() < names[b].size();
    return names[a] < names[b];
  });
  for (size_t k : order) {
    if (byCode_.count(foods[k].code) || foods_.size() == UINT16_MAX) continue;
    byCode_[foods[k].code] = static_cast<int>(foods_.size());
    foods_.push_back(std::move(foods[k]));
  }

  // Word ids in the order first met, renumbered once the words are sorted.
  std::unordered_map<std::string, uint32_t> idOf;
  std::vector<std::string> met;
  auto wordId = [&](const std::string& word) {
    auto [it, added] = idOf.emplace(word, static_cast<uint32_t>(met.size()));
    if (added) met.push_back(word);
    return it->second;
  };
  // The words of a text as tokens: a description by its parts, any other
  // text by the place of each word, or as the food itself (`asFood`).
  auto addTokens = [&](const std::string& text, bool byParts, bool asFood) {
    if (!byParts) {
      uint8_t place = 0;
      for (const std::string& w : searchWords(text)) {
        tokens_.push_back({wordId(w), asFood ? uint8_t{0} : place});
        if (place < kMaxPart) ++place;
      }
      return;
    }
    const std::vector<std::string> parts = descriptionParts(text);
    const size_t leading = leadingParts(parts);
    for (size_t p = 0; p < parts.size(); ++p) {
      const size_t place = p <= leading ? 0 : p - leading;
      // A word in brackets says less of the food than the words of its part
      // ("thighs" of "Chicken, skin (drumsticks and thighs)").
      std::string outside, inside;
      int depth = 0;
      for (char c : parts[p]) {
        if (c == '(') ++depth;
        (depth > 0 ? inside : outside) += c;
        if (c == ')' && depth > 0) --depth;
      }
      for (const std::string& w : searchWords(outside)) {
        tokens_.push_back({wordId(w), static_cast<uint8_t>(std::min<size_t>(place, kMaxPart))});
      }
      for (const std::string& w : searchWords(inside)) {
        tokens_.push_back({wordId(w), static_cast<uint8_t>(std::min<size_t>(place + 1, kMaxPart))});
      }
    }
  };

  // The words of the abbreviation table first, so that each abbreviation
  // knows its word; then each food's words. The ids are of the order met;
  // sorted at the end.
  std::map<std::string, std::vector<std::string>> wordsOfAbbreviation;
  for (const auto& [word, abbreviation] : wordAbbreviations()) {
    std::vector<std::string> short_ = searchWords(abbreviation);
    if (short_.size() == 1) wordsOfAbbreviation[short_[0]] = searchWords(word);
  }
  std::vector<std::vector<uint32_t>> fullOf;  // by word id: the ids its abbreviation stands for
  for (const auto& [abbreviation, full] : wordsOfAbbreviation) {
    for (const std::string& w : full) wordId(w);
  }
  for (const auto& [abbreviation, full] : wordsOfAbbreviation) {
    const uint32_t id = wordId(abbreviation);
    if (fullOf.size() <= id) fullOf.resize(id + 1);
    for (const std::string& w : full) fullOf[id].push_back(wordId(w));
  }

  std::vector<std::string> synonymMeans;
  for (const FoodSynonym& s : foodSynonyms()) {
    synonymMeans.push_back(" " + s.means + " ");
  }
  // A head from the words of `food` (the food itself) and `ends`.
  auto addHead = [&](const std::vector<std::string>& food, const std::vector<std::string>& ends,
                     bool named) {
    if (food.empty()) return;
    Head h{static_cast<uint32_t>(headWords_.size()), 0, 0, named};
    for (const std::string& w : food) {
      if (kJoiningWords.count(w) || h.words == UINT8_MAX) continue;
      headWords_.push_back(wordId(w));
      ++h.words;
    }
    for (const std::string& w : ends) {
      headWords_.push_back(wordId(w));
      ++h.ends;
    }
    heads_.push_back(h);
  };
  tokenStart_.push_back(0);
  headStart_.push_back(0);
  modifierStart_.push_back(0);
  traits_.resize(foods_.size());
  for (size_t k = 0; k < foods_.size(); ++k) {
    const IndexedFood& f = foods_[k];
    Traits& trait = traits_[k];
    const std::vector<std::string> parts = descriptionParts(f.description);
    std::string spaced = " ";
    for (const std::string& w : searchWords(f.description)) spaced += w + " ";
    if (namesABrand(f.description) || leadsWithAProductName(f.description) ||
        spaced.find(" RESTAURANT ") != std::string::npos || f.category == "FAST FOODS" ||
        parts[0] == "FAST FOODS" || parts[0] == "FAST FOOD") {
      trait.kind = 2;
      trait.ready = !namesABrand(f.description) && !leadsWithAProductName(f.description);
    } else if (kPreparedCategories.count(f.category) || parts[0] == "BABYFOOD" ||
               parts[0] == "USDA COMMODITY" || spaced.find(" MIX ") != std::string::npos) {
      trait.kind = 1;
    }
    const size_t first = tokens_.size();
    addTokens(f.description, true, false);
    // The name puts the food itself first; of a product, a dish or a
    // commodity only the description says what the food itself is.
    const size_t nameStart = tokens_.size();
    addTokens(f.name, false, false);
    if (trait.kind > 0) {
      for (size_t n = nameStart; n < tokens_.size(); ++n) {
        tokens_[n].part = std::max<uint8_t>(tokens_[n].part, 1);
      }
    }
    std::string entry;
    for (size_t at = 0; at <= f.commonNames.size(); ++at) {
      if (at < f.commonNames.size() && f.commonNames[at] != ',') {
        entry += f.commonNames[at];
        continue;
      }
      addTokens(entry, false, true);
      const std::vector<std::string> words = searchWords(entry);
      if (!words.empty()) addHead(words, {words.back()}, true);
      entry.clear();
    }
    for (size_t s = 0; s < synonymMeans.size(); ++s) {
      if (spaced.find(synonymMeans[s]) != std::string::npos) {
        addTokens(foodSynonyms()[s].said, false, true);
        const std::vector<std::string> words = searchWords(foodSynonyms()[s].said);
        addHead(words, {words.back()}, false);
      }
    }
    // Each abbreviation stands for its word too.
    for (size_t t = first, end = tokens_.size(); t < end; ++t) {
      const Token token = tokens_[t];
      if (token.word >= fullOf.size()) continue;
      for (uint32_t full : fullOf[token.word]) tokens_.push_back({full, token.part});
    }
    tokenStart_.push_back(static_cast<uint32_t>(tokens_.size()));

    const size_t leading = leadingParts(parts);
    std::vector<std::string> itself = searchWords(parts[leading]);
    // Of a dish the group's word is a word of the food: "Sauce, oyster" is
    // oyster sauce, no oyster.
    if (leading == 1 && kDishGroupParts.count(parts[0])) {
      for (const std::string& w : searchWords(parts[0])) itself.push_back(w);
    }
    if (!itself.empty()) {
      std::vector<std::string> ends = {itself.back()};
      if (leading > 0) ends.push_back(searchWords(parts[0]).back());
      addHead(itself, ends, false);
    }
    headStart_.push_back(static_cast<uint32_t>(heads_.size()));
    // What makes the food other than the plain one, or the common form, is
    // the description's to say, not a note in brackets ("Soymilk (all
    // flavors)", "Milk, nonfat, fluid (fat free or skim)").
    std::string unbracketed;
    int depth = 0;
    for (char c : f.description) {
      if (c == '(') ++depth;
      if (depth == 0) unbracketed += c;
      if (c == ')' && depth > 0) --depth;
    }
    const FoodGroup eaten = foodGroup(f);
    // Seeds, nuts, herbs and spices and beans are sold dried: dried is
    // their plain form. Salt added makes no other food (butter, margarine
    // and canned foods are commonly salted).
    const std::string g = f.source.substr(0, 2);
    const bool soldDried = (g == "02" || g == "12" || g == "16");
    for (const std::string& w : searchWords(unbracketed)) {
      if (soldDried && (w == "DRIED" || w == "DRY")) continue;
      if (kModifierWords.count(w) || (eaten == FoodGroup::kEatenRaw && kCookingWords.count(w))) {
        modifiers_.push_back(wordId(w));
      }
    }
    for (const std::string& w : searchWords(unbracketed)) {
      if (kMarkerWords.count(w) && trait.markers < 3) ++trait.markers;
    }
    // A dry form is a part of its own ("Pasta, dry", "dry form"; not the
    // "dry heat" of cooking); raw or dry, a food eaten cooked is not the
    // plain one.
    for (const std::string& p : parts) {
      if (p == "DRY" || p == "DRY FORM" || p == "DRY MIX") modifiers_.push_back(wordId("DRY"));
      if (eaten == FoodGroup::kEatenCooked &&
          (p == "RAW" || p == "UNCOOKED" || p == "UNPREPARED")) {
        modifiers_.push_back(wordId(searchWords(p)[0]));
      }
    }
    modifierStart_.push_back(static_cast<uint32_t>(modifiers_.size()));
    if (eaten == FoodGroup::kEatenCooked) {
      for (const std::string& p : parts) trait.uncooked = trait.uncooked || kUncookedParts.count(p);
    }
  }

  // The words sorted, tokens renumbered, and each word's foods.
  std::vector<uint32_t> sorted(met.size());
  for (uint32_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
  std::sort(sorted.begin(), sorted.end(), [&](uint32_t a, uint32_t b) { return met[a] < met[b]; });
  std::vector<uint32_t> newId(met.size());
  for (uint32_t i = 0; i < sorted.size(); ++i) newId[sorted[i]] = i;
  words_.resize(met.size());
  for (uint32_t i = 0; i < met.size(); ++i) words_[newId[i]] = std::move(met[i]);
  foodsOf_.assign(words_.size(), {});
  for (size_t k = 0; k < foods_.size(); ++k) {
    for (uint32_t t = tokenStart_[k]; t < tokenStart_[k + 1]; ++t) {
      Token& token = tokens_[t];
      token.word = newId[token.word];
      std::vector<uint16_t>& of = foodsOf_[token.word];
      if (of.empty() || of.back() != k) of.push_back(static_cast<uint16_t>(k));
    }
  }
  for (uint32_t& w : headWords_) w = newId[w];
  for (uint32_t& w : modifiers_) w = newId[w];
  for (const auto& [abbreviation, full] : wordsOfAbbreviation) {
    auto at = std::lower_bound(words_.begin(), words_.end(), abbreviation);
    auto word = std::lower_bound(words_.begin(), words_.end(), full[0]);
    if (at != words_.end() && *at == abbreviation && word != words_.end() && *word == full[0]) {
      fullWordOf_[abbreviation] = static_cast<uint32_t>(word - words_.begin());
    }
  }
}

std::vector<int> FoodIndex::find(const std::string& query) const {
  std::vector<std::string> typed = searchWords(query);
  std::vector<int> found;
  if (typed.empty()) {
    for (size_t k = 0; k < foods_.size() && foods_[k].uses > 0; ++k)
      found.push_back(static_cast<int>(k));
    return found;
  }
  if (typed.size() > 8) typed.resize(8);  // more words than any search needs
  const size_t n = foods_.size();
  // For each typed word, how each word of the index matches it; and how
  // many typed words each food holds.
  std::vector<std::vector<uint8_t>> match(typed.size(), std::vector<uint8_t>(words_.size()));
  std::vector<uint8_t> held(n, 0), lastHeld(n, 0);
  for (size_t i = 0; i < typed.size(); ++i) {
    const std::string& w = typed[i];
    std::vector<uint8_t>& m = match[i];
    auto first = std::lower_bound(words_.begin(), words_.end(), w.substr(0, 1));
    for (auto at = first; at != words_.end() && (*at)[0] == w[0]; ++at) {
      const size_t id = static_cast<size_t>(at - words_.begin());
      if (at->compare(0, w.size(), w) == 0) {
        m[id] = sameWord(*at, w) ? kWhole : kBeginning;
      } else if (sameWord(*at, w)) {
        m[id] = kWhole;
      } else if (abbreviates(w, *at)) {
        m[id] = kLetters;
      }
    }
    if (auto full = fullWordOf_.find(w); full != fullWordOf_.end() && w.size() >= 2) {
      m[full->second] = kWhole;
    }
    const uint8_t step = static_cast<uint8_t>(i + 1);
    for (size_t id = 0; id < words_.size(); ++id) {
      if (m[id] == kNoMatch) continue;
      for (uint16_t f : foodsOf_[id]) {
        if (lastHeld[f] != step && held[f] == i) lastHeld[f] = step, ++held[f];
      }
    }
  }
  // Each food that holds every word, by its key (the rules of the header,
  // most significant first).
  std::vector<std::pair<uint64_t, int>> ranked;
  bool wordsHeld = false;  // some food holds every word without the letters-in-order rule
  std::vector<uint8_t> quality(typed.size()), part(typed.size());
  for (size_t k = 0; k < n; ++k) {
    if (held[k] != typed.size()) continue;
    std::fill(quality.begin(), quality.end(), kNoMatch);
    std::fill(part.begin(), part.end(), kMaxPart);
    for (uint32_t t = tokenStart_[k]; t < tokenStart_[k + 1]; ++t) {
      const Token& token = tokens_[t];
      for (size_t i = 0; i < typed.size(); ++i) {
        const uint8_t q = match[i][token.word];
        if (q > quality[i] || (q == quality[i] && q != kNoMatch && token.part < part[i])) {
          quality[i] = q;
          part[i] = token.part;
        }
      }
    }
    // The head that best says the food typed: the last typed word one of
    // its ends, fewest words not typed.
    auto typedWord = [&](uint32_t id) {
      for (size_t i = 0; i < typed.size(); ++i) {
        if (match[i][id] >= kBeginning) return true;
      }
      return false;
    };
    const Weights& w = kWeights;
    int64_t bestHead = INT32_MAX;
    bool ownHead = false;
    for (uint32_t h = headStart_[k]; h < headStart_[k + 1]; ++h) {
      const Head& head = heads_[h];
      int64_t untyped = 0;
      for (uint32_t i = 0; i < head.words; ++i) untyped += !typedWord(headWords_[head.start + i]);
      bool endTyped = false;
      for (uint32_t e = 0; e < head.ends; ++e) {
        endTyped = endTyped || match.back()[headWords_[head.start + head.words + e]] >= kBeginning;
      }
      // Typed words the head does not hold say the food is another.
      int64_t outside = 0;
      for (size_t i = 0; i < typed.size(); ++i) {
        bool in = false;
        for (uint32_t e = 0; e < uint32_t{head.words} + head.ends; ++e) {
          in = in || match[i][headWords_[head.start + e]] >= kBeginning;
        }
        outside += !in;
      }
      const int64_t cost = w.headWord * untyped + (endTyped ? 0 : w.headEnd) + w.outside * outside;
      bestHead = std::min<int64_t>(bestHead, cost + (head.named ? w.named : 0));
      ownHead = ownHead || (!head.named && cost == 0);
    }
    if (bestHead == INT32_MAX) bestHead = w.headWord;
    int64_t modifiers = 0;
    for (uint32_t m = modifierStart_[k]; m < modifierStart_[k + 1]; ++m) {
      modifiers += !typedWord(modifiers_[m]);
    }
    bool head = false, letters = false;
    int64_t partial = 0, places = 0;
    for (size_t i = 0; i < typed.size(); ++i) {
      head = head || (part[i] == 0 && quality[i] >= kBeginning);
      letters = letters || quality[i] == kLetters;
      partial += quality[i] != kWhole;
      places += part[i];
    }
    const IndexedFood& f = foods_[k];
    const Traits& traits = traits_[k];
    wordsHeld = wordsHeld || !letters;
    const int64_t rank = (letters ? 2 : head ? 0 : 1) - (f.uses >= kOftenUsed ? 1 : 0) + 1;
    // A restaurant's dish that the typed words name whole is a dish bought
    // ready, no brand ("hamburger": the fast-food hamburger).
    const int64_t kind = traits.ready && ownHead ? 1 : traits.kind;
    const int64_t length = static_cast<int64_t>(f.description.size());
    const int64_t score =
        w.kind * kind + bestHead + w.modifier * modifiers - w.marker * traits.markers +
        (traits.uncooked ? w.uncooked : 0) + w.place * places + w.length * length / 10 -
        w.measure * std::min(f.measures, 12) - (f.surveyed ? w.surveyed : 0) + (1 << 15);
    uint64_t key = static_cast<uint64_t>(std::min<int64_t>(partial, 15));
    key = key << 2 | static_cast<uint64_t>(rank);
    key = key << 16 | (0xFFFFu - static_cast<uint64_t>(std::min(f.uses, 0xFFFF)));
    key = key << 20 | static_cast<uint64_t>(std::clamp<int64_t>(score, 0, (1 << 20) - 1));
    key = key << 8 | static_cast<uint64_t>(std::min<int64_t>(length, 255));
    ranked.push_back({key, static_cast<int>(k)});
  }
  // Two words that no food holds as words may be one word typed apart
  // ("spare ribs" for SPARERIBS, "pop corn").
  if (!wordsHeld) {
    for (size_t i = 0; i + 1 < typed.size(); ++i) {
      const std::string joined = typed[i] + typed[i + 1];
      auto at = std::lower_bound(words_.begin(), words_.end(), joined);
      if (at == words_.end() || at->compare(0, joined.size(), joined) != 0) continue;
      std::string again;
      for (size_t j = 0; j < typed.size(); ++j) {
        again += (j == i + 1 ? "" : " ") + typed[j];
      }
      return find(again);
    }
  }
  std::sort(ranked.begin(), ranked.end());
  found.reserve(ranked.size());
  for (const auto& [key, k] : ranked) found.push_back(k);
  return found;
}

// The pointer leads into foods_, so it is good only as long as the index itself; an unknown code
// gives null.
const IndexedFood* FoodIndex::byCode(int code) const {
  auto at = byCode_.find(code);
  return at == byCode_.end() ? nullptr : &foods_[static_cast<size_t>(at->second)];
}

std::string foundFoodsText(const FoodIndex& index, const std::vector<int>& found) {
  std::string out;
  for (int k : found) {
    const IndexedFood& f = index.foods()[static_cast<size_t>(k)];
    std::string grams = f.grams > 0.0f ? trimmed(plainNumber(f.grams)) + " G" : "-";
    char line[128];
    std::snprintf(line, sizeof line, "%4d  %-33s  %-12s  %9s  %-14s  ", f.code,
                  trimmed(f.name).c_str(), trimmed(f.servingSize).c_str(), grams.c_str(),
                  f.category.c_str());
    // The description is added outside the fixed buffer, so its length is not limited by it.
    out += line + f.description + "\n";
  }
  return out;
}

std::map<int, int> foodUses(const DietRecords& diets, const FoodDetails& details) {
  // Only the foods are wanted: a record whose client data or other lines do
  // not pass still counts the food lines that do.
  DietRecordContext context;
  context.servingGrams = [&details](float code) {
    auto at = details.find(static_cast<int>(code));
    return at == details.end() ? 0.0f : at->second.grams;
  };
  std::map<int, int> uses;
  for (const std::string& name : diets.names()) {
    if (!isDietRecordName(name)) continue;
    std::optional<std::string> text = diets.read(name);
    if (!text) continue;
    for (const FoodLine& food : readDietRecord(*text, context).record.foods) {
      ++uses[static_cast<int>(food.code)];
    }
  }
  return uses;
}

FoodIndex buildFoodIndex(const Drives& drives, const FoodDetails& details,
                         const std::map<int, int>& uses) {
  CategoryTable table = categoryTable();
  try {
    nameSpares(table, readSpareNames(drives));
  } catch (const DiskError&) {
  } catch (const FormatError&) {
  }
  std::vector<IndexedFood> foods;
  for (const Category& category : table) {
    if (isUnnamedSpare(category.displayName)) continue;
    std::vector<CategoryFood> listed;
    try {
      listed = readCategory(drives, category.file);
    } catch (const DiskError&) {
      continue;
    } catch (const FormatError&) {
      continue;
    }
    for (const CategoryFood& c : listed) {
      IndexedFood f{
          c.code, c.name, c.servingSize, trimmed(category.displayName), 0.0f, c.name, 0, "", 0,
          false,  ""};
      if (auto d = details.find(c.code); d != details.end()) {
        f.grams = d->second.grams;
        if (!d->second.description.empty()) f.description = d->second.description;
        f.commonNames = d->second.commonNames;
        f.measures = d->second.measures;
        f.surveyed = d->second.surveyed;
        f.source = d->second.source;
      }
      if (auto u = uses.find(c.code); u != uses.end()) f.uses = u->second;
      foods.push_back(std::move(f));
    }
  }
  return FoodIndex(std::move(foods));
}

}  // namespace tov2::analysis
