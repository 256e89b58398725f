#include "analysis/analysis_front_end.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "rda/standards.h"

#include "analysis/fixed_items.h"
#include "analysis/standard_fixture.h"
#include "formats/categories.h"
#include "formats/food_details.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2::analysis {
namespace {

// A machine with the small RDA of the fixture, no FAO/WHO file, and three
// foods stored on the data disk in B:.
struct FrontEnd {
  FrontEnd() {
    testing::writeSmallStandard(t.drives);
    testing::writeUsRda(t.drives);
    if (t.drives.exists("RDA3")) t.drives.remove("RDA3");
    for (const char* name : {"APPLE, RAW", "BREAD, WHOLE WHEAT", "MILK, SKIM"}) {
      codes.push_back(
          addFood(t.drives, "B:", tov2::testing::foodRecord(name, "1 SERVING", 0.2f, {}), 24).code);
    }
    t.shared.modeCode = 1;
  }
  std::string run(std::optional<DietRecordFile> diet = std::nullopt) {
    AnalysisFrontEnd program(t.machine, std::move(diet));
    return tov2::testing::runUntilHandOver(program);
  }
  std::string code(int k) const {
    return std::to_string(static_cast<int>(codes[static_cast<size_t>(k)]));
  }
  // The start menu's first item, then the client data of Jane Doe.
  FrontEnd& janeDoe() {
    t.keys.key("1").key("\r");
    for (const char* answer :
         {"JANE DOE", "12/24/26", "1", "30", "F", "0", "65 IN", "130 LB", "2", "2"}) {
      t.keys.line(answer);
    }
    return *this;
  }
  std::string janeDoeRecord() const {
    return "client = JANE DOE\ndate = 12/24/26\ndata-for = day\nage = 30\nsex = female\n"
           "pregnancy = none\nheight = 65 in\nweight = 130 lb\nactivity = 2\nstandard = 2\n"
           "leave-out = 20 21\nfood = " +
           code(0) + " 2 B\nfood = " + code(1) + " .5\nfood = " + code(2) + " 1 D\n";
  }

