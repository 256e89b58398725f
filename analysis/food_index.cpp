/*
 * Builds a table of the words in all the foods' names and descriptions and answers queries from it
 * without touching the disks. buildFoodIndex gathers the foods from the category files, with
 * details and use counts, and the FoodIndex constructor sorts them and lists, for each word, the
 * foods that hold it. Foods are referred to by position in foods_, so the order set at
 * construction is also the order of results within each rank. Words and queries are both cut at
 * characters other than ASCII letters and digits and put in capitals, which lets them be compared
 * directly.
 */
#include "analysis/food_index.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "analysis/diet_record.h"
#include "disks/disk_error.h"
#include "formats/categories.h"
#include "formats/format_error.h"
#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

bool isWordByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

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

}  // namespace

// Anything but a letter or digit ends a word, so "1/2 cup" gives 1, 2 and CUP; text without either
// gives an empty list.
std::vector<std::string> searchWords(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (isWordByte(c)) {
      word += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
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
  // Most used first, then shorter names, then by alphabet. find relies on the used foods standing
  // in front.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (foods[a].uses != foods[b].uses) return foods[a].uses > foods[b].uses;
    if (names[a].size() != names[b].size()) return names[a].size() < names[b].size();
    return names[a] < names[b];
  });
  for (size_t k : order) {
    // A code met again is dropped, which keeps the entry that sorts first. The size limit is there
    // because the word lists hold positions as 16-bit numbers.
    if (byCode_.count(foods[k].code) || foods_.size() == UINT16_MAX) continue;
    byCode_[foods[k].code] = static_cast<int>(foods_.size());
    foods_.push_back(std::move(foods[k]));
  }
  // The words in the order first met, each with its foods; then sorted. A
  // deque keeps the words where they are, for the views of `idOf`.
  std::unordered_map<std::string_view, size_t> idOf;
  std::deque<std::string> met;
  std::vector<std::vector<uint16_t>> inName, inFood;
  idOf.reserve(1 << 15);
  inName.reserve(1 << 15);
  inFood.reserve(1 << 15);
  std::string text;
  for (size_t k = 0; k < foods_.size(); ++k) {
    const uint16_t at = static_cast<uint16_t>(k);
    text = foods_[k].name;
    // The name and description are scanned as one text, and a word starting before nameEnd belongs
    // to the name. The blank put between them keeps their words from running together, and the one
    // at the end guarantees that the search for a word's end succeeds.
    const size_t nameEnd = text.size();
    text += " " + foods_[k].description + " ";
    for (char& c : text)
      c = isWordByte(c) ? (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) : ' ';
    for (size_t start = text.find_first_not_of(' '); start != std::string::npos;
         start = text.find_first_not_of(' ', start)) {
      const size_t end = text.find(' ', start);
      std::string_view word(text.data() + start, end - start);
      auto it = idOf.find(word);
      if (it == idOf.end()) {
        met.emplace_back(word);
        // The key must view the copy in met, not text, which is overwritten for the next food.
        it = idOf.emplace(std::string_view(met.back()), met.size() - 1).first;
        inName.emplace_back();
        inFood.emplace_back();
      }
      std::vector<uint16_t>& food = inFood[it->second];
      // Foods are visited in rising order, so comparing with the last entry is enough to list a
      // food once per word.
      if (food.empty() || food.back() != at) food.push_back(at);
      std::vector<uint16_t>& name = inName[it->second];
      if (start < nameEnd && (name.empty() || name.back() != at)) name.push_back(at);
      start = end;
    }
  }
  // Numbers are sorted instead of the words themselves, so that words_, inName_ and inFood_ can be
  // filled in step and share one numbering. Moving the words out spoils the views in idOf, which
  // is not used after this.
  std::vector<size_t> sorted(met.size());
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
  std::sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) { return met[a] < met[b]; });
  for (size_t i : sorted) {
    words_.push_back(std::move(met[i]));
    inName_.push_back(std::move(inName[i]));
    inFood_.push_back(std::move(inFood[i]));
  }
}

