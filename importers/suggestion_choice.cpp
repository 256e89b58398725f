/*
 * Sorts foods into left out, specialty and everyday, then picks the ones richest in each nutrient.
 * suggestionFoods asks suggestionFit about each food, drops those whose main word is rare in the
 * set, and ranks the rest nutrient by nutrient. The winners' codes go into a set, so a food rich
 * in several nutrients is returned once. A food's code is its position in the set plus one, so the
 * set must keep its order between filing and choosing.
 */
#include "importers/suggestion_choice.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "formats/categories.h"

namespace tov2 {
namespace {

// Category numbers of the category table.
constexpr int kCombo = 8, kCondiments = 9, kEggs = 11, kFastFoods = 12, kFish = 14,
              kFrozenMeals = 15, kFormulas = 18, kMeat = 20, kPoultry = 23, kSpices = 25,
              kBabyFoods = 26, kCereals = 5;
// The spare categories of the shipped set hold beef, pork, lamb and game.
constexpr int kFirstSpare = 28, kLastMeatSpare = 30;
constexpr int kFruits = 16, kGrains = 17, kLegumes = 19;
// A serving heavier than this is no single serving (a whole turkey breast).
constexpr float kHeaviestServing = 300.0f;
// A food is of a common kind when the set holds this many foods of its main
// word (the first word of the name): milk, beans, oranges, not acerola.
constexpr int kCommonKind = 4;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The description's words, lower case, split at blanks and commas.
std::set<std::string> wordsOf(const std::string& description) {
  std::set<std::string> words;
  std::string word;
  // The added comma closes the last word. Other marks stay inside a word: "Nuts, dry-roasted"
  // gives "nuts" and "dry-roasted", which does not count as the word "dry".
  for (char c : lower(description) + ",") {
    if (c == ' ' || c == ',' || c == '(' || c == ')') {
      if (!word.empty()) words.insert(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

// Finds the part inside longer words too, so "powder" also matches "powdered"; wordsOf serves
// where only the whole word may count.
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The source writes a brand or a restaurant's name in capitals: a word of
// three letters or more with no small letter.
bool namesABrand(const std::string& description) {
  size_t letters = 0;
  bool small = false;
  // The added blank closes the last word. An apostrophe neither counts nor ends a word, so
  // "KELLOGG'S" is one word of 8 letters, while a digit or hyphen ends it. The single capital of
  // "vitamin D" is too short to count.
  for (char c : description + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
      letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
      small = small || std::islower(static_cast<unsigned char>(c));
      continue;
    }
    if (letters >= 3 && !small) return true;
    letters = 0;
    small = false;
  }
  return false;
}

// Without a blank, find gives npos and the whole name is the main word.
std::string mainWord(const std::string& name) { return name.substr(0, name.find(' ')); }

bool isMeatLike(int category) {
  return category == kMeat || category == kPoultry || category == kFish || category == kEggs ||
         (category >= kFirstSpare && category <= kLastMeatSpare);
}

}  // namespace

SuggestionFit suggestionFit(const SetFood& food, int code) {
  switch (food.category) {
    case kBabyFoods:
    case kFormulas:
    case kFastFoods:
    case kFrozenMeals:
    case kCombo:
    case kCondiments:
    case kSpices: return SuggestionFit::kLeftOut;
    default: break;
  }
  if (isAlcoholCode(static_cast<float>(code))) return SuggestionFit::kLeftOut;
  // A serving of exactly 300 g still passes. The serving is matched as it stands, in capitals,
  // unlike the description below.
  if (food.servingSize.empty() || food.servingSize == "100 G" || food.grams > kHeaviestServing ||
      has(food.servingSize, "PACKAGE")) {
    return SuggestionFit::kLeftOut;
  }
  const std::string d = lower(food.description.empty() ? food.name : food.description);
  const std::set<std::string> words = wordsOf(d);
  auto word = [&](const char* w) { return words.count(w) > 0; };
  if (has(d, "alcoholic") || has(d, "infant") || has(d, "baby") || has(d, "toddler") ||
      has(d, "restaurant") || has(d, "alaska native") || has(d, "indian") || has(d, "navajo") ||
      has(d, "hopi") || has(d, "apache") || has(d, "shoshone") || has(d, "spleen") ||
      has(d, "lungs") || has(d, "brain") || has(d, "pancreas") || has(d, "thymus") ||
      has(d, "kidneys") || has(d, "variety meats") || has(d, "tripe") || has(d, "giblets") ||
      word("heart") || word("garlic")) {
    return SuggestionFit::kLeftOut;
  }
  // Eaten only after cooking, mixing or diluting.
  if (word("dry") || (word("dried") && food.category != kFruits) || word("mature") ||
      has(d, "powder") || has(d, "dehydrated") || has(d, "unprepared") || has(d, "concentrate") ||
      has(d, "uncooked") || word("mix") || has(d, "leavening") || has(d, "yeast") ||
      has(d, "unheated") || word("flour") || word("meal") || has(d, "bran,") || has(d, "germ")) {
    // "Nuts, almonds, dry roasted" holds the word "dry", but there it tells how the nuts were
    // roasted, so the food goes on to the tests below.
    if (!has(d, "dry roasted") && !has(d, "dry-roasted")) return SuggestionFit::kLeftOut;
  }
  if (isMeatLike(food.category) && (word("raw") || word("frozen"))) return SuggestionFit::kLeftOut;
  // Grains are cooked first.
  if (food.category == kGrains && !has(d, "cooked")) return SuggestionFit::kLeftOut;
  // Dry beans, peas and lentils are cooked first; nuts and seeds are not.
  if (food.category == kLegumes && word("raw") && !has(d, "nuts") && !has(d, "seeds")) {
    return SuggestionFit::kLeftOut;
  }
  // These tests come after the ones that leave a food out, so a fortified dry mix is left out and
  // not a specialty. The brand test needs the description in its own case, not the lowered d. The
  // name does not stand in for an empty description here: names in capitals would all read as
  // brands.
  if (has(d, "fortified") || has(d, "supplement") || has(d, "with added") ||
      has(d, "meal replacement") || has(d, "energy drink") || has(d, "enhanced") ||
      has(d, "nutrition") || has(d, "protein shake") ||
      (food.category == kCereals && has(d, "ready-to-eat")) ||
      namesABrand(food.description.empty() ? "" : food.description)) {
    return SuggestionFit::kSpecialty;
  }
  return SuggestionFit::kEveryday;
}

std::vector<SuggestedFood> suggestionFoods(const FoodSet& set, int nutrientCount) {
  struct Candidate {
    int code;
    SuggestionFit fit;
    FoodRecord record;
  };
  // Counts all foods of the set, also those left out: one drinkable milk passes if three dry milks
  // share its main word.
  std::map<std::string, int> kinds;
  for (const SetFood& f : set.foods) ++kinds[mainWord(f.name)];
  std::vector<Candidate> candidates;
  for (size_t k = 0; k < set.foods.size(); ++k) {
    const SetFood& food = set.foods[k];
    const int code = static_cast<int>(k) + 1;
    const SuggestionFit fit = suggestionFit(food, code);
    if (fit == SuggestionFit::kLeftOut || kinds[mainWord(food.name)] < kCommonKind) continue;
    candidates.push_back({code, fit, food.record()});
  }
  std::set<int> kept;
  // Points into candidates, which must not grow or be reordered from here on.
  std::vector<const Candidate*> ranked;
  for (int n = 0; n < nutrientCount; ++n) {
    // The two kinds are ranked apart, so a fortified food with a very high value cannot push an
    // everyday food out of its 40 places.
    for (SuggestionFit fit : {SuggestionFit::kEveryday, SuggestionFit::kSpecialty}) {
      ranked.clear();
      for (const Candidate& c : candidates) {
        // A value of zero or below, such as -1 for no value, never earns a place, so a nutrient
        // may end with fewer foods than its limit.
        if (c.fit == fit && c.record.values[static_cast<size_t>(n)] > 0.0f) ranked.push_back(&c);
      }
      const size_t keep = static_cast<size_t>(
          fit == SuggestionFit::kEveryday ? kSuggestionsPerNutrient : kSpecialtyPerNutrient);
      const size_t count = std::min(keep, ranked.size());
      std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(count), ranked.end(),
                        [n](const Candidate* a, const Candidate* b) {
                          const float x = a->record.values[static_cast<size_t>(n)];
                          const float y = b->record.values[static_cast<size_t>(n)];
                          // Equal values go by the lower code. partial_sort does not keep the
                          // order of equals, so without this the choice at the cut-off could vary.
                          return x != y ? x > y : a->code < b->code;
                        });
      for (size_t i = 0; i < count; ++i) kept.insert(ranked[i]->code);
    }
  }
  std::vector<SuggestedFood> foods;
  // Walking the candidates, not the ranking, gives the result by rising code.
  for (const Candidate& c : candidates) {
    if (!kept.count(c.code)) continue;
    SuggestedFood s;
    s.code = static_cast<float>(c.code);
    s.kind =
        c.fit == SuggestionFit::kEveryday ? SuggestionKind::kEveryday : SuggestionKind::kSpecialty;
    s.food = c.record;
    // Overwrites whatever cost the record held; name, serving and nutrient values stay as copied.
    s.food.cost = -1.0f;
    foods.push_back(s);
  }
  return foods;
}

}  // namespace tov2
