/*
 * Turns an analysis block into a ranked list of findings and formats their numbers for the client.
 * clientFindings wraps the block in a Day, which answers what was eaten, what the standard asks
 * and which foods supplied it, and walks the nutrients once. A limit nutrient is compared with
 * dayLimit, and the others with their standard; a shortfall also sends its gap to suggestionsFor,
 * which tests candidate foods against the same limits. Missing arrays, values and limits show up
 * as -1, 0 or empty lists, so each step tests for them before it divides or compares.
 */
#include "handover/client_findings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "formats/numbers.h"
#include "formats/nutrient_slots.h"
#include "rda/standards.h"
#include "terminal/text.h"

namespace tov2 {
namespace {

using nutrient::kCalories;
using nutrient::kCholesterol;
using nutrient::kFat;
using nutrient::kSaturatedFat;
using nutrient::kSodium;

// Limits of their own where the standard gives none.
constexpr float kSodiumMost = 2400.0f;      // mg
constexpr float kCholesterolMost = 300.0f;  // mg
constexpr float kFatShare = 0.30f, kDriFatShare = 0.35f, kSaturatedShare = 0.10f;
constexpr float kFatCaloriesPerGram = 9.0f;
constexpr float kHighCalories = 1.2f;
constexpr float kFatLimitsFromAge = 4.0f;

// A serving is high in a limit above 20 % of it; a day past a limit takes at
// most 5 % more from a suggestion (a label's "high" and "low").
constexpr float kHighServing = 0.20f;
constexpr float kLowAddition = 0.05f;
// The second food of the day is named when it gave this share or more.
constexpr float kNamedShare = 0.10f;
constexpr size_t kSources = 2, kSuggestions = 3;
// Halves are exact in binary, so counting up by this step lands on 3.0 itself and the last serving
// size is tried too.
constexpr float kMostServings = 3.0f, kServingStep = 0.5f;

// Vitamin A (IU, ug RAE, ug RE) and folate (total, ug DFE).
constexpr std::array<std::array<int, 3>, 2> kForms = {{{16, 25, 26}, {23, 27, 0}}};

// Messages of MSGFIL: the one about a nutrient short, and about a limit.
int lowMessage(int n) {
  // Forms of one vitamin share a message: 16, 25 and 26 all give 12, and 23 and 27 give 19. A
  // nutrient without a case still gets its finding, with message 0.
  switch (n) {
    case 2: return 1;
    case 9: return 5;
    case 10: return 6;
    case 12: return 8;
    case 13: return 9;
    case 15: return 11;
    case 16:
    case 25:
    case 26: return 12;
    case 17: return 13;
    case 18: return 14;
    case 19: return 15;
    case 20: return 16;
    case 21: return 17;
    case 22: return 18;
    case 23:
    case 27: return 19;
    case 24: return 20;
    default: return 0;
  }
}
int limitMessage(int n) {
  switch (n) {
    case kFat:
    case kSaturatedFat: return 3;
    case kCholesterol: return 4;
    case kSodium: return 10;
    case kCalories: return 23;
    default: return 0;
  }
}

// A read-only view of one analysis. It keeps a reference to the block, so the block must outlive
// it.
class Day {
 public:
  explicit Day(const AnalysisBlock& a) : a_(a) {
    nutrients_ = std::clamp<int>(a.nutrientCount, 0, kMaxNutrients);
    // Without both food arrays the food count stays 0: findings are still made, but sources()
    // returns an empty list.
    if (a.foodArray.dimensioned() && a.foodValues.dimensioned()) {
      foods_ = std::clamp<int>(roundToInteger(a.foodCount), 0, AnalysisBlock::kMaxFoods);
    }
  }
  bool used(int n) const {
    // The range test comes first, because total() and standard() index the arrays directly and
    // throw on a bad subscript. Callers therefore ask used(n) before either of them.
    if (n < 1 || n > nutrients_ || !a_.nutrientTotals.dimensioned()) return false;
    // A block without flags counts each nutrient as used.
    return !a_.analysisNutrientFlags.dimensioned() || a_.analysisNutrientFlags(n) == 0;
  }
  float total(int n) const { return a_.nutrientTotals(n); }
  float standard(int n) const {
    // Calories (n = 1) have no standard value here; -1 stands for none, as in the array itself.
    return a_.standardValues.dimensioned() && n > 1 ? a_.standardValues(n) : -1.0f;
  }
  // Of a nutrient held in several forms, only the first form the standard
  // has a value for gets a finding.
  bool isTheFormShown(int n) const {
    for (const auto& forms : kForms) {
      if (std::find(forms.begin(), forms.end(), n) == forms.end()) continue;
      for (int form : forms) {
        // The first form that is used and has a standard decides for its group: if 16 has none and
        // 25 has one, the answer is true for 25 and false for 16 and 26. The test form >= 1 skips
        // the 0 that fills up the folate row.
        if (form >= 1 && used(form) && standard(form) > 0.0f) return form == n;
      }
    }
    return true;
  }
  // The foods of the list by code, their amounts of n added (one food
  // entered twice is one source), largest first.
  std::vector<FoodShare> sources(int n) const {
    std::map<float, std::pair<std::string, float>> byCode;
    // The map sorts by code, so the order of entry is kept apart; with the stable sort below,
    // foods of equal share stay as the client listed them.
    std::vector<float> order;
    for (int i = 1; i <= foods_; ++i) {
      const float v = a_.foodValues(i, n);
      if (v <= 0.0f) continue;
      const float code = a_.foodArray(i, 1);
      auto [it, added] = byCode.try_emplace(code, trimmed(a_.foodTexts(i, 1)), 0.0f);
      if (added) order.push_back(code);
      it->second.second += v;
    }
    // Shares are taken of the block's total, not of the sum over the foods. A total of 0 or less
    // gives no sources, which also keeps the division valid.
    const float all = total(n);
    std::vector<FoodShare> shares;
    if (all <= 0.0f) return shares;
    for (float code : order) shares.push_back({byCode[code].first, byCode[code].second / all});
    std::stable_sort(shares.begin(), shares.end(),
                     [](const FoodShare& x, const FoodShare& y) { return x.share > y.share; });
    if (shares.size() > kSources) shares.resize(kSources);
    // Shares of 0.70 and 0.08 leave one source; 0.70 and 0.12 leave both.
    if (shares.size() == kSources && shares[1].share < kNamedShare) shares.pop_back();
    return shares;
  }