  tov2::testing::TestMachine t;
  std::vector<float> codes;
};

// Every item of the two blocks, by name.
void expectSameBlock(const AnalysisBlock& a, const AnalysisBlock& b) {
#define SAME(item) EXPECT_TRUE(a.item == b.item) << #item
  SAME(valueMasks);
  SAME(noDataText);
  SAME(dataDiskNumber);
  SAME(programDrivePrefix);
  SAME(dataDrivePrefix);
  SAME(nutrientCount);
  SAME(nutrientNames);
  SAME(reenterFlag);
  SAME(foodCount);
  SAME(dataForType);
  SAME(printoutsSelected);
  SAME(analysisNutrientFlags);
  SAME(chosenNutrientFlags);
  SAME(headingCount);
  SAME(headingLines);
  SAME(standardNumber);
  SAME(reserved17);
  SAME(standardName);
  SAME(reserved19);
  SAME(standardValues);
  SAME(dateText);
  SAME(clientName);
  SAME(age);
  SAME(sex);
  SAME(pregnancyState);
  SAME(reserved26);
  SAME(heightInches);
  SAME(heightCentimetres);
  SAME(heightUnit);
  SAME(weightA);
  SAME(weightB);
  SAME(weightUnit);
  SAME(activityLevel);
  SAME(energyAnalyzerFlag);
  SAME(foodValues);
  SAME(foodTexts);
  SAME(foodArray);
  SAME(mealCodes);
  SAME(nutrientTotals);
  SAME(foodCosts);
  SAME(standardFractions);
  SAME(totalCost);
  SAME(largestSodium);
  SAME(largestCholesterol);
  SAME(largestFat);
  SAME(sodiumSource);
  SAME(cholesterolSource);
  SAME(fatSource);
  SAME(activityTable);
  SAME(activityNames);
  SAME(perEntry);
  SAME(entryList);
  SAME(entryPercents);
  SAME(recommendedCalories);
  SAME(totalExpenditure);
  SAME(basalCalories);
  SAME(exerciseCalories);
  SAME(digestionCalories);
  SAME(calorieAllowance);
  SAME(alcoholFlag);
#undef SAME
}

TEST(AnalysisFrontEnd, TheScreensAndADietRecordGiveTheSameAnalysisBlock) {
  FrontEnd typed;
  typed.janeDoe();
  typed.t.keys.line("N").line("20 21").line("");
  for (const auto& [k, servings, meal] : {std::tuple{0, "2", "B"}, {1, ".5", "n"}, {2, "1", "d"}}) {
    typed.t.keys.line(typed.code(k)).line(servings).line(meal);
  }
  typed.t.keys.then([&] {
    EXPECT_EQ(typed.t.row(4).substr(0, 3), "  1");
    EXPECT_NE(typed.t.row(4).find(" " + typed.code(0) + "         2  B    APPLE, RAW" +
                                  std::string(20, ' ') + " 1 SERVING"),
              std::string::npos)
        << typed.t.row(4);
  });
  typed.t.keys.line("");
  ASSERT_EQ(typed.run(), "REPORTS");

  FrontEnd loaded;
  ASSERT_EQ(loaded.run(DietRecordFile{"JANE", loaded.janeDoeRecord()}), "REPORTS");
  expectSameBlock(typed.t.shared.analysis, loaded.t.shared.analysis);

  // What the output stage relies on, as the shared fixture fills it.
  AnalysisBlock& a = typed.t.shared.analysis;
  EXPECT_EQ(a.programDrivePrefix, "A:");
  EXPECT_EQ(a.dataDrivePrefix, "B:");
  EXPECT_EQ(a.dataDiskNumber, 2);
  EXPECT_EQ(a.nutrientCount, 31);
  EXPECT_EQ(a.nutrientNames(14, 2), "SODIU(MG)");
  EXPECT_EQ(a.analysisNutrientFlags(20), 1);
  EXPECT_EQ(a.analysisNutrientFlags(19), 0);
  EXPECT_EQ(a.analysisNutrientFlags(32), 1);
  EXPECT_EQ(a.standardName, "RDA");
  EXPECT_EQ(a.standardValues(2), 46.0f);
  EXPECT_EQ(a.standardValues(4), -1.0f);
  EXPECT_EQ(a.calorieAllowance(3, 2), 2100.0f);
  EXPECT_EQ(a.weightA, 130.0f);
  EXPECT_EQ(a.weightB, 59.0f);
  EXPECT_EQ(a.heightCentimetres, 165);
  EXPECT_EQ(a.foodCount, 3.0f);
  EXPECT_EQ(a.mealCodes(3), "D");
  FoodPlace place = foodPlace(typed.codes[2]);
  EXPECT_EQ(a.foodArray(3, 3), place.file);
  EXPECT_EQ(a.foodArray(3, 4), place.record);
  EXPECT_EQ(a.recommendedCalories, 0.0f);  // the output stage works it out
  EXPECT_GT(a.basalCalories, 1000.0f);
}

TEST(AnalysisFrontEnd, BadInputAtEveryPromptIsAskedAgain) {
  FrontEnd e;
  e.t.keys.key("1").key("\r");
  // Each answer in the order of the prompts, and the message it leaves on the
  // bottom line: the reason of a refused answer (the prompt is asked again),
  // none once an answer is taken.
  const std::vector<std::pair<std::string, std::string>> script = {
      {"", "A NAME IS NEEDED"},
      {"JANE DOE", ""},
      {std::string(21, 'x'), "THE DATE MAY HAVE AT MOST 20 CHARACTERS"},
      {"", ""},
      {"4", "DATA ARE FOR 1 - A DAY, 2 - A MEAL OR 3 - A RECIPE"},
      {"meal", ""},
      {"0", "THE AGE MUST BE A NUMBER OF YEARS ABOVE 0 UP TO 120"},
      {"30", ""},
      {"X", "THE SEX IS M (MALE) OR F (FEMALE)"},
      {"F", ""},
      {"3", "PREGNANCY IS 0 - NONE, 1 - PREGNANT OR 2 - LACTATING"},
      {"1", ""},
      {"65", "THE HEIGHT IS A NUMBER AND IN OR CM: 20 TO 100 IN, 50 TO 250 CM"},
      {"165 cm", ""},
      {"130 stone", "THE WEIGHT IS A NUMBER AND LB OR KG: 2 TO 1000 LB, 1 TO 450 KG"},
      {"59 kg", ""},
      {"5", "THE ACTIVITY LEVEL IS 1 TO 4"},
      {"3", ""},
      {"3", "NO DATA FILE FOR DIETARY STANDARD 3"},
      {"1", ""},
      {"3", "PROTEIN QUALITY IS 1 - LOW OR 2 - HIGH"},
      {"2", kUsRdaAdultsNotice},  // the client is pregnant
      {"maybe", "PLEASE ANSWER Y OR N"},
      {"n", ""},
      {"33", "NUTRIENT NUMBERS ARE 1 TO 31"},
      {"", ""},
      {"", "THE LIST HAS NO FOODS: TYPE A FOOD CODE, OR N FOR THE NAME SEARCH"},
      {"8001", "A FOOD CODE IS A NUMBER FROM 1 TO 8000"},
      {e.code(0) + ".5", "A FOOD CODE IS A WHOLE NUMBER: 1001"},
      {e.code(0), ""},
      {"0", "AN AMOUNT IS A NUMBER ABOVE 0: SERVINGS (1.5) OR GRAMS (150 G)"},
      {"1000", "SERVINGS ARE AT MOST 999"},
      {"1", ""},
      {"X", "THE MEAL CODE IS B, L, D, S OR NONE"},
      {"L", ""},
  };
  for (const auto& [answer, because] : script) {
    std::string expected = because.empty() ? "" : "** " + because + " **";
    e.t.keys.line(answer).then(
        [&e, answer = answer, expected] { EXPECT_EQ(e.t.row(23), expected) << answer; });
  }
  e.t.keys.line("");
  ASSERT_EQ(e.run(), "REPORTS");
  const AnalysisBlock& a = e.t.shared.analysis;
  EXPECT_EQ(a.dataForType, 2);
  EXPECT_EQ(a.dateText, "12/24/2026");  // RETURN took today
  EXPECT_EQ(a.pregnancyState, 1);
  EXPECT_EQ(a.heightUnit, 1.0f);
  EXPECT_EQ(a.heightInches, 65);
  EXPECT_EQ(a.weightUnit, 1.0f);
  EXPECT_EQ(a.weightA, 130.1f);
  EXPECT_EQ(a.standardNumber, 1);
  EXPECT_EQ(a.standardValues(2), 45.0f);  // the high quality protein set
  EXPECT_EQ(a.mealCodes(1), "L");
}

// Every amount, servings or grams, is taken or refused alike at the food
// list's prompt and in a diet record: the same servings, or the same reason.
TEST(AnalysisFrontEnd, EveryAmountIsTakenOrRefusedAlikeOnTheListAndInADietRecord) {
  const std::string aboveZero = "AN AMOUNT IS A NUMBER ABOVE 0: SERVINGS (1.5) OR GRAMS (150 G)";
  const std::string gramsOnly = "GRAMS ARE THE ONE UNIT OF AN AMOUNT: 150 G";
  struct Case {
    std::string amount;
    float servings;      // when taken
    std::string reason;  // when refused
  };
  // The food weighs 40 g a serving.
  const std::vector<Case> cases = {
      {"2", 2.0f, ""},
      {".5", .5f, ""},
      {"999", 999.0f, ""},
      {".001", .001f, ""},
      {"150 g", 3.75f, ""},
      {"150G", 3.75f, ""},
      {"150 grams", 3.75f, ""},
      {"2 servings", 2.0f, ""},
      {"0", 0, aboveZero},
      {"-0", 0, aboveZero},
      {"-2", 0, aboveZero},
      {"-1e30", 0, aboveZero},
      {"0 g", 0, aboveZero},
      {"-5 g", 0, aboveZero},
      {"1000", 0, "SERVINGS ARE AT MOST 999"},
      {"1e30", 0, "SERVINGS ARE AT MOST 999"},
      {"1e99", 0, "SERVINGS ARE AT MOST 999"},
      {"40000 g", 0, "SO MANY GRAMS ARE MORE THAN 999 SERVINGS"},
      {".0001", 0, "SERVINGS ARE AT LEAST .001"},
      {".01 g", 0, "SO FEW GRAMS ARE NO SERVING AT ALL"},
      {"two", 0, aboveZero},
      {"1/2", 0, aboveZero},
      {"1,5", 0, aboveZero},
      {"g", 0, aboveZero},
      {"nan", 0, aboveZero},
      {"150 kg", 0, gramsOnly},
      {"150kg", 0, gramsOnly},
      {"2 cups", 0, gramsOnly},
  };
  auto withWeight = [](FrontEnd& e) {
    writeFoodDetails(e.t.drives, {{static_cast<int>(e.codes[2]), {40.0f, "Milk, nonfat"}}});
  };

  // On the food list: a refused amount leaves its reason and is asked
  // again (then 1 is typed); a taken one goes on to the meal code.
  FrontEnd screens;
  withWeight(screens);
  screens.janeDoe();
  screens.t.keys.line("N").line("");
  for (const Case& c : cases) {
    screens.t.keys.line(screens.code(2)).line(c.amount).then([&screens, c] {
      const std::string expected = c.reason.empty() ? "" : "** " + c.reason + " **";
      EXPECT_EQ(screens.t.row(23), expected) << c.amount;
    });
    if (!c.reason.empty()) screens.t.keys.line("1");
    screens.t.keys.line("");
  }
  screens.t.keys.line("");
  ASSERT_EQ(screens.run(), "REPORTS");
  for (size_t i = 0; i < cases.size(); ++i) {
    const float typed = cases[i].reason.empty() ? cases[i].servings : 1.0f;
    EXPECT_EQ(screens.t.shared.analysis.foodArray(static_cast<int>(i) + 1, 2), typed)
        << cases[i].amount;
  }

  // In a diet record: the amount on line 12, after the client data.
  for (const Case& c : cases) {
    FrontEnd e;
    withWeight(e);
    std::string record = e.janeDoeRecord();
    record =
        record.substr(0, record.find("food = ")) + "food = " + e.code(2) + " " + c.amount + "\n";
    if (c.reason.empty()) {
      ASSERT_EQ(e.run(DietRecordFile{"R", record}), "REPORTS") << c.amount;
      EXPECT_EQ(e.t.shared.analysis.foodArray(1, 2), c.servings) << c.amount;
    } else {
      e.t.keys.then([&e, c] { EXPECT_EQ(e.t.row(6), "LINE 12: " + c.reason) << c.amount; });
      e.t.keys.key("\r").key("3").key("\r");
      EXPECT_EQ(e.run(DietRecordFile{"R", record}), "START") << c.amount;
    }
  }
}

// Every disk of the set tells by its CONFILE how far its foods go, so a code
// past the last food of its disk is refused whatever disk is in the drive,
// at the food list and in a diet record.
TEST(AnalysisFrontEnd, ACodePastTheLastFoodOfItsDiskIsNotTakenWhateverDiskIsIn) {
  const std::string noFood = "** NO SUCH FOOD IN THE DATA BASE **";
  FrontEnd e;
  const std::string disk3 = tov2::testing::makeDataDisk3(e.t);
  e.t.drives.insert('B', disk3);
  addFood(e.t.drives, "B:", tov2::testing::foodRecord("PEAR, RAW", "1 PEAR", 0.3f, {}), 24);
  e.t.drives.insert('B', "DISK2");
  e.janeDoe();
  e.t.keys.line("N").line("");
  const std::string pastDisk2 = std::to_string(static_cast<int>(e.codes[2]) + 1);
  for (const std::string& code : {pastDisk2, std::string("4002"), std::string("7500")}) {
    e.t.keys.line(code).then([&e, code, noFood] {
      EXPECT_EQ(e.t.row(23), noFood) << code;
      EXPECT_EQ(e.t.row(4), "") << code;
    });
  }
  // A food of disk 3 is taken without a name while disk 2 is in the drive.
  e.t.keys.line("4001").then([&] { EXPECT_EQ(e.t.row(20), "FOOD 4001  (ON TOV2 DISK 3)"); });
  e.t.keys.line("1").line("");
  // With disk 3 in the drive, disk 2's end still holds.
  e.t.keys.then([&] { e.t.drives.insert('B', disk3); });
  e.t.keys.line(pastDisk2).then([&] { EXPECT_EQ(e.t.row(23), noFood); });
  e.t.keys.line("");
  ASSERT_EQ(e.run(), "REPORTS");
  EXPECT_EQ(e.t.shared.analysis.foodCount, 1.0f);
  EXPECT_EQ(e.t.shared.analysis.foodArray(1, 3), 41.0f);

  e.t.shared.modeCode = 0;
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(3), "** THE DIET RECORD PAST CANNOT BE USED **");
    EXPECT_EQ(e.t.row(6), "LINE 15: NO SUCH FOOD IN THE DATA BASE");
    EXPECT_EQ(e.t.row(7), "");
  });
  e.t.keys.key("\r").key("3").key("\r");
  EXPECT_EQ(e.run(DietRecordFile{"PAST", e.janeDoeRecord() + "food = 7001 1\n"}), "START");
}

