#include "importers/food_names.h"

#include <algorithm>
#include <map>
#include <set>

#include "formats/abbreviations.h"
#include "formats/foodbase.h"
#include "terminal/text.h"

namespace tov2 {

const std::vector<std::pair<std::string, std::string>>& nameAbbreviations() {
  return wordAbbreviations();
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

std::string collapseBlanks(const std::string& text) { return singleBlanks(text); }

std::string abbreviation(const std::string& word) {
  static const std::map<std::string, std::string> table(nameAbbreviations().begin(),
                                                        nameAbbreviations().end());
  auto at = table.find(word);
  return at == table.end() ? word : at->second;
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
  return collapseBlanks(out);
}

namespace {

bool generic(const std::string& part) {
  static const std::set<std::string> words = {
      "ALL",           "BROILERS OR FRYERS", "BROILER OR FRYERS",       "ALL TYPES",
      "ALL VARIETIES", "ALL AREAS",          "ALL COMMERCIAL VARIETIES"};
  return words.count(part) || part.rfind("INCLUDES ", 0) == 0 || part.rfind("(INCLUDES", 0) == 0;
}

// A part written in capitals in the description: a brand or a product name.
bool brand(const std::string& part) {
  int letters = 0;
  for (char c : part) {
    if (c >= 'a' && c <= 'z') return false;
    if (c >= 'A' && c <= 'Z') ++letters;
  }
  return letters >= 2;
}

// The parts of a description in name order: the first part (holding the
// main word) first, brand parts last (the maker, the first of several,
// at the very end), upper case, "PREPARED-FROM-RECIPE" as "HOMEMADE".
std::vector<std::string> descriptionParts(const std::string& description) {
  std::vector<std::string> plain, brands;
  size_t start = 0;
  bool first = true;
  while (start <= description.size()) {
    size_t end = description.find(',', start);
    if (end == std::string::npos) end = description.size();
    std::string raw = collapseBlanks(description.substr(start, end - start));
    while (!raw.empty() && (raw[0] == ' ' || raw[0] == '"')) raw.erase(0, 1);
    start = end + 1;
    if (raw.empty()) continue;
    std::string part = upperCase(raw);
    for (const char* recipe : {"PREPARED-FROM-RECIPE", "PREPARED FROM RECIPE"}) {
      size_t at = part.find(recipe);
      if (at != std::string::npos) part.replace(at, std::string(recipe).size(), "HOMEMADE");
    }
    (!first && brand(raw) ? brands : plain).push_back(part);
    first = false;
  }
  if (brands.size() > 1) std::rotate(brands.begin(), brands.begin() + 1, brands.end());
  plain.insert(plain.end(), brands.begin(), brands.end());
  return plain;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

// The parts made shorter for the name: generic parts dropped, every word but
// the main word abbreviated, brackets dropped; empty parts left out.
std::vector<std::string> shortParts(const std::vector<std::string>& parts,
                                    bool keepBrackets = false) {
  std::vector<std::string> out;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0 && generic(parts[k])) continue;
    std::string p = parts[k];
    if (k == 0) {
      size_t blank = p.find(' ');
      if (blank != std::string::npos) p = p.substr(0, blank + 1) + abbreviated(p.substr(blank + 1));
    } else {
      p = abbreviated(p);
    }
    if (keepBrackets) {
      for (char& c : p) {
        if (c == '(' || c == ')') c = ' ';
      }
      p = collapseBlanks(p);
      while (!p.empty() && p[0] == ' ') p.erase(0, 1);
    } else {
      p = withoutBrackets(p);
    }
    if (!p.empty()) out.push_back(p);
  }
  return out;
}

// The text cut after its last whole word within 30 characters (the main
// word is kept even if that means cutting inside it).
std::string cutToName(const std::string& text) {
  if (text.size() <= kFoodNameWidth) return text;
  size_t end = text.rfind(' ', kFoodNameWidth);
  if (end == std::string::npos || end == 0) end = kFoodNameWidth;
  std::string out = text.substr(0, end);
  // A cut leaves no word that only joins others ("CHICKEN &", "BEEF W/").
  static const std::set<std::string> joining = {"&",  "W/",   "WO/", "OR",  "AND",  "OF",  "IN",
                                                "TO", "FROM", "-",   "FOR", "WITH", "THE", "A"};
  while (true) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    size_t blank = out.rfind(' ');
    if (blank == std::string::npos || !joining.count(out.substr(blank + 1))) break;
    out.erase(blank);
  }
  return out;
}

// The name of parts in their order, shortened step by step until it fits.
std::string nameOf(const std::vector<std::string>& parts) {
  std::string full = joined(parts);
  if (full.size() <= kFoodNameWidth) return full;
  std::vector<std::string> kept;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k == 0 || !generic(parts[k])) kept.push_back(parts[k]);
  }
  std::string text = joined(kept);
  if (text.size() <= kFoodNameWidth) return text;
  return cutToName(joined(shortParts(parts)));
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