 private:
  const AnalysisBlock& a_;
  int nutrients_ = 0;
  int foods_ = 0;
};

std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

std::vector<Suggestion> suggestionsFor(const AnalysisBlock& a, const Day& day, int n, float gap,
                                       const std::vector<SuggestedFood>& foods) {
  struct Limit {
    int nutrient;
    float most;
    bool passed;
  };
  std::vector<Limit> limits;
  // Limits are gathered once for all candidates. One that has no value for this client, or whose
  // nutrient is not used, restricts nothing.
  for (int l : limitNutrients()) {
    const float most = dayLimit(a, l);
    if (most > 0.0f && day.used(l)) limits.push_back({l, most, day.total(l) > most});
  }
  auto servingsFor = [gap](float perServing) {
    // Takes the smallest step that covers the gap: at 10 a serving and a gap of 14, 1 gives 10 and
    // 1.5 gives 15, so 1.5 is returned.
    for (float k = 1.0f; k <= kMostServings; k += kServingStep) {
      if (k * perServing >= gap) return k;
    }
    // Even the most servings may leave part of the gap open; the food is still offered at 3.
    return kMostServings;
  };
  auto fits = [&](const SuggestedFood& s, float k) {
    for (const Limit& l : limits) {
      const float v = s.food.values[static_cast<size_t>(l.nutrient - 1)];
      if (v < 0.0f) {
        if (l.passed) return false;  // no value: it might add to the limit
        continue;
      }
      // This tests a single serving, whatever k is. With the sodium limit of 2400 mg, a food above
      // 480 mg a serving is refused.
      if (v > kHighServing * l.most) return false;
      // With sodium at 2400 mg: once the day has passed it, the k servings together may add 120
      // mg; on a day at 2000 mg, 2 servings of 250 mg would reach 2500 and are refused.
      if (l.passed ? k * v > kLowAddition * l.most : day.total(l.nutrient) + k * v > l.most) {
        return false;
      }
    }
    return true;
  };
  // The pointers refer into foods, which stays unchanged during the call.
  std::vector<const SuggestedFood*> ranked;
  for (const SuggestedFood& s : foods) {
    if (s.food.values[static_cast<size_t>(n - 1)] > 0.0f) ranked.push_back(&s);
  }
  // Equal values are ordered by code, so the choice does not hang on the order of the file.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [n](const SuggestedFood* x, const SuggestedFood* y) {
                     const float vx = x->food.values[static_cast<size_t>(n - 1)];
                     const float vy = y->food.values[static_cast<size_t>(n - 1)];
                     return vx != vy ? vx > vy : x->code < y->code;
                   });
  std::vector<Suggestion> chosen;
  for (SuggestionKind kind : {SuggestionKind::kEveryday, SuggestionKind::kSpecialty}) {
    for (const SuggestedFood* s : ranked) {
      if (chosen.size() == kSuggestions) break;
      if (s->kind != kind) continue;
      const std::string name = trimmed(s->food.name);
      // Only foods already chosen block a name, so the richest fitting food of a first word wins,
      // and one refused by fits() leaves the way open for the next.
      const bool sameWord = std::any_of(chosen.begin(), chosen.end(), [&](const Suggestion& c) {
        return firstWord(c.name) == firstWord(name);
      });
      if (sameWord) continue;
      const float perServing = s->food.values[static_cast<size_t>(n - 1)];
      // Servings follow from the gap alone. A food that breaks a limit at that number is dropped,
      // not retried with fewer servings.
      const float k = servingsFor(perServing);
      if (!fits(*s, k)) continue;
      chosen.push_back({s->code, name, trimmed(s->food.servingSize), k, k * perServing});
    }
    if (!chosen.empty()) break;  // specialty foods only when nothing else fits
  }
  return chosen;
}

}  // namespace