// The find screen takes a food from all foods of the category files; grams
// become servings by the serving weight of the food details file, and a food
// without a weight asks for servings.
TEST(AnalysisFrontEnd, AFoodFoundByLettersIsTakenInGramsOrServings) {
  FrontEnd e;
  appendCategoryFoods(e.t.drives, "FRUITS",
                      {{"APPLE, RAW", "1 SERVING", static_cast<int16_t>(e.codes[0])}});
  appendCategoryFoods(e.t.drives, "DAIRY",
                      {{"MILK, SKIM", "1 SERVING", static_cast<int16_t>(e.codes[2])}});
  writeFoodDetails(e.t.drives, {{static_cast<int>(e.codes[2]), {245.0f, "Milk, nonfat, fluid"}}});
  e.janeDoe();
  e.t.keys.line("N").line("");
  e.t.keys.line("f").then([&] {
    EXPECT_EQ(e.t.row(20),
              "NO FOOD USED YET IN THIS WORKSPACE: TYPE A FEW LETTERS OF A FOOD'S NAME");
  });
  for (const char* k : {"n", "o", "n", "f"}) e.t.keys.key(k);
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(3), "FIND -> nonf");
    EXPECT_EQ(e.t.row(5).substr(0, 16),
              std::string(4 - e.code(2).size(), ' ') + e.code(2) + "  MILK, SKIM");
    EXPECT_EQ(e.t.row(6), "");
    EXPECT_EQ(e.t.row(20), "FOUND: 1 OF 1   SERVING 1 SERVING = 245 G");
    EXPECT_EQ(e.t.row(21), "Milk, nonfat, fluid");
  });
  e.t.keys.key("\r").line("490 g").then(
      [&] { EXPECT_NE(e.t.row(20).find("490 G = 2 SERVINGS"), std::string::npos) << e.t.row(20); });
  e.t.keys.line("B");
  // ESC goes back without a food; Q is a letter like any other.
  e.t.keys.line("F").key("q").then([&] { EXPECT_EQ(e.t.row(3), "FIND -> q"); });
  e.t.keys.key("\x1b").then([&] { EXPECT_EQ(e.t.row(20), "FOODS IN THE LIST: 1 OF 40"); });
  e.t.keys.line("F").key("a").key("p").key("\r").line("100 g").then([&] {
    EXPECT_EQ(e.t.row(23), "** THE SERVING WEIGHT OF THIS FOOD IS NOT KNOWN: TYPE SERVINGS **");
  });
  e.t.keys.line("1.5").line("").then(
      [&] { EXPECT_EQ(e.t.row(4).substr(e.t.row(4).size() - 6), " 490 G") << e.t.row(4); });
  e.t.keys.line("");
  ASSERT_EQ(e.run(), "REPORTS");
  const AnalysisBlock& b = e.t.shared.analysis;
  EXPECT_EQ(b.foodCount, 2.0f);
  EXPECT_EQ(b.foodArray(1, 1), e.codes[2]);
  EXPECT_EQ(b.foodArray(1, 2), 2.0f);
  EXPECT_EQ(b.mealCodes(1), "B");
  EXPECT_EQ(b.foodArray(2, 1), e.codes[0]);
  EXPECT_EQ(b.foodArray(2, 2), 1.5f);
}

