// What the hand-over files of the output stage keep of one analysis besides
// its nutrient values: the largest single-food sources, the alcohol flag and
// the client data. CPFILE (items 3 to 21) and AVFILE (items 4 to 22) hold
// these items in this order, one a line, written by the item writer:
//
//   largest sodium (single), sodium source (text)
//   largest cholesterol (single), cholesterol source (text)
//   largest fat (single), fat source (text)
//   alcohol flag (integer: 1 when a food is an alcoholic beverage)
//   client name (text), date text (text)
//   data-for type (integer: 1 day, 2 meal, 3 recipe)
//   standard number (integer, 1 to 5)
//   pregnancy state (integer: 0 none, 1 pregnant, 2 lactating)
//   sex (integer: 1 male, 2 female)
//   height in inches (integer), height in centimetres (integer)
//   height unit (single: 1 centimetres, else inches)
//   weight A, pounds (single), weight B, kilograms (single)
//   weight unit (single: 1 kilograms, else pounds)
//   age in years (single), recommended calories (single)
//   standard name (text)
//
// A text that would not read back as itself (a comma in it, a leading blank)
// is written in double quotes, so it comes back whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/items.h"
#include "handover/shared_block.h"

namespace tov2 {

struct LargestSource {
  float amount = 0.0f;
  std::string food;  // the food's name, or "N/A"
  bool operator==(const LargestSource&) const = default;
};

struct AnalysisSummary {
  LargestSource sodium;
  LargestSource cholesterol;
  LargestSource fat;
  int16_t alcoholFlag = 0;
  std::string clientName;
  std::string dateText;
  int16_t dataForType = 0;
  int16_t standardNumber = 0;
  int16_t pregnancyState = 0;
  int16_t sex = 0;
  int16_t heightInches = 0;
  int16_t heightCentimetres = 0;
  float heightUnit = 0.0f;
  float weightA = 0.0f;
  float weightB = 0.0f;
  float weightUnit = 0.0f;
  float age = 0.0f;
  float recommendedCalories = 0.0f;
  std::string standardName;
  bool operator==(const AnalysisSummary&) const = default;
};

// The summary items of the analysis block as the printout run leaves them.
AnalysisSummary summaryOf(const AnalysisBlock& analysis);

// Appends the summary's items in their order.
void writeSummary(ItemWriter& out, const AnalysisSummary& summary);
// Reads them back in their order. Throws FormatError as the item reader does.
AnalysisSummary readSummary(ItemReader& in);

// Values 1 to n of a block array (element 0 is value 1); `n` is at most the
// array's highest subscript.
std::vector<float> valuesOf(const Array1<float>& values, int n);

// Appends each value as a number item; reads `n` of them back.
void writeValues(ItemWriter& out, const std::vector<float>& values);
std::vector<float> readValues(ItemReader& in, int n);

// Throws FormatError "MORE ITEMS THAN EXPECTED" when items are left after
// the last item of a file: it was written for another nutrient count.
void expectEnd(const ItemReader& in);

// Throws std::out_of_range (a program fault) for a nutrient count outside
// 0 to 32: no file holds more.
void checkNutrientCount(int n);

}  // namespace tov2