std::vector<int> FoodIndex::find(const std::string& query) const {
  const std::vector<std::string> words = searchWords(query);
  std::vector<int> found;
  if (words.empty()) {
    // Stops at the first food without uses, which is correct only because the constructor sorts by
    // uses.
    for (size_t k = 0; k < foods_.size() && foods_[k].uses > 0; ++k)
      found.push_back(static_cast<int>(k));
    return found;
  }
  // For each food, how many of the query's words its name holds, its name or
  // description, and its name or description as a prefix; `last*` keeps a
  // food from counting one word twice.
  const size_t n = foods_.size();
  std::vector<uint8_t> inName(n, 0), inFood(n, 0), asPrefix(n, 0);
  std::vector<uint8_t> lastName(n, 0), lastFood(n, 0), lastPrefix(n, 0);
  uint8_t step = 0;
  auto count = [&](const std::vector<uint16_t>& foods, std::vector<uint8_t>& into,
                   std::vector<uint8_t>& last) {
    for (uint16_t f : foods) {
      // step differs for each query word and starts at 1, so the zeros in `last` mean not yet
      // counted. With "CH", a food holding both CHICKEN and CHEESE is counted once.
      if (last[f] != step) last[f] = step, ++into[f];
    }
  };
  for (const std::string& w : words) {
    // The counters are bytes and reach 254 at most here, so after this break no food can equal
    // step and the result is empty.
    if (++step == UINT8_MAX) break;  // more words than any food holds
    // The words of the same first letter form one run of the table, and
    // those that begin with `w` one run within it.
    auto first = std::lower_bound(words_.begin(), words_.end(), w.substr(0, 1));
    // The table is sorted, so the run ends at the first word with another first letter. The whole
    // run is tried, not just the prefixes, because abbreviations can stand anywhere in it.
    for (auto at = first; at != words_.end() && (*at)[0] == w[0]; ++at) {
      const size_t id = static_cast<size_t>(at - words_.begin());
      if (at->compare(0, w.size(), w) == 0) {
        count(inFood_[id], asPrefix, lastPrefix);
      } else if (!abbreviates(w, *at)) {
        continue;
      }
      count(inName_[id], inName, lastName);
      count(inFood_[id], inFood, lastFood);
    }
  }
  // Every word a prefix, in the name; in the description; then abbreviations.
  std::array<std::vector<int>, 4> tiers;
  for (size_t k = 0; k < n; ++k) {
    // A food must match every word of the query: its count has to equal the number of words, which
    // step holds after the loop.
    if (inFood[k] != step) continue;
    // Gives tier 0 to 3: 2 is added when some word matched only as an abbreviation, 1 when some
    // word is missing from the name. For "chick rst", a food named CHICKEN ROASTED gets 2 + 0 = 2.
    tiers[(asPrefix[k] == step ? 0 : 2) + (inName[k] == step ? 0 : 1)].push_back(
        static_cast<int>(k));
  }
  for (const std::vector<int>& tier : tiers) found.insert(found.end(), tier.begin(), tier.end());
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

// Counts FOOD lines, not records, so a food listed twice in one diet counts twice. Records that
// cannot be read are passed over.
std::map<int, int> foodUses(const DietRecords& diets) {
  std::map<int, int> uses;
  for (const std::string& name : diets.names()) {
    if (!isDietRecordName(name)) continue;
    std::optional<std::string> text = diets.read(name);
    if (!text) continue;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
      // The part from # on is cut before the = is looked for, so an = within a remark does not
      // make a line count.
      line = trimmed(line.substr(0, line.find('#')));
      auto eq = line.find('=');
      if (eq == std::string::npos || upperCase(trimmed(line.substr(0, eq))) != "FOOD") continue;
      std::istringstream value(line.substr(eq + 1));
      int code = 0;
      // Only the whole number at the start of the value is read, and what follows it is ignored;
      // codes outside 1 to 8000 are not counted.
      if (value >> code && code >= 1 && code <= 8000) ++uses[code];
    }
  }
  return uses;
}

FoodIndex buildFoodIndex(const Drives& drives, const FoodDetails& details,
                         const std::map<int, int>& uses) {
  CategoryTable table = categoryTable();
  // Failing to read the spare names does not stop the build; categories that still have no name
  // are skipped below.
  try {
    nameSpares(table, readSpareNames(drives));
  } catch (const DiskError&) {
  } catch (const FormatError&) {
  }
  std::vector<IndexedFood> foods;
  for (const Category& category : table) {
    if (isUnnamedSpare(category.displayName)) continue;
    std::vector<CategoryFood> listed;
    // A category that cannot be read is left out and the others are still indexed.
    try {
      listed = readCategory(drives, category.file);
    } catch (const DiskError&) {
      continue;
    } catch (const FormatError&) {
      continue;
    }
    for (const CategoryFood& c : listed) {
      // Starts with weight 0 for not known, the name as description, and no uses; details and uses
      // replace these where the code has an entry, and an empty description leaves the name in
      // place.
      IndexedFood f{c.code, c.name, c.servingSize, trimmed(category.displayName), 0.0f, c.name, 0};
      if (auto d = details.find(c.code); d != details.end()) {
        f.grams = d->second.grams;
        if (!d->second.description.empty()) f.description = d->second.description;
      }
      if (auto u = uses.find(c.code); u != uses.end()) f.uses = u->second;
      foods.push_back(std::move(f));
    }
  }
  return FoodIndex(std::move(foods));
}

}  // namespace tov2::analysis
