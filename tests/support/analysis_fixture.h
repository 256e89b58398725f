// Test fixtures for the analysis stage: an analysis block filled as the
// analysis front end fills it, and foods stored on the data disks of a test
// workspace.
//
// fillAnalysis() dimensions the block and gives it what the front end
// leaves there for the output stage: 10-character value masks and no-data
// text, drive prefixes "A:" and "B:", data disk 2 believed in the data drive,
// the nutrients of the program disk's NUTRIENT (all used), the U.S.RDA with
// the values below, a client, one heading line, the calorie allowance table,
// and no foods. A test then changes the items it is about directly, and adds
// foods with addFood().
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "formats/foodbase.h"
#include "handover/analysis_summary.h"
#include "handover/shared_block.h"
#include "tests/support/test_machine.h"

namespace tov2::testing {

// The masks and no-data text the fixture puts into the block: mask A for
// amounts below 0.001, B below 10, C from 10 up; each prints 10 characters.
inline const std::string kMaskA = "  #.######";
inline const std::string kMaskB = "     #.###";
inline const std::string kMaskC = "#######.##";
inline const std::string kNoDataText = "        --";

// U.S.RDA values (adults and children from 4 years) for the 24 nutrients of
// the seed NUTRIENT; -1 where the standard gives none (calories, fats,
// cholesterol, carbohydrate, fibre, potassium, sodium). The calorie
// allowance table: the 1980 RDA energy allowances; the two infant rows are
// calories per pound of body weight.
std::vector<float> usRdaValues();

// Fills `block` as described above; the nutrients are read from the program
// disk in drive A: of the machine's workspace.
AnalysisBlock& fillAnalysis(TestMachine& machine);

// Appends food (code, servings, meal code) to the food list: food array
// (i, 1..4) with the code's data base file and record, as the front end
// works them out. Returns its number i.
int addFood(AnalysisBlock& block, float code, float servings = 1.0f, const std::string& meal = "");

// Sets standard number, name and values (nutrients 1..n in order; the
// others -1).
void setStandard(AnalysisBlock& block, int16_t number, const std::string& name,
                 const std::vector<float>& values);

// A food record: name, serving size, cost and values of nutrients 1..n (the
// others -1, no value).
FoodRecord foodRecord(const std::string& name, const std::string& servingSize, float cost,
                      const std::vector<float>& values);
// The same with values given as (nutrient, value) pairs, every other value 0.
FoodRecord foodWith(const std::string& name, float cost,
                    std::initializer_list<std::pair<int, float>> values, int nutrientCount = 24);

// Stores a food under its code on a workspace disk (DISK2 holds codes 1 to
// 4000, a disk made by makeDataDisk3 the codes above), leaving the drives as
// they were.
void storeFood(TestMachine& machine, const std::string& disk, float code, const FoodRecord& food,
               int nutrientCount = 24);
// Makes a new data disk 3 in the workspace (its files empty) and returns its
// name; the drives are left as they were.
std::string makeDataDisk3(TestMachine& machine);

// --- analyses for tests of the hand-over files ---

// A female client of 30 on the RDA, 2200 kcal recommended, with a source
// name that holds a comma.
AnalysisSummary sampleSummary();

// An analysis block dimensioned and filled with `sampleSummary()` and the
// given totals and standard values (nutrients 1 to N, N their count).
AnalysisBlock sampleAnalysis(const std::vector<float>& totals,
                             const std::vector<float>& standardValues);

}  // namespace tov2::testing