const std::vector<int>& limitNutrients() {
  static const std::vector<int> limits = {kSodium, kCholesterol, kFat, kSaturatedFat, kCalories};
  return limits;
}

bool isLimit(int n) {
  const std::vector<int>& l = limitNutrients();
  return std::find(l.begin(), l.end(), n) != l.end();
}

float dayLimit(const AnalysisBlock& a, int n) {
  // Any n may be passed in, so the subscript is checked here before the array is read.
  const float standard =
      a.standardValues.dimensioned() && n >= 1 && n <= a.standardValues.maxIndex()
          ? a.standardValues(n)
          : -1.0f;
  const float calories = a.recommendedCalories;
  const bool fatLimits = a.age >= kFatLimitsFromAge && calories > 0.0f;
  switch (n) {
    // A standard's sodium is an adequate intake (the DRI's 1500 mg) or a
    // minimum, never the most for a day: the limit is the bound of its own.
    case kSodium: return kSodiumMost;
    case kCholesterol: return standard > 0.0f ? standard : kCholesterolMost;
    case kFat:
      if (!fatLimits) return 0.0f;
      // At 2000 kcal this gives 0.30 * 2000 / 9 = 66.7 g, or 77.8 g with the DRI share.
      return (a.standardNumber == kDriStandard ? kDriFatShare : kFatShare) * calories /
             kFatCaloriesPerGram;
    case kSaturatedFat: return fatLimits ? kSaturatedShare * calories / kFatCaloriesPerGram : 0.0f;
    case kCalories: return calories > 0.0f ? kHighCalories * calories : 0.0f;
    default: return 0.0f;
  }
}

float Finding::percent() const {
  return target > 0.0f ? roundHalfEven(total / target * 100.0f) : 0;
}

float Finding::distance() const {
  if (target <= 0.0f) return 0.0f;
  // Puts both kinds on one scale: 12 % of a standard gives 0.88, 120 % of a limit gives 0.20. A
  // shortfall ends at 1, while an excess has no upper bound.
  return kind == FindingKind::kShort ? 1.0f - total / target : total / target - 1.0f;
}

std::vector<Finding> clientFindings(const AnalysisBlock& a,
                                    const std::vector<SuggestedFood>& foods) {
  const Day day(a);
  std::vector<Finding> found;
  for (int n = 1; n <= kMaxNutrients; ++n) {
    if (!day.used(n)) continue;
    if (isLimit(n)) {
      const float most = dayLimit(a, n);
      if (most <= 0.0f || day.total(n) <= most) continue;
      found.push_back(
          {FindingKind::kOverLimit, n, day.total(n), most, day.sources(n), {}, limitMessage(n)});
      // A limit nutrient leaves the loop here, so it is never reported as short.
      continue;
    }
    const float standard = day.standard(n);
    if (standard <= 0.0f || !day.isTheFormShown(n)) continue;
    // A negative total counts as 0, which keeps the distance within 1 and the gap within the
    // standard.
    const float total = std::max(day.total(n), 0.0f);
    if (total >= kShortShare * standard) continue;
    found.push_back({FindingKind::kShort, n, total, standard, day.sources(n),
                     suggestionsFor(a, day, n, standard - total, foods), lowMessage(n)});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const Finding& x, const Finding& y) { return x.distance() > y.distance(); });
  return found;
}

std::string amountText(float value) {
  char text[32];
  // Zero takes the whole-number branch and prints as "0", not "0.00".
  if (value >= 10.0f || value == 0.0f) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(roundHalfEven(value)));
  } else if (value >= 1.0f) {
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  } else {
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  }
  return text;
}

std::string servingsText(const std::string& serving, float servings) {
  float quantity = 0.0f;
  const size_t digits = scanDecimal(serving, quantity);
  auto number = [](float v) {
    std::string t = plainNumber(v);
    t = trimmed(t);
    // Puts the zero back before a number that starts with its point, so that half a cup reads "0.5
    // CUP".
    return t.front() == '.' ? "0" + t : t;
  };
  // The leading number is scaled only when a space or the end follows it. In "1/2 CUP" a slash
  // follows the 1, so the text stays whole behind "2 X".
  if (digits > 0 && quantity > 0.0f && (digits == serving.size() || serving[digits] == ' '))
    return number(quantity * servings) + serving.substr(digits);
  return number(servings) + " X " + serving;
}

}  // namespace tov2
