/*
 * Runs the full-screen food search as a loop of reading a key, changing the state and redrawing
 * the rows that depend on it. The state is the query, the entries found for it, the cursor and the
 * entry on the top row. An edit of the query searches again and puts the cursor back on the first
 * entry, while a cursor key only moves within the entries already found. An entry is a position in
 * the index's foods, so a food is reached through two lookups, and its code is what the caller
 * gets.
 */
#include "analysis/food_finder.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "analysis/client_data.h"
#include "terminal/keys.h"
#include "terminal/text.h"

namespace tov2::analysis {
namespace {

constexpr int kHeadingRow = 2;
constexpr int kQueryRow = 3;
constexpr int kColumnsRow = 4;
// The list fills rows 5 to 18 (kListRows is 14), so a longer list would run into the status row at
// 20.
constexpr int kFirstListRow = 5;
constexpr int kStatusRow = 20;
constexpr int kDescriptionRow = 21;
constexpr int kDescriptionRows = 3;
constexpr int kCommandRow = 24;
constexpr size_t kMaxQuery = 60;
constexpr int kWidth = 79;

const std::vector<std::string> kFindHelp = {
    "FIND A FOOD",
    "",
    "Type a few letters of any words of the food's name or description, in any",
    "order: each letter narrows the list of all the foods of the data base, of",
    "every category. \"chick brea rst\" finds the roasted chicken breasts.",
    "BACKSPACE rubs out the last letter. With nothing typed the list holds the",
    "foods this workspace has used most in its diet records.",
    "",
    "UP and DOWN ARROWS, PG UP and PG DN, HOME and END move the cursor; the food",
    "under it shows its whole description and the weight of its serving.",
    "RETURN takes the food: its servings (or grams: 150 G) and meal code follow.",
    "ESC goes back to the food list without a food. Every letter, Q too, is typed.",
};

// The text cut into rows of at most `width` characters, broken at blanks.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
  std::vector<std::string> rows;
  std::string row;
  std::istringstream words(text);
  for (std::string piece; words >> piece;) {
    // A word longer than a whole row is cut hard: with width 5, "ab abcdefg" gives the rows "ab",
    // "abcde" and "fg". The row begun before it is put out first to keep the order.
    while (piece.size() > width) {
      if (!row.empty()) rows.push_back(row);
      row.clear();
      rows.push_back(piece.substr(0, width));
      piece = piece.substr(width);
    }
    // The 1 counts the blank that will join the word to the row.
    if (!row.empty() && row.size() + 1 + piece.size() > width) {
      rows.push_back(row);
      row.clear();
    }
    row += (row.empty() ? "" : " ") + piece;
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

std::string listLine(const IndexedFood& f) {
  char text[96];
  std::snprintf(text, sizeof text, "%4d  %-30.30s  %-12.12s  %-14.14s", f.code,
                trimmed(f.name).c_str(), trimmed(f.servingSize).c_str(), f.category.c_str());
  return padded(text, kWidth);
}

}  // namespace

FoodFinder::FoodFinder(ScreenRoutines& routines, Console& console, const FoodIndex& index)
    : routines_(routines), console_(console), index_(index) {
  // With the query still empty this finds the foods with recorded uses, so the first draw already
  // has its list.
  search();
}

std::optional<int> FoodFinder::run() {
  draw();
  for (;;) {
    // "FIND -> " takes columns 1 to 8, so the query starts at column 9.
    routines_.screen().locate(kQueryRow,
                              9 + static_cast<int>(query_.size()));  // where typing goes on
    std::string k = console_.readKey();
    if (k.empty()) continue;
    // Cursor and function keys come as two bytes, a zero and then the scan code.
    if (k.size() == 2 && k[0] == '\0') {
      const int scan = static_cast<unsigned char>(k[1]);
      if (scan == key::kScanUp) move(-1);
      if (scan == key::kScanDown) move(1);
      if (scan == key::kScanPageUp) move(-kListRows);
      if (scan == key::kScanPageDown) move(kListRows);
      if (scan == key::kScanHome) move(-cursor_);
      // A step past the end is enough, as move() stops at the last entry.
      if (scan == key::kScanEnd) move(static_cast<int>(found_.size()));
      if (scan == key::kScanF1) {
        routines_.helpScreen(kFindHelp);
        draw();
      }
      continue;
    }
    const char c = k[0];
    if (c == key::kEscape) return std::nullopt;
    if (c == key::kReturn) {
      if (!found_.empty())
        return index_.foods()[static_cast<size_t>(found_[static_cast<size_t>(cursor_)])].code;
      routines_.beep();
      continue;
    }
    if (c == key::kBackspace || c == 127) {
      // pop_back() on an empty string is undefined, so the key is ignored here.
      if (query_.empty()) continue;
      query_.pop_back();
    } else if (static_cast<unsigned char>(c) >= ' ' && static_cast<unsigned char>(c) < 127 &&
               query_.size() < kMaxQuery) {
      query_ += c;
    } else {
      continue;
    }
    search();
    drawQuery();
    drawList();
    drawFood();
  }
}

void FoodFinder::search() {
  found_ = index_.find(query_);
  // The old positions mean nothing in the new result, which may be shorter.
  top_ = 0;
  cursor_ = 0;
}

void FoodFinder::move(int step) {
  const int count = static_cast<int>(found_.size());
  // Without entries the upper bound below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (count == 0) return;
  cursor_ = std::clamp(cursor_ + step, 0, count - 1);
  if (cursor_ < top_) top_ = cursor_;
  // Scrolls just far enough to show the cursor on the last row: page down from entry 13 with top 0
  // goes to entry 27 and top 14.
  if (cursor_ >= top_ + kListRows) top_ = cursor_ - kListRows + 1;
  drawList();
  drawFood();
}

void FoodFinder::draw() {
  routines_.titleBar();
  routines_.printAt(kHeadingRow, 1,
                    "< FIND A FOOD >  EACH LETTER TYPED NARROWS THE LIST OF ALL FOODS");
  routines_.printAt(kColumnsRow, 1, "CODE  FOOD                            SERVING       CATEGORY");
  routines_.commandBar(
      kCommandRow, "TYPE WORDS  \x18\x19 PGUP PGDN MOVE  RETURN TAKES THE FOOD  ESC BACK  F1 HELP");
  drawQuery();
  drawList();
  drawFood();
}

void FoodFinder::drawQuery() {
  routines_.blankRows(kQueryRow, kQueryRow);
  routines_.printAt(kQueryRow, 1, "FIND -> " + query_);
}

void FoodFinder::drawList() {
  for (int r = 0; r < kListRows; ++r) {
    const int entry = top_ + r;
    // Blanked before the check for the end, so that a shorter result leaves no lines of the longer
    // one.
    routines_.blankRows(kFirstListRow + r, kFirstListRow + r);
    if (entry >= static_cast<int>(found_.size())) continue;
    if (entry == cursor_) routines_.highlightColours();
    routines_.printAt(
        kFirstListRow + r, 1,
        listLine(index_.foods()[static_cast<size_t>(found_[static_cast<size_t>(entry)])]));
    // Set back after each row, or the highlight would carry on into what is printed next.
    routines_.normalColours();
  }
}

void FoodFinder::drawFood() {
  routines_.blankRows(kStatusRow, kDescriptionRow + kDescriptionRows - 1);
  std::string status;
  if (found_.empty()) {
    // A query of blanks alone counts as nothing typed, as it gives the search no words.
    status = query_.find_first_not_of(' ') == std::string::npos
                 ? "NO FOOD USED YET IN THIS WORKSPACE: TYPE A FEW LETTERS OF A FOOD'S NAME"
                 : "** NO FOOD HOLDS ALL THESE WORDS **";
    routines_.printAt(kStatusRow, 1, status);
    return;
  }
  const IndexedFood& f = index_.foods()[static_cast<size_t>(found_[static_cast<size_t>(cursor_)])];
  // The weight in grams is added only when it differs from the one servingWeightOf() gets from the
  // serving text.
  status = (query_.find_first_not_of(' ') == std::string::npos ? "MOST USED: " : "FOUND: ") +
           std::to_string(cursor_ + 1) + " OF " + std::to_string(found_.size()) + "   SERVING " +
           trimmed(f.servingSize) +
           (f.grams <= 0.0f                             ? "  (WEIGHT NOT KNOWN)"
            : servingWeightOf(f.servingSize) == f.grams ? ""
                                                        : " = " + numberText(f.grams) + " G");
  routines_.printAt(kStatusRow, 1, padded(status, kWidth));
  std::vector<std::string> rows = wrapped(f.description, kWidth);
  // Rows of the description beyond the third are left out, which keeps the command bar on row 24
  // intact.
  for (int r = 0; r < kDescriptionRows && r < static_cast<int>(rows.size()); ++r) {
    routines_.printAt(kDescriptionRow + r, 1, rows[static_cast<size_t>(r)]);
  }
}

}  // namespace tov2::analysis
