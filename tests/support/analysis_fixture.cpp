/*
 * Builds the blocks, foods and disks that tests hand to the code they check. fillAnalysis works on
 * the machine's shared block and clears it first, so addFood and setStandard come after it; it
 * calls setStandard itself, and a test may call that again to change the standard. foodWith builds
 * its record through foodRecord, and storeFood writes such a record to a disk. storeFood and
 * makeDataDisk3 borrow drive B through one helper that restores the drives. sampleAnalysis stands
 * apart: it fills a block of its own from sampleSummary, so the two agree field by field.
 */
#include "tests/support/analysis_fixture.h"

#include "formats/nutrients.h"

namespace tov2::testing {
namespace {

// Puts `disk` into the data drive for `work`, then the drive's old disk back.
template <class Work>
void withDiskInDataDrive(TestMachine& machine, const std::string& disk, Work work) {
  auto before = machine.drives.diskIn('B');
  // Drive A is noted too, so that its disk can be put back if the swaps or the work leave it
  // changed.
  auto programDisk = machine.drives.diskIn('A');
  machine.drives.insert('B', disk);
  work();
  if (before) {
    machine.drives.insert('B', *before);
  } else {
    // Drive B was empty before, so the borrowed disk must not stay in it.
    machine.drives.eject('B');
  }
  if (programDisk && machine.drives.diskIn('A') != programDisk) {
    machine.drives.insert('A', *programDisk);
  }
}

}  // namespace

std::vector<float> usRdaValues() {
  // Index k holds nutrient k + 1: the 18 at index 11 belongs to nutrient 12.
  return {-1, 65, -1, -1,   -1,   -1,   -1, -1, -1, 1000, 1000, 18,
          -1, -1, 15, 5000, 1.5f, 1.7f, 20, 60, 2,  6,    400,  10};
}

AnalysisBlock& fillAnalysis(TestMachine& machine) {
  AnalysisBlock& b = machine.shared.analysis;
  // Drops the foods and settings of an earlier fill; the fresh block then needs dimension() before
  // array items are set.
  b = AnalysisBlock{};
  b.dimension();
  b.valueMasks = {kMaskA, kMaskB, kMaskC};
  b.noDataText = kNoDataText;
  b.dataDiskNumber = 2;
  b.programDrivePrefix = "A:";
  b.dataDrivePrefix = "B:";

  NutrientNames nutrients = readNutrients(machine.drives, "A:" + kNutrientFile);
  b.nutrientCount = static_cast<int16_t>(nutrients.size());
  // Runs past the list up to kMaxNutrients: with 24 nutrients read, numbers 25 and up get flag 1,
  // not used.
  for (int n = 1; n <= kMaxNutrients; ++n) {
    bool known = n <= b.nutrientCount;
    if (known) {
      b.nutrientNames(n, 1) = nutrients[static_cast<size_t>(n - 1)].name;
      b.nutrientNames(n, 2) = nutrients[static_cast<size_t>(n - 1)].shortName;
    }
    b.analysisNutrientFlags(n) = known ? 0 : 1;
    b.chosenNutrientFlags(n) = known ? 0 : 1;
  }
  b.reenterFlag = "N";
  b.dataForType = 1;
  b.headingCount = 1;
  b.headingLines(1) = "NUTRITION CLINIC";
  setStandard(b, 1, "U.S.RDA", usRdaValues());
  b.dateText = "12/24/2026 THURSDAY";
  b.clientName = "MARY SMITH";
  b.age = 30;
  b.sex = 2;
  b.heightInches = 64;
  // 64 * 2.54 is 162.56, rounded to 163; a test that changes one height has to change the other to
  // keep them in step.
  b.heightCentimetres = 163;
  b.heightUnit = 0;
  b.weightA = 130;
  b.weightB = 59;
  b.weightUnit = 0;
  b.activityLevel = 2;
  b.basalCalories = 1400;

  // Upper age, male, female (RDA 1980 energy allowances).
  const float allowance[AnalysisBlock::kAllowanceRows][3] = {
      {0.5f, 52, 52},   {1, 48, 48},      {3, 1300, 1300},  {6, 1700, 1700},  {10, 2400, 2400},
      {14, 2700, 2200}, {18, 2800, 2100}, {22, 2900, 2100}, {50, 2700, 2000}, {120, 2400, 1800}};
  // Moves the age from the first column to the third: {14, 2700, 2200} is stored as 2700, 2200,
  // 14.
  for (int r = 1; r <= AnalysisBlock::kAllowanceRows; ++r) {
    b.calorieAllowance(r, 1) = allowance[r - 1][1];
    b.calorieAllowance(r, 2) = allowance[r - 1][2];
    b.calorieAllowance(r, 3) = allowance[r - 1][0];
  }
  return b;
}

int addFood(AnalysisBlock& block, float code, float servings, const std::string& meal) {
  int i = static_cast<int>(block.foodCount) + 1;
  FoodPlace place = foodPlace(code);
  block.foodArray(i, 1) = code;
  block.foodArray(i, 2) = servings;
  block.foodArray(i, 3) = place.file;
  block.foodArray(i, 4) = place.record;
  block.mealCodes(i) = meal;
  // Without the new count the next call would write over the same row.
  block.foodCount = static_cast<float>(i);
  return i;
}

void setStandard(AnalysisBlock& block, int16_t number, const std::string& name,
                 const std::vector<float>& values) {
  block.standardNumber = number;
  block.standardName = name;
  // Covers every number, so a shorter list leaves nothing of the standard set before: after 24
  // values, 25 and up are -1.
  for (int n = 1; n <= kMaxNutrients; ++n) {
    block.standardValues(n) =
        n <= static_cast<int>(values.size()) ? values[static_cast<size_t>(n - 1)] : -1.0f;
  }
}

FoodRecord foodRecord(const std::string& name, const std::string& servingSize, float cost,
                      const std::vector<float>& values) {
  FoodRecord food;
  food.name = name;
  food.servingSize = servingSize;
  food.cost = cost;
  // Stops at the shorter of the two; slots without a given value keep the record's default.
  for (size_t k = 0; k < values.size() && k < food.values.size(); ++k) food.values[k] = values[k];
  return food;
}

FoodRecord foodWith(const std::string& name, float cost,
                    std::initializer_list<std::pair<int, float>> values, int nutrientCount) {
  std::vector<float> all(static_cast<size_t>(nutrientCount), 0.0f);
  // Numbers run from 1 to nutrientCount; at() throws for others, 0 included, and of two pairs with
  // the same number the later wins.
  for (const auto& [n, v] : values) all.at(static_cast<size_t>(n - 1)) = v;
  return foodRecord(name, "1 SERVING", cost, all);
}

void storeFood(TestMachine& machine, const std::string& disk, float code, const FoodRecord& food,
               int nutrientCount) {
  withDiskInDataDrive(machine, disk,
                      [&] { writeFood(machine.drives, "B:", code, food, nutrientCount); });
}

std::string makeDataDisk3(TestMachine& machine) {
  std::string disk = machine.drives.newBlankDisk();
  withDiskInDataDrive(machine, disk, [&] { initializeDataDisk(machine.drives, "B:", 40); });
  return disk;
}

AnalysisSummary sampleSummary() {
  AnalysisSummary s;
  s.sodium = {1210.0f, "SOUP, CHICKEN NOODLE"};
  s.cholesterol = {212.5f, "EGG, WHOLE, BOILED"};
  s.fat = {14.25f, "CHEDDAR CHEESE"};
  s.alcoholFlag = 0;
  s.clientName = "JANE DOE";
  s.dateText = "12/24/2026";
  s.dataForType = 1;
  s.standardNumber = 2;
  s.pregnancyState = 0;
  s.sex = 2;
  s.heightInches = 65;
  s.heightCentimetres = 165;
  s.heightUnit = 0.0f;
  s.weightA = 130.0f;
  s.weightB = 59.0f;
  s.weightUnit = 0.0f;
  s.age = 30.0f;
  s.recommendedCalories = 2200.0f;
  s.standardName = "RDA";
  return s;
}

AnalysisBlock sampleAnalysis(const std::vector<float>& totals,
                             const std::vector<float>& standardValues) {
  AnalysisBlock a;
  a.dimension();
  const AnalysisSummary s = sampleSummary();
  a.nutrientCount = static_cast<int16_t>(totals.size());
  for (size_t k = 0; k < totals.size(); ++k) {
    a.nutrientTotals(static_cast<int>(k) + 1) = totals[k];
    // at() throws when standardValues is shorter than totals; extra entries are ignored.
    a.standardValues(static_cast<int>(k) + 1) = standardValues.at(k);
  }
  a.largestSodium = s.sodium.amount;
  a.sodiumSource = s.sodium.food;
  a.largestCholesterol = s.cholesterol.amount;
  a.cholesterolSource = s.cholesterol.food;
  a.largestFat = s.fat.amount;
  a.fatSource = s.fat.food;
  a.alcoholFlag = s.alcoholFlag;
  a.clientName = s.clientName;
  a.dateText = s.dateText;
  a.dataForType = s.dataForType;
  a.standardNumber = s.standardNumber;
  a.pregnancyState = s.pregnancyState;
  a.sex = s.sex;
  a.heightInches = s.heightInches;
  a.heightCentimetres = s.heightCentimetres;
  a.heightUnit = s.heightUnit;
  a.weightA = s.weightA;
  a.weightB = s.weightB;
  a.weightUnit = s.weightUnit;
  a.age = s.age;
  a.recommendedCalories = s.recommendedCalories;
  a.standardName = s.standardName;
  return a;
}

}  // namespace tov2::testing
