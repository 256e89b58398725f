// The index of every food of the data base that the find screen and
// `tov2 --find` search: built once from the category files of the program
// disk, the workspace's food details and the foods its diet records use, so
// that a search reads no file.
//
// A search takes words in any order, each the beginning of a word of the
// food's name, description, other names (the food table's common names and
// the synonyms of food_synonyms.h), case-blind ("chick brea"). A word and
// its abbreviation are the same word (WHOLE and WHL); a word of three
// letters or more also stands for a word that holds its letters in order
// after the same first letter ("rst" for ROASTED), after all others.
//
// The order, best first:
//   0. foods that hold more of the typed words whole (or in the plural), not
//      only their beginnings ("ham": the cured hams before Hamburger);
//   1. foods whose description begins with a typed word (the food itself:
//      "Milk, whole, ..." for "whole milk"; after a group word such as
//      "Cereals,", "Soup," or "Nuts,", and after a meat's animal and the
//      parts saying how it was kept or raised, "Pork, cured,", the next part
//      is the food too), or whose other names or (for a plain food) name do,
//      before foods where the words qualify something else ("Cheese,
//      ricotta, whole milk"), and those before foods that need the
//      letters-in-order rule; a food named by kOftenUsed food lines of the
//      diet records or more rises one such rank;
//   2. within a rank, the foods used most in the workspace's diet records;
//   3. then by points against each food, fewest first: a prepared dish, mix
//      or baby food (a restaurant's dish the typed words name whole counts
//      as one), more for a brand or restaurant item; words of the food
//      itself not typed ("Chicken breast tenders" for "chicken breast"), and
//      typed words it does not hold; words outside brackets that make it
//      other than the plain food and were not typed (low fat, canned,
//      frozen, smoked, stewed; dried, but not of seeds, nuts, spices and
//      beans; cooked forms of fruits and vegetables, raw forms of meat,
//      fish, legumes and grains); the typed words in later parts of the
//      description; a longer description. Points for: words that call it
//      the common form (plain, regular, all varieties, year round average),
//      the household measures its table gives and a place in the dietary
//      surveys (signs of how commonly it is eaten);
//   4. then shorter descriptions.
// Two typed words that no food holds are tried as one ("spare ribs").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "disks/drives.h"
#include "formats/food_details.h"
#include "system/diet_records.h"

namespace tov2::analysis {

struct IndexedFood {
  int code = 0;
  std::string name;         // as the category list holds it
  std::string servingSize;  // as the category list holds it
  std::string category;     // display name without its blanks: "DAIRY FOODS"
  float grams = 0.0f;       // of one serving; 0: not known
  std::string description;  // the long description; the name when none is known
  int uses = 0;             // food lines of the workspace's diet records naming it
  std::string commonNames;  // comma-separated; "" for none
  int measures = 0;         // household measures its table gives
  bool surveyed = false;    // its table marks it as used in dietary surveys
  std::string source;       // its number in its table ("01077"); "" for a food of one's own
};

class FoodIndex {
 public:
  FoodIndex() = default;
  // Foods of equal code after the first are dropped (a food filed twice).
  explicit FoodIndex(std::vector<IndexedFood> foods);

  // The foods that hold every word of `query`, best first (positions in
  // foods()); with no word, the foods the workspace uses, most used first.
  std::vector<int> find(const std::string& query) const;
  const std::vector<IndexedFood>& foods() const { return foods_; }
  // The food of a code; nullptr when the index has none.
  const IndexedFood* byCode(int code) const;

  // Named by this many food lines of the diet records or more, a food rises
  // a rank.
  static constexpr int kOftenUsed = 4;

 private:
  // A word of a food at the part of its description it stands in (0: the
  // food itself; the name's words count by their place in the name, other
  // names as the food itself).
  struct Token {
    uint32_t word;  // in words_
    uint8_t part;
  };
  // What ranks a food apart from its words: its kind (0 plain, 1 prepared,
  // mix or baby food, 2 brand or restaurant), whether it is the raw or dry
  // form of a food eaten cooked.
  struct Traits {
    uint8_t kind = 0;
    bool uncooked = false;
    bool ready = false;   // a restaurant's dish of no brand
    uint8_t markers = 0;  // parts that call it the common form: "plain", "regular", "all ..."
  };
  // What a food is, as one of its names says it: the words of the food
  // itself ("Milk"; "cheddar" of "Cheese, cheddar"; a common name or a
  // synonym) and the words such a name ends in (MILK; CHEESE and CHEDDAR),
  // at headWords_[start]: `words` words, then `ends`.
  struct Head {
    uint32_t start;
    uint8_t words;
    uint8_t ends;
    bool named;  // a common name of the food's table
  };

  std::vector<IndexedFood> foods_;  // most used first, then shorter names
  std::map<int, int> byCode_;
  std::vector<Traits> traits_;
  // The tokens of food k: tokens_[tokenStart_[k]] to tokens_[tokenStart_[k + 1]].
  std::vector<Token> tokens_;
  std::vector<uint32_t> tokenStart_;
  // The heads of food k: heads_[headStart_[k]] to heads_[headStart_[k + 1]].
  std::vector<Head> heads_;
  std::vector<uint32_t> headStart_;
  std::vector<uint32_t> headWords_;
  // The words of food k that make it other than the plain food ("low",
  // "canned", "stewed", ...) unless typed: at modifierStart_[k] in modifiers_.
  std::vector<uint32_t> modifiers_;
  std::vector<uint32_t> modifierStart_;
  // Every word, sorted, each with the foods (positions) that hold it: the
  // words a prefix begins form one run of this table.
  std::vector<std::string> words_;
  std::vector<std::vector<uint16_t>> foodsOf_;
  // The abbreviations of the table, each with the position of its word in
  // words_ (the word a name's WHL stands for).
  std::map<std::string, uint32_t> fullWordOf_;
};

// The upper-case words of a text: its runs of letters and digits.
std::vector<std::string> searchWords(const std::string& text);

// The foods at `found`, one a line: code, name, serving, grams of the
// serving ("-" when not known), category, description.
std::string foundFoodsText(const FoodIndex& index, const std::vector<int>& found);

// How many food lines of the workspace's diet records name each food code,
// as the diet record reader reads them (`details` for a food given in grams).
std::map<int, int> foodUses(const DietRecords& diets, const FoodDetails& details);

// The index of the foods of every category file on the program drive (a file
// that cannot be read adds no food), with `details` and `uses`.
FoodIndex buildFoodIndex(const Drives& drives, const FoodDetails& details,
                         const std::map<int, int>& uses);

}  // namespace tov2::analysis