// The food list names a food from the food categories, whichever data disk
// holds it; no disk is asked for until the output stage reads the values.
TEST(AnalysisFrontEnd, AFoodOfEitherDiskShowsItsNameAndServingWithoutItsDisk) {
  FrontEnd e;
  e.t.drives.insert('B', tov2::testing::makeDataDisk3(e.t));
  addFood(e.t.drives, "B:", tov2::testing::foodRecord("PEAR, RAW", "1 PEAR", 0.3f, {}), 24);
  appendCategoryFoods(e.t.drives, "FRUITS", {{"PEARS RAW", "1 MEDIUM", 4001}});
  e.t.drives.insert('B', "DISK2");
  e.janeDoe();
  e.t.keys.line("N").line("");
  const std::string shown = "PEARS RAW" + std::string(21, ' ') + " 1 MEDIUM";
  e.t.keys.line("4001").then([&] { EXPECT_EQ(e.t.row(20), "FOOD 4001  " + shown); });
  e.t.keys.line("1").line("").then([&] {
    EXPECT_NE(e.t.row(4).find("4001         1       " + shown), std::string::npos) << e.t.row(4);
  });
  e.t.keys.line("");
  ASSERT_EQ(e.run(), "REPORTS");
}

TEST(AnalysisFrontEnd, ChangingOrDeletingALineKeepsWhatRETURNLeaves) {
  FrontEnd e;
  e.janeDoe();
  e.t.keys.line("N").line("");
  e.t.keys.line(e.code(0)).line("2").line("B");
  // A new line offers the meal code of the food before; RETURN takes it.
  e.t.keys.line(e.code(1)).line("3").then(
      [&] { EXPECT_EQ(e.t.row(21), "MEAL CODE (B, L, D, S, N FOR NONE, RETURN TAKES B) ->"); });
  e.t.keys.line("");
  // Line 1: code and servings kept, a new meal code.
  e.t.keys.line("c").line("1").then(
      [&] { EXPECT_EQ(e.t.row(21), "FOOD CODE (RETURN KEEPS " + e.code(0) + ") ->"); });
  e.t.keys.line("").then([&] { EXPECT_EQ(e.t.row(21), "SERVINGS OR GRAMS (RETURN KEEPS 2) ->"); });
  e.t.keys.line("").line("L");
  // Line 2: another food and servings; RETURN keeps its meal code too.
  e.t.keys.line("C").line("2").line(e.code(2)).line(".5").then(
      [&] { EXPECT_EQ(e.t.row(21), "MEAL CODE (B, L, D, S, N FOR NONE, RETURN KEEPS B) ->"); });
  e.t.keys.line("");
  // Line 1 again: N takes its meal code away.
  e.t.keys.line("C").line("1").line("").line("").line("n");
  // RETURN at the line number: nothing deleted, nothing to explain.
  e.t.keys.line("D").line("").then([&] {
    EXPECT_EQ(e.t.row(23), "");
    EXPECT_EQ(e.t.row(20), "FOODS IN THE LIST: 2 OF 40");
  });
  e.t.keys.line("");
  ASSERT_EQ(e.run(), "REPORTS");
  const AnalysisBlock& a = e.t.shared.analysis;
  EXPECT_EQ(a.foodCount, 2.0f);
  EXPECT_EQ(a.foodArray(1, 1), e.codes[0]);
  EXPECT_EQ(a.foodArray(1, 2), 2.0f);
  EXPECT_EQ(a.mealCodes(1), "");
  EXPECT_EQ(a.foodArray(2, 1), e.codes[2]);
  EXPECT_EQ(a.foodArray(2, 2), 0.5f);
  EXPECT_EQ(a.mealCodes(2), "B");
  EXPECT_EQ(a.foodArray(2, 4), e.codes[2]);  // its record, with the code
}

