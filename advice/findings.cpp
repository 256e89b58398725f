#include "advice/findings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "formats/nutrient_slots.h"
#include "formats/standards.h"
#include "handover/codes.h"

namespace tov2::advice {
namespace {

using nutrient::kCalories;
using nutrient::kCarbohydrate;
using nutrient::kFat;
using nutrient::kProtein;

// Vitamin A (IU, ug RAE, ug RE) and folate (total, ug DFE): each standard
// gives a value for the one form it is published in, and a finding about
// them uses that form.
constexpr std::array<std::array<int, 3>, 2> kForms = {{{16, 25, 26}, {23, 27, 0}}};

// Calories above this share of the recommended calories are high.
constexpr float kHighCalories = 1.2f;

// The DRI range for fat is 20 to 35 % of the calories; the older standards
// hold 30 % (the bound of the fat rule) as the most.
constexpr float kDriHighFat = 0.35f;

enum class Test {
  kLow,            // below 2/3 of the standard
  kAboveTimes,     // above `bound` times the standard
  kAboveAmount,    // above `bound` in the nutrient's own unit
  kFatCalories,    // fat gives more than `bound` of the calories from protein,
                   // carbohydrate and fat (4, 4 and 9 kcal a gram)
  kCaloriesAbove,  // calories above `bound` times the recommended calories
};

struct Rule {
  int message;
  Test test;
  int nutrient;
  float bound;
};

// Message numbers as the message editor lists them.
constexpr std::array<Rule, 21> kRules = {{
    {1, Test::kLow, kProtein, 0},                          // LOW PROTEIN
    {2, Test::kAboveTimes, kProtein, 2},                   // HI PROTEIN
    {3, Test::kFatCalories, kFat, 0.30f},                  // HI FAT
    {4, Test::kAboveAmount, 7, 300},                       // HI CHOLESTEROL, mg
    {5, Test::kLow, 9, 0},                                 // LOW FIBER
    {6, Test::kLow, 10, 0},                                // LOW CALCIUM
    {7, Test::kAboveTimes, 11, 2},                         // HI PHOSPHORUS
    {8, Test::kLow, 12, 0},                                // LOW IRON
    {9, Test::kLow, 13, 0},                                // LOW POTASSIUM
    {10, Test::kAboveAmount, 14, 2400},                    // HI SODIUM, mg
    {11, Test::kLow, 15, 0},                               // LOW ZINC
    {12, Test::kLow, 16, 0},                               // LOW VITAMIN A
    {13, Test::kLow, 17, 0},                               // LOW THIAMIN
    {14, Test::kLow, 18, 0},                               // LOW RIBOFLAVIN
    {15, Test::kLow, 19, 0},                               // LOW NIACIN
    {16, Test::kLow, 20, 0},                               // LOW VITAMIN C
    {17, Test::kLow, 21, 0},                               // LOW VITAMIN B6
    {18, Test::kLow, 22, 0},                               // LOW VITAMIN B12
    {19, Test::kLow, 23, 0},                               // LOW FOLACIN
    {20, Test::kLow, 24, 0},                               // LOW PANTO ACID
    {23, Test::kCaloriesAbove, kCalories, kHighCalories},  // HI CAL
}};

constexpr int kLowNutrientsAndCalories = 21;
constexpr int kLowNutrientsHighCalories = 22;
constexpr int kGoodDiet = 24;
constexpr int kPregnantOrLactating = 25;
constexpr std::array<int, 4> kAlways = {26, 27, 28, 29};  // guidelines, standard, use, sources
constexpr int kSeveralLow = 3;                            // low nutrients that call for 21 or 22

class Analysis {
 public:
  Analysis(const ClientPrintoutFile& file, const std::vector<bool>& used)
      : file_(file), used_(used) {}

  // The total of nutrient n, when the analysis has it.
  std::optional<float> total(int n) const {
    if (n < 1 || n > static_cast<int>(file_.totals.size())) return std::nullopt;
    if (static_cast<size_t>(n) <= used_.size() && !used_[n - 1]) return std::nullopt;
    return file_.totals[n - 1];
  }
  // Of a nutrient held in several forms, the form the standard has a value
  // for (the first form when none has).
  int formWithStandard(int n) const {
    for (const auto& forms : kForms) {
      if (forms[0] != n) continue;
      for (int form : forms) {
        if (form >= 1 && form <= static_cast<int>(file_.standardValues.size()) &&
            file_.standardValues[form - 1] > 0.0f) {
          return form;
        }
      }
    }
    return n;
  }
  // The total's share of the standard, when both are known.
  std::optional<float> share(int n) const {
    std::optional<float> t = total(n);
    if (!t) return std::nullopt;
    const float standard = file_.standardValues[n - 1];
    if (standard <= 0.0f) return std::nullopt;
    return *t / standard;
  }
  std::optional<float> calorieShare() const {
    std::optional<float> t = total(kCalories);
    const float recommended = file_.summary.recommendedCalories;
    if (!t || recommended <= 0.0f) return std::nullopt;
    return *t / recommended;
  }

  bool applies(const Rule& r) const {
    switch (r.test) {
      case Test::kLow: {
        std::optional<float> s = share(formWithStandard(r.nutrient));
        return s && *s < kLowShare;
      }
      case Test::kAboveTimes: {
        std::optional<float> s = share(r.nutrient);
        return s && *s > r.bound;
      }
      case Test::kAboveAmount: {
        std::optional<float> t = total(r.nutrient);
        return t && *t > r.bound;
      }
      case Test::kFatCalories: {
        std::optional<float> p = total(kProtein), f = total(kFat), c = total(kCarbohydrate);
        if (!p || !f || !c) return false;
        const float all = 4.0f * *p + 4.0f * *c + 9.0f * *f;
        const float bound = file_.summary.standardNumber == kDriStandard ? kDriHighFat : r.bound;
        return all > 0.0f && 9.0f * *f / all > bound;
      }
      case Test::kCaloriesAbove: {
        std::optional<float> s = calorieShare();
        return s && *s > r.bound;
      }
    }
    return false;
  }

 private:
  const ClientPrintoutFile& file_;
  const std::vector<bool>& used_;
};

}  // namespace

std::vector<int> findingsOf(const ClientPrintoutFile& file, const std::vector<bool>& used) {
  const Analysis analysis(file, used);
  std::vector<int> found;
  int low = 0;
  for (const Rule& r : kRules) {
    if (!analysis.applies(r)) continue;
    found.push_back(r.message);
    if (r.test == Test::kLow) ++low;
  }
  const std::optional<float> calories = analysis.calorieShare();
  if (low >= kSeveralLow && calories && *calories < kLowShare) {
    found.push_back(kLowNutrientsAndCalories);
  }
  if (low >= kSeveralLow && calories && *calories > kHighCalories) {
    found.push_back(kLowNutrientsHighCalories);
  }
  if (found.empty()) found.push_back(kGoodDiet);
  const int16_t pregnancy = file.summary.pregnancyState;
  if (pregnancy == kPregnant || pregnancy == kLactating) found.push_back(kPregnantOrLactating);
  found.insert(found.end(), kAlways.begin(), kAlways.end());
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace tov2::advice
