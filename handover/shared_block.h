// The hand-over layer: the shared block and the files the programs hand to
// one another. It includes only the layers below it.
//
// The block of variables that survives when one program starts the next. Its
// base (mode code, colour set) is used by every program; the food-name
// hand-over block by the data base editor and the food name update; the
// analysis block by the analysis front end, the name search and the output
// stage. Items keep the order and types the programs rely on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/nutrient_slots.h"
#include "handover/basic_array.h"

namespace tov2 {

// Foods added to the data base whose names still have to be filed into a
// food category: elements 1..pendingCount.
struct FoodNameHandOver {
  int16_t pendingCount = 0;
  Array2<std::string> pendingNames;  // (i, 1) name, (i, 2) serving-size text; 0..100 x 0..2
  Array1<int16_t> pendingCodes;      // food code number of pending food i; 0..100

  static constexpr int kMaxPending = 100;
  void dimension() {
    pendingNames.dimension(kMaxPending, 2);
    pendingCodes.dimension(kMaxPending);
  }
};

// Everything the output stage knows of one analysis, in the block's order.
struct AnalysisBlock {
  static constexpr int kMaxFoods = 40;
  static constexpr int kMaxHeadings = 10;
  static constexpr int kActivities = 154;
  static constexpr int kEntries = 26;
  static constexpr int kAllowanceRows = 10;

  std::array<std::string, 3> valueMasks;  // 1: below 0.001, below 10, 10 or more
  std::string noDataText;                 // 2
  int16_t dataDiskNumber = 0;             // 3
  std::string programDrivePrefix;         // 4
  std::string dataDrivePrefix;            // 5
  int16_t nutrientCount = 0;              // 6
  Array2<std::string> nutrientNames;      // 7: (n, 1) name, (n, 2) short name
  std::string reenterFlag;                // 8: "Y" or "N"
  float foodCount = 0;                    // 9
  int16_t dataForType = 0;                // 10: 1 day, 2 meal, 3 recipe
  int16_t printoutsSelected = 0;          // 11
  Array1<int16_t> analysisNutrientFlags;  // 12: 0 used, 1 not used
  Array1<int16_t> chosenNutrientFlags;    // 13: 0 chosen, 1 not chosen
  int16_t headingCount = 0;               // 14
  Array1<std::string> headingLines;       // 15
  int16_t standardNumber = 0;             // 16
  std::array<int16_t, 3> reserved17{};    // 17: not used by the output stage
  std::string standardName;               // 18
  Array1<float> reserved19;               // 19: not used by the output stage
  Array1<float> standardValues;           // 20
  std::string dateText;                   // 21
  std::string clientName;                 // 22
  float age = 0;                          // 23
  int16_t sex = 0;                        // 24: 1 male, 2 female
  int16_t pregnancyState = 0;             // 25: 0 none, 1 pregnant, 2 lactating
  float reserved26 = 0;                   // 26: not used by the output stage
  int16_t heightInches = 0;               // 27
  int16_t heightCentimetres = 0;          // 28
  float heightUnit = 0;                   // 29: 1 centimetres
  float weightA = 0;                      // 30: pounds
  float weightB = 0;                      // 31: kilograms
  float weightUnit = 0;                   // 32: 1 kilograms
  int16_t activityLevel = 0;              // 33
  int16_t energyAnalyzerFlag = 0;         // 34: 2 = energy analyzer used
  Array2<float> foodValues;               // 35: (food, nutrient)
  Array2<std::string> foodTexts;          // 36: (food, 1) name, (food, 2) serving size
  Array2<float> foodArray;                // 37: (food, 1) code, 2 servings, 3 file, 4 record
  Array1<std::string> mealCodes;          // 38
  Array1<float> nutrientTotals;           // 39
  Array1<float> foodCosts;                // 40
  Array1<float> standardFractions;        // 41
  float totalCost = 0;                    // 42
  float largestSodium = 0;                // 43
  float largestCholesterol = 0;           // 44
  float largestFat = 0;                   // 45
  std::string sodiumSource;               // 46
  std::string cholesterolSource;          // 47
  std::string fatSource;                  // 48
  Array2<float> activityTable;            // 49: (0, 1) entry count; (k, 2) hours
  Array1<std::string> activityNames;      // 50
  Array1<float> perEntry;                 // 51
  Array1<int16_t> entryList;              // 52
  Array1<float> entryPercents;            // 53
  float recommendedCalories = 0;          // 54
  float totalExpenditure = 0;             // 55
  float basalCalories = 0;                // 56
  float exerciseCalories = 0;             // 57
  float digestionCalories = 0;            // 58
  Array2<float> calorieAllowance;         // 59: (r, 1) male, (r, 2) female, (r, 3) upper age
  int16_t alcoholFlag = 0;                // 60

  // Creates every array of the block, empty; done by the analysis front end.
  void dimension();
  // True once the front end has created the arrays (a fresh block has none).
  bool dimensioned() const { return foodArray.dimensioned() && mealCodes.dimensioned(); }
};

struct SharedBlock {
  float modeCode = 0;     // hand-over code
  int16_t colourSet = 0;  // 7 monochrome, 11 colour
  FoodNameHandOver names;
  AnalysisBlock analysis;
};

}  // namespace tov2