TEST(AnalysisFrontEnd, BackFromTheNameSearchTheFileAndRecordFollowTheMovedFoods) {
  FrontEnd e;
  AnalysisBlock& b = tov2::testing::fillAnalysis(e.t);
  tov2::testing::addFood(b, 150, 1, "B");
  tov2::testing::addFood(b, 4001, 2, "L");
  // The name search moved the foods and added one, leaving columns 3 and 4.
  b.foodArray(1, 1) = 4001;
  b.foodArray(2, 1) = 150;
  b.foodArray(3, 1) = 99;
  b.foodArray(3, 2) = 1;
  b.foodCount = 3;
  e.t.shared.modeCode = -99;
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(2), "< FOOD LIST >  MARY SMITH");
    EXPECT_EQ(b.foodArray(1, 3), 41.0f);
    EXPECT_EQ(b.foodArray(1, 4), 1.0f);
    EXPECT_EQ(b.foodArray(2, 3), 2.0f);
    EXPECT_EQ(b.foodArray(2, 4), 50.0f);
    EXPECT_EQ(b.foodArray(3, 3), 1.0f);
    EXPECT_EQ(b.foodArray(3, 4), 99.0f);
  });
  e.t.keys.line("N");
  EXPECT_EQ(e.run(), "FOODFIND");
  EXPECT_EQ(b.foodCount, 3.0f);
}

