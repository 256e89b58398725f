// The client data of an analysis and the checks every typed or loaded value
// passes, so that the client data screen and a diet record accept exactly the
// same values. A check returns the value, or the reason it is refused in the
// words of the screen's messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/food_amount.h"
#include "handover/shared_block.h"
#include "terminal/clock.h"

namespace tov2::analysis {

inline constexpr int kStandards = 5;
inline constexpr int16_t kLowProtein = 1;
inline constexpr int16_t kHighProtein = 2;

// A height or weight with the unit it was given in.
struct Measure {
  float amount = 0.0f;
  bool metric = false;  // centimetres, kilograms
  bool operator==(const Measure&) const = default;
};

struct ClientData {
  std::string name;
  std::string date;
  int16_t dataFor = 1;  // 1 a day, 2 a meal, 3 a recipe
  float age = 0.0f;
  int16_t sex = 0;        // 1 male, 2 female
  int16_t pregnancy = 0;  // 0 none, 1 pregnant, 2 lactating
  Measure height;
  Measure weight;
  int16_t activity = 0;    // 1 to 4
  int16_t standard = 0;    // 1 to 5
  int16_t proteinSet = 0;  // U.S.RDA only: kLowProtein or kHighProtein
};

// One line of the food list.
struct FoodLine {
  float code = 0.0f;
  float servings = 0.0f;
  std::string meal;  // "B", "L", "D", "S" or ""
  bool operator==(const FoodLine&) const = default;
};

inline constexpr int kNameWidth = 30;
inline constexpr int kDateWidth = 20;
inline constexpr float kOldestAge = 120.0f;
// "12/24/2026".
std::string dateText(const CalendarDate& date);

Checked<std::string> checkName(const std::string& text);
Checked<std::string> checkDate(const std::string& text);
// "1" / "DAY", "2" / "MEAL", "3" / "RECIPE".
Checked<int16_t> checkDataFor(const std::string& text);
// Above 0 up to 120 years; decimals for infants.
Checked<float> checkAge(const std::string& text);
// "M" / "MALE", "F" / "FEMALE".
Checked<int16_t> checkSex(const std::string& text);
// "0" / "NONE", "1" / "PREGNANT", "2" / "LACTATING"; only "NONE" for a male.
Checked<int16_t> checkPregnancy(const std::string& text, int16_t sex);
// A number and its unit: "65 IN", "165 CM" (20 to 100 in, 50 to 250 cm).
Checked<Measure> checkHeight(const std::string& text);
// "130 LB", "59 KG" (2 to 1000 lb, 1 to 450 kg).
Checked<Measure> checkWeight(const std::string& text);
Checked<int16_t> checkActivity(const std::string& text);
// 1 to 5, and only a standard whose file is on the program disk.
Checked<int16_t> checkStandard(const std::string& text,
                               const std::array<bool, kStandards>& available);
// "1" / "LOW", "2" / "HIGH".
Checked<int16_t> checkProtein(const std::string& text);
// A whole number from 1 to 8000 (a code with decimals is refused, not cut).
Checked<float> checkFoodCode(const std::string& text);
// "B", "L", "D", "S" or nothing.
Checked<std::string> checkMealCode(const std::string& text);
// Nutrient numbers 1 to `nutrientCount`, separated by blanks or commas.
Checked<std::vector<int16_t>> checkLeaveOut(const std::string& text, int nutrientCount);

// The client items of the block: name, date, data-for type, age, sex,
// pregnancy state, both heights, both weights (weight A always in pounds),
// their units, the activity level, the standard number and the protein set
// (kept in the block's first unused item for the next analysis); the
// energy analyzer flag and recommended calories are cleared.
void putClientData(AnalysisBlock& block, const ClientData& client);
// The client data as the block holds them.
ClientData clientDataOf(const AnalysisBlock& block);

}  // namespace tov2::analysis
