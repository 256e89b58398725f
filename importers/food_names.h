// The 30-character names the category lists show, made from a source's long
// description ("Fish, tuna, light, canned in water") so that the name says
// what the food is and what tells it from its neighbours:
//
//   - the food itself first: a group word of the tables ("Fast foods",
//     "Beverages", "Fish", "Cereals ready-to-eat") goes where the category
//     already says it, so "Fish, tuna, ..." reads TUNA; a baby food reads
//     BABY before its food, wherever it is filed;
//   - then the other parts in the description's order, details that rarely
//     tell foods apart ("separable lean only", "all grades") behind them,
//     the maker of a branded food last;
//   - a negation stays with its word ("NO SALT", "NOT FORTIFIED", "CAFFEINE
//     FREE"), and a part is kept or left out whole;
//   - to fit 30 characters: generic parts go ("ALL", "BROILERS OR FRYERS",
//     "INCLUDES ..."), then text in brackets, then words take the
//     abbreviation table's forms, then parts are left out, the maker and
//     details first; abbreviations are written out again wherever the name
//     still fits;
//   - only a food part longer than 30 characters is cut, after a whole word,
//     and never so that it ends in a joining word ("W/", "AND", "NOT");
//   - foods of one category that would get the same name keep the parts of
//     their descriptions that tell them apart.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tov2 {

// The abbreviation table: the word and the abbreviation a dietitian reads
// without thinking, in alphabetical order of the word.
const std::vector<std::pair<std::string, std::string>>& nameAbbreviations();

// The phrases of a description a name writes shorter or plainer, each as the
// phrase and its form in the name ("WITHOUT SALT" reads "NO SALT").
const std::vector<std::pair<std::string, std::string>>& namePhrases();

// The words a name may end in only as part of a phrase: words that join or
// negate the next word ("W/", "AND", "OF", "NOT", "NO").
bool joiningWord(const std::string& word);

// Every word of `text` (words separated by blanks and "/") replaced by its
// abbreviation where the table has one.
std::string abbreviated(const std::string& text);

// Commas and tabs as blanks, each run of blanks as one, none at the end.
std::string singleBlanks(const std::string& text);

// The text without what stands in brackets, blanks made single.
std::string withoutBrackets(const std::string& text);

// The runs of words in capitals in a description, in order ("KEEBLER, FUDGE
// SHOPPE, Coconut Dreams Cookies" has KEEBLER and FUDGE SHOPPE): a maker
// first, then its product names. Abbreviations of the tables (BBQ, DHA) and
// brands named as examples ("assorted brands including CREAM OF WHEAT") are
// no brand.
std::vector<std::string> capitalRuns(const std::string& description);

// The name of a food from its long description: upper case, no comma, at
// most 30 characters. `category` (a category number, 0 for none) is where
// the food is filed: a group word the category says is left out.
std::string foodName(const std::string& description, int category = 0);

// A food to name: its category and its long description; `name` is set.
struct NamedFood {
  int category = 0;
  std::string description;
  std::string name;
};

// Names every food (`foodName`), then makes the names unique within each
// category (category 0 is no category and is left alone): foods that would
// share a name keep the parts of their descriptions that tell them apart;
// only foods whose descriptions are the same get a number.
void nameFoods(std::vector<NamedFood>& foods);

}  // namespace tov2