TEST(AnalysisFrontEnd, BackFromThePrintoutsTheReenterFlagDecidesWhetherTheClientIsAskedAgain) {
  FrontEnd e;
  AnalysisBlock& b = tov2::testing::fillAnalysis(e.t);
  b.analysisNutrientFlags(5) = 1;
  b.reenterFlag = "N";
  e.t.shared.modeCode = -89;
  e.t.keys.then([&] { EXPECT_EQ(e.t.row(2), "< FOOD LIST >  MARY SMITH"); });
  e.t.keys.line(e.code(0)).line("1").line("").line("");
  ASSERT_EQ(e.run(), "REPORTS");
  EXPECT_EQ(b.clientName, "MARY SMITH");
  EXPECT_EQ(b.standardName, "U.S.RDA");
  EXPECT_EQ(b.analysisNutrientFlags(5), 1);
  EXPECT_EQ(b.analysisNutrientFlags(6), 0);
  EXPECT_EQ(b.foodCount, 1.0f);

  // With "Y" the client data are asked again, and an energy analysis of the
  // client before does not carry over to the new one.
  b.reenterFlag = "Y";
  b.foodCount = 0;
  b.energyAnalyzerFlag = 2;
  b.recommendedCalories = 2500;
  e.t.shared.modeCode = -89;
  e.t.keys.then([&] { EXPECT_EQ(e.t.row(2), "< CLIENT DATA >"); });
  for (const char* answer : {"TOM", "", "1", "40", "M", "70 IN", "170 LB", "1", "2", "N", ""}) {
    e.t.keys.line(answer);
  }
  e.t.keys.line(e.code(1)).line("1").line("").line("");
  ASSERT_EQ(e.run(), "REPORTS");
  EXPECT_EQ(b.clientName, "TOM");
  EXPECT_EQ(b.energyAnalyzerFlag, 0);
  EXPECT_EQ(b.recommendedCalories, 0.0f);
  EXPECT_EQ(b.standardName, "RDA");
  EXPECT_EQ(b.standardValues(2), 56.0f);
}

TEST(AnalysisFrontEnd, ADietRecordWithErrorsListsThemAllAndNothingOfItIsUsed) {
  FrontEnd e;
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(3), "** THE DIET RECORD BAD CANNOT BE USED **");
    EXPECT_EQ(e.t.row(6), "LINE 2: UNKNOWN KEY \"COLOUR\"");
    EXPECT_EQ(e.t.row(7), "LINE 3: A FOOD CODE IS A NUMBER FROM 1 TO 8000");
    EXPECT_EQ(e.t.row(8), "");
  });
  e.t.keys.key("\r").then(
      [&] { EXPECT_EQ(e.t.row(3), "                            < DIET ANALYSIS OPTIONS >"); });
  e.t.keys.key("3").key("\r");
  EXPECT_EQ(e.run(DietRecordFile{"BAD", "food = 1 1\ncolour = red\nfood = 8001 1\n"}), "START");
  EXPECT_EQ(e.t.shared.analysis.foodCount, 0.0f);
}