constexpr int kRounds = 60;
// A first part this long or shorter ("PEANUT BUTTER") stays whole.
constexpr size_t kShortFirstPart = 14;

// The parts as single words, the rest of the first part after its main word
// kept as one.
std::vector<std::string> splitWords(const std::vector<std::string>& parts) {
  std::vector<std::string> words;
  for (size_t p = 0; p < parts.size(); ++p) {
    std::vector<std::string> w = wordsOf(parts[p]);
    if (p == 0 && parts[0].size() <= kShortFirstPart) {
      words.push_back(parts[0]);
    } else if (p == 0 && w.size() > 1) {
      words.push_back(w[0]);
      words.push_back(joined(std::vector<std::string>(w.begin() + 1, w.end())));
    } else {
      words.insert(words.end(), w.begin(), w.end());
    }
  }
  return words;
}

// A colliding food's name: the main word, the parts moved forward (in the
// order they were found), the rest of the first part, the other parts; cut
// to fit.
std::string forwardName(const std::vector<std::string>& parts, const std::vector<int>& forward,
                        bool words) {
  if (parts.empty()) return "";
  std::vector<std::string> first = wordsOf(parts[0]);
  // In the description's order, parts that tell nothing apart dropped from
  // the end until the name fits (a long first part's words after the main
  // word are such a part).
  {
    std::vector<std::pair<std::string, bool>> units;  // text, must stay
    if (!words && parts[0].size() > kShortFirstPart && first.size() > 1) {
      units.push_back({first[0], true});
      units.push_back({joined(std::vector<std::string>(first.begin() + 1, first.end())), false});
    } else {
      units.push_back({parts[0], true});
    }
    for (size_t p = 1; p < parts.size(); ++p) units.push_back({parts[p], forward[p] != 0});
    auto text = [&] {
      std::string out;
      for (const auto& [t, keep] : units) out += (out.empty() ? "" : " ") + t;
      return out;
    };
    for (size_t u = units.size(); text().size() > kFoodNameWidth && u-- > 1;) {
      if (!units[u].second) units.erase(units.begin() + static_cast<long>(u));
    }
    if (text().size() <= kFoodNameWidth) return text();
  }
  std::vector<std::string> ordered, rest;
  if (!words && first.size() > 1 && parts[0].size() > kShortFirstPart) {
    ordered.push_back(first[0]);
    if (first.size() > 1)
      rest.push_back(joined(std::vector<std::string>(first.begin() + 1, first.end())));
  } else {
    ordered.push_back(parts[0]);
  }
  std::vector<std::string> later;
  std::vector<size_t> moved;
  for (size_t p = 1; p < parts.size(); ++p) {
    if (forward[p])
      moved.push_back(p);
    else
      later.push_back(parts[p]);
  }
  std::stable_sort(moved.begin(), moved.end(),
                   [&](size_t a, size_t b) { return forward[a] < forward[b]; });
  for (size_t p : moved) ordered.push_back(parts[p]);
  ordered.insert(ordered.end(), rest.begin(), rest.end());
  ordered.insert(ordered.end(), later.begin(), later.end());
  return cutToName(joined(ordered));
}

}  // namespace

