// The 30-character names the category lists show, made from a source's long
// description ("Chicken, broilers or fryers, breast, meat only, cooked,
// roasted") so that the words that tell foods apart survive:
//
//   - the main word (the first word of the description) always whole;
//   - then the other parts in the description's order (part, form, state of
//     cooking, fat level or grade), a brand (a part in capitals) last;
//   - to fit 30 characters, in this order: generic parts dropped ("ALL",
//     "BROILERS OR FRYERS", "INCLUDES ..."), the abbreviation table applied
//     to every word but the main word, text in brackets dropped, and last
//     the name cut after its last whole word;
//   - foods of one category that would get the same name get further
//     distinguishing parts of their descriptions moved forward instead.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tov2 {

// The abbreviation table: the word and the abbreviation a dietitian reads
// without thinking, in alphabetical order of the word.
const std::vector<std::pair<std::string, std::string>>& nameAbbreviations();

// Every word of `text` (words separated by blanks and "/") replaced by its
// abbreviation where the table has one.
std::string abbreviated(const std::string& text);

// Commas and tabs as blanks, each run of blanks as one, none at the end.
std::string singleBlanks(const std::string& text);

// The text without what stands in brackets, blanks made single.
std::string withoutBrackets(const std::string& text);

// The name of a food from its long description: upper case, no comma, at
// most 30 characters.
std::string foodName(const std::string& description);

// A food to name: its category and its long description; `name` is set.
struct NamedFood {
  int category = 0;
  std::string description;
  std::string name;
};

// Names every food (`foodName`), then makes the names unique within each
// category (category 0 is no category and is left alone) by moving the
// description's distinguishing parts forward. Foods whose descriptions
// differ in nothing the rules keep get the shortest further part of their
// description that differs; only foods whose descriptions are the same get
// a number.
void nameFoods(std::vector<NamedFood>& foods);

}  // namespace tov2