TEST(AnalysisFrontEnd, QAsksFirstOnlyWhereTheFoodsOfTheListWouldBeLost) {
  // No foods yet, and any prompt before the food list: Q goes at once.
  for (const bool atFoodList : {false, true}) {
    FrontEnd e;
    e.janeDoe();
    if (atFoodList) e.t.keys.line("N").line("");
    e.t.keys.line("q");
    ASSERT_EQ(e.run(), "START") << atFoodList;
    EXPECT_TRUE(e.t.keys.finished());
  }

  FrontEnd e;
  e.janeDoe();
  e.t.keys.line("N").line("");
  e.t.keys.line(e.code(0)).line("2").line("B");
  e.t.keys.line(e.code(1)).line("1").line("N");
  auto asked = [&](int foods) {
    EXPECT_EQ(e.t.row(21), "ABANDON THIS ANALYSIS OF " + std::to_string(foods) + " FOODS? Y/N");
    EXPECT_EQ(e.t.row(22), "S STORES IT AS A DIET RECORD FIRST");
  };
  e.t.keys.line("Q").then([&] { asked(2); });
  // N: back at the prompt, the list as it was.
  e.t.keys.key("x").key("n").then([&] {
    EXPECT_EQ(e.t.row(21), "FOOD CODE, OR RETURN WHEN THE LIST IS COMPLETE ->");
    EXPECT_EQ(e.t.row(22), "");
    EXPECT_EQ(e.t.row(20), "FOODS IN THE LIST: 2 OF 40");
  });
  // Q at the servings of a third food: the two complete ones are counted,
  // stored on S, and the analysis goes on Y.
  e.t.keys.line(e.code(2)).line("q").then([&] { asked(2); });
  e.t.keys.key("s").line("day1.diet").then([&] {
    asked(2);
    EXPECT_EQ(e.t.row(23), "** STORED AS THE DIET RECORD day1.diet **");
  });
  e.t.keys.key("Y");
  ASSERT_EQ(e.run(), "START");
  std::optional<std::string> text = e.t.diets.read("day1.diet");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("food = " + e.code(0) + " 2 B\nfood = " + e.code(1) + " 1\n"),
            std::string::npos)
      << *text;
  EXPECT_EQ(text->find("food = " + e.code(2)), std::string::npos) << *text;
}

TEST(AnalysisFrontEnd, AnAnalysisStoredAsADietRecordLoadsAgain) {
  FrontEnd e;
  e.janeDoe();
  e.t.keys.line("N").line("20 21").line("");
  e.t.keys.line(e.code(0)).line("2").line("B");
  e.t.keys.line("S").line("../jane").then([&] {
    EXPECT_EQ(e.t.row(23), "** A NAME IS 1 TO 30 LETTERS, DIGITS, \".\", \"-\" OR \"_\" **");
  });
  // What stands in a record's place, and why it is not stored or read, is said.
  const std::filesystem::path diets = e.t.workspace / "diets";
  std::filesystem::create_directories(diets / "blocked");
  ASSERT_EQ(::mkfifo((diets / "pipe.diet").c_str(), 0644), 0);
  e.t.keys.line("S").line("blocked").then(
      [&] { EXPECT_EQ(e.t.row(23), "** DIET RECORD blocked NOT STORED: NOT A REGULAR FILE **"); });
  e.t.keys.line("S").line("jane.diet").then([&] {
    EXPECT_EQ(e.t.row(23), "** STORED AS THE DIET RECORD jane.diet **");
  });
  e.t.keys.line("q").key("y");
  ASSERT_EQ(e.run(), "START");
  std::optional<std::string> text = e.t.diets.read("jane.diet");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("leave-out = 20 21\nfood = " + e.code(0) + " 2 B\n"), std::string::npos)
      << *text;

  // Loaded from the menu: a whole analysis, so the printouts follow at once.
  e.t.shared.modeCode = 0;
  e.t.keys.key("2").key("\r").line("nosuch").then(
      [&] { EXPECT_EQ(e.t.row(23), "** NO DIET RECORD NAMED nosuch IN THE DIETS FOLDER **"); });
  e.t.keys.line("pipe").then(
      [&] { EXPECT_EQ(e.t.row(23), "** DIET RECORD pipe NOT READ: NOT A REGULAR FILE **"); });
  e.t.keys.line("jane");  // the stored jane.diet: ".diet" may be left off
  ASSERT_EQ(e.run(), "REPORTS");
  EXPECT_EQ(e.t.shared.analysis.clientName, "JANE DOE");
  EXPECT_EQ(e.t.shared.analysis.foodCount, 1.0f);
  EXPECT_EQ(e.t.shared.analysis.analysisNutrientFlags(21), 1);
}