std::string foodName(const std::string& description) {
  return nameOf(descriptionParts(description));
}

void nameFoods(std::vector<NamedFood>& foods) {
  for (NamedFood& f : foods) f.name = foodName(f.description);
  // Foods whose names collide: the parts that tell them apart (those not
  // common to all of them) move forward, right after the main part. A part
  // once moved forward stays there, so the rounds end.
  std::vector<std::vector<std::string>> parts(foods.size());
  // The round each part was first found to tell a food apart (0: never);
  // the earliest come first in the name.
  std::vector<std::vector<int>> forward(foods.size());
  std::vector<int> level(foods.size(), -1);  // -1 not yet colliding, then kParts or kWords
  enum { kParts, kWords };
  int stage = kParts;
  for (int round = 0; round < kRounds; ++round) {
    std::map<std::pair<int, std::string>, std::vector<size_t>> byName;
    for (size_t k = 0; k < foods.size(); ++k) {
      if (foods[k].category != 0) byName[{foods[k].category, foods[k].name}].push_back(k);
    }
    bool changed = false;
    for (auto& [key, group] : byName) {
      if (group.size() < 2) continue;
      for (size_t k : group) {
        if (level[k] == -1) parts[k] = shortParts(descriptionParts(foods[k].description), true);
        if (level[k] < stage) {
          if (stage == kWords) parts[k] = splitWords(parts[k]);
          forward[k].assign(parts[k].size(), 0);
          level[k] = stage;
        }
      }
      for (size_t k : group) {
        for (size_t p = 1; p < parts[k].size(); ++p) {
          for (size_t o : group) {
            if (o != k &&
                std::find(parts[o].begin(), parts[o].end(), parts[k][p]) == parts[o].end()) {
              if (forward[k][p] == 0) forward[k][p] = round + 1;
            }
          }
        }
      }
      for (size_t k : group) {
        std::string name = forwardName(parts[k], forward[k], stage == kWords);
        if (name != foods[k].name) {
          foods[k].name = name;
          changed = true;
        }
      }
    }
    if (!changed) {
      if (stage == kWords) break;
      stage = kWords;  // parts did not do: the same with single words
    }
  }
  // Names that still collide: a word of the description that the name
  // lacks, from its end (where the source puts what sets a food apart),
  // takes the place of the name's last words. Only foods whose descriptions
  // hold no such word (the same text twice) get a number.
  std::map<int, std::set<std::string>> taken;
  for (NamedFood& f : foods) {
    if (f.category == 0) continue;
    std::set<std::string>& names = taken[f.category];
    std::string name = f.name;
    if (names.count(name)) {
      std::vector<std::string> words =
          wordsOf(joined(shortParts(descriptionParts(f.description), true)));
      std::vector<std::string> have = wordsOf(f.name);
      for (auto w = words.rbegin(); w != words.rend() && names.count(name); ++w) {
        if (w->size() + 2 > kFoodNameWidth) continue;
        if (std::find(have.begin(), have.end(), *w) != have.end()) continue;
        std::string tried = cutToName(f.name.substr(0, kFoodNameWidth - w->size() - 1)) + " " + *w;
        if (!names.count(tried)) name = tried;
      }
    }
    for (int n = 2; names.count(name); ++n) {
      std::string tail = " " + std::to_string(n);
      name = cutToName(f.name.substr(0, kFoodNameWidth - tail.size())) + tail;
    }
    f.name = name;
    names.insert(name);
  }
}

}  // namespace tov2
