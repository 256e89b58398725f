// The findings of the client page: what a day of the client's own foods
// lacks and where it goes past a limit, drawn from the analysis block.
//
// A nutrient is short below 2/3 of its standard value. A limit is passed
// above the most for a day: sodium and cholesterol the standard's value where
// the hand-over carries one, else 2400 mg and 300 mg; fat 30 % of the
// recommended calories (35 % for the DRI), saturated fat 10 %, at 9 kcal a
// gram (no fat limits under 4 years); calories 120 % of the recommended.
//
// Each finding names the foods of the day that gave most of the nutrient (at
// most two, the second only when it gave a tenth or more), and for a
// shortfall up to three foods of the suggestion file, the richest in the
// nutrient for a serving first, each with the servings (1 to 3, by halves)
// that close the gap to the standard. A suggested food is never high in a
// limit (one serving above 20 % of it), never adds more than 5 % of a limit
// the day has passed, and never takes the day past a limit it kept; two
// suggestions never share their first word (no two yogurts); specialty foods
// only when no everyday food qualifies. Findings stand in order of how far
// each lies from its standard or limit, the farthest first.
#pragma once

#include <string>
#include <vector>

#include "formats/suggestion_file.h"
#include "handover/shared_block.h"

namespace tov2 {

inline constexpr float kShortShare = 2.0f / 3.0f;

enum class FindingKind { kShort, kOverLimit };

struct FoodShare {
  std::string name;  // the food's name as the list holds it, trimmed
  float share = 0;   // of the day's total, 0 to 1
  bool operator==(const FoodShare&) const = default;
};

struct Suggestion {
  float code = 0;
  std::string name;     // trimmed
  std::string serving;  // the serving size text, trimmed ("1 CUP")
  float servings = 1;   // 1 to 3 by halves
  float adds = 0;       // the nutrient the servings add
  bool operator==(const Suggestion&) const = default;
};

struct Finding {
  FindingKind kind = FindingKind::kShort;
  int nutrient = 0;
  float total = 0;   // the day's amount
  float target = 0;  // the standard value (short) or the limit (over)
  std::vector<FoodShare> sources;
  std::vector<Suggestion> suggestions;
  int message = 0;  // the message of MSGFIL about it, 0 for none
  // Percent of the target, rounded; how far from it (0 to 1 short, above 0
  // over), by which the findings are ranked.
  float percent() const;
  float distance() const;
};

// The most for a day of limit nutrient n (1 calories, 3 fat, 4 saturated
// fat, 7 cholesterol, 14 sodium) for this analysis; 0 when it has none.
float dayLimit(const AnalysisBlock& a, int n);
// The limit nutrients, in the order the page shows them.
const std::vector<int>& limitNutrients();
bool isLimit(int n);

// The findings of the analysis, ranked. `foods`: the suggestion file (empty:
// findings without suggestions). A nutrient not used, or with no standard
// value, has no finding; with several forms of vitamin A or folate, the
// first the standard gives a value for.
std::vector<Finding> clientFindings(const AnalysisBlock& a,
                                    const std::vector<SuggestedFood>& foods);

// A number for the client: whole from 10 on, else one decimal (two below 1).
std::string amountText(float value);
// "1.5 CUP" of "1 CUP" and 1.5 servings; "2 X 3-INCH PIECE" where the text
// starts with no number.
std::string servingsText(const std::string& serving, float servings);

}  // namespace tov2