TEST(AnalysisFrontEnd, TheUsRdaProteinQuestionLeavesTheChosenStandardInSight) {
  // The U.S.RDA's values are those of adults and children of 4 or more: for
  // anyone else the screen says so under the questions.
  const std::string notice = std::string("** ") + kUsRdaAdultsNotice + " **";
  struct Case {
    std::vector<const char*> person;  // age, sex and the pregnancy answer
    bool noticed;
  } cases[] = {
      {{"30", "F", "0"}, false}, {{"4", "M"}, false},      {{"3.95", "M"}, true},
      {{".5", "F", "0"}, true},  {{"25", "F", "1"}, true}, {{"25", "F", "2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.person[0]) + c.person[1]);
    FrontEnd e;
    e.t.keys.key("1").key("\r");
    std::vector<const char*> answers = {"JANE DOE", "", "1"};
    answers.insert(answers.end(), c.person.begin(), c.person.end());
    for (const char* a : {"65 IN", "130 LB", "2", "1", "2"}) answers.push_back(a);
    for (const char* answer : answers) e.t.keys.line(answer);
    e.t.keys.then([&] {
      EXPECT_EQ(e.t.row(20), "DIETARY STANDARD (1 TO 5) -> 1");
      EXPECT_EQ(e.t.row(21), "U.S.RDA PROTEIN QUALITY 1 - LOW, 2 - HIGH -> 2");
      EXPECT_EQ(e.t.row(22), "USE THE ENERGY ANALYZER (Y/N) ->");
      EXPECT_EQ(e.t.row(23), c.noticed ? notice : "");
    });
    e.t.keys.line("n").line("").line(e.code(0)).line("1").line("").line("");
    ASSERT_EQ(e.run(), "REPORTS");
    EXPECT_EQ(e.t.shared.analysis.standardValues(2), 45.0f);
  }
}

TEST(AnalysisFrontEnd, AMissingDriveOrNutrientFileSendsTheUserBackToTheMasterMenu) {
  for (const char* file : {"SANDD", "NUTRIENT"}) {
    FrontEnd e;
    e.t.drives.remove(std::string("A:") + file);
    e.t.keys.then([&] {
      EXPECT_NE(e.t.row(5).find("IS MISSING FROM TOV2 DISK 1"), std::string::npos) << file;
    });
    e.t.keys.key("\r");
    EXPECT_EQ(e.run(), "START") << file;
  }
}

// Drive A: empty, or a user disk left in it: the start asks for TOV2 disk 1
// (Q gives up), or the changer puts it in, before the drive file is read.
TEST(AnalysisFrontEnd, AStartWithoutTov2Disk1InDriveAAsksForIt) {
  struct Case {
    const char* inA;  // "" empty
    bool changer;
    bool quit;
  } cases[] = {{"", false, false}, {"USER", false, true}, {"USER", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inA) + (c.changer ? " changer" : "") + (c.quit ? " quit" : ""));
    FrontEnd e;
    e.t.drives.setDiskChanger(c.changer);
    if (*c.inA) {
      e.t.drives.insert('A', c.inA);
    } else {
      e.t.drives.eject('A');
    }
    if (!c.changer) {
      e.t.keys.then([&] {
        EXPECT_EQ(e.t.row(5), " *** Insert TOV2 DISK 1 in the PROGRAM DRIVE and press RETURN ***");
        if (!c.quit) e.t.drives.insert('A', "DISK1");
      });
      e.t.keys.key(c.quit ? "q" : "\r");
    }
    if (!c.quit) {
      e.t.keys.then(
          [&] { EXPECT_EQ(e.t.row(3), "                            < DIET ANALYSIS OPTIONS >"); });
    }
    const std::string next = e.run();
    if (c.quit) {
      EXPECT_EQ(next, "START");
    } else {
      EXPECT_EQ(e.t.drives.diskIn('A'), "DISK1");
    }
  }
}

TEST(AnalysisFrontEnd, TheEnergyAnalyzerKeepsTheDayToTwentyFourHours) {
  FrontEnd e;
  e.janeDoe();
  e.t.keys.line("Y");
  e.t.keys.line("1").line("8").line("5").line("17").then(
      [&] { EXPECT_EQ(e.t.row(23), "** THE HOURS OF THE DAY MAY NOT PASS 24 **"); });
  // RETURN at the hours goes back to the activity number, adding nothing.
  e.t.keys.line("11").line("2").line("").then([&] {
    EXPECT_EQ(e.t.row(22), "ACTIVITY NUMBER (RETURN WHEN DONE) ->");
    EXPECT_EQ(e.t.row(21), "HOURS ENTERED: 19 OF 24");
  });
  // The day comes to 1879.6 kcal (basal 1384.25, 324.5 for 11 hours at a desk,
  // a tenth for digestion): the results show the whole calories the
  // printouts show.
  e.t.keys.line("").then(
      [&] { EXPECT_EQ(e.t.row(6), std::string(19, ' ') + "TOTAL EXPENDITURE   1879 KCAL"); });
  e.t.keys.key("\r");  // the results, RETURN
  e.t.keys.line("").line(e.code(0)).line("1").line("").line("");
  ASSERT_EQ(e.run(), "REPORTS");
  const AnalysisBlock& a = e.t.shared.analysis;
  EXPECT_EQ(a.energyAnalyzerFlag, 2);
  EXPECT_EQ(a.activityTable(0, 1), 2.0f);
  EXPECT_EQ(a.activityTable(5, 2), 11.0f);
  EXPECT_EQ(a.recommendedCalories, a.totalExpenditure);
  EXPECT_GT(a.exerciseCalories, 0.0f);
}

}  // namespace
}  // namespace tov2::analysis
