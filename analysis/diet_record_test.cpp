/*
 * Checks the reading and writing of diet records, and the rule for their names, on text held in
 * memory. Most cases start from one good record, change a single line of it and read the result
 * against a made-up context, so no disk or data base is needed. Error cases compare the complete
 * list of messages, which pins their wording, order and line numbers. A round trip through an
 * analysis block shows that what is written reads back as the same analysis.
 */
#include "analysis/diet_record.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tov2::analysis {
namespace {

// The cases address these lines by number, from 1 for the comment to 13 and 14 for the two foods,
// with the standard on 11. Adding or moving a line means changing the numbers passed to with() and
// those in the expected messages.
const std::string kGoodRecord =
    "# a client's day\n"
    "client = JANE DOE\n"
    "date = 12/24/26\n"
    "data-for = day            # day | meal | recipe\n"
    "age = 30\n"
    "sex = female\n"
    "pregnancy = none\n"
    "height = 65 in\n"
    "weight = 130 lb\n"
    "activity = 2\n"
    "standard = 2\n"
    "leave-out = 20 21\n"
    "food = 1001 2 B\n"
    "food = 12 .5\n";

// Each value here gives some case its outcome: the fourth standard has no file, codes above 3000
// are refused, and only food 1001 has a serving weight, 40 grams. The date has a four-digit year,
// unlike the one in the good record, so a test can tell which was used.
DietRecordContext context() {
  DietRecordContext c;
  c.standards = {true, true, true, false, true};
  c.nutrientCount = 24;
  c.today = "12/24/2026";
  c.foodProblem = [](float code) {
    return code > 3000 ? std::string("NO SUCH FOOD IN THE DATA BASE") : "";
  };
  c.servingGrams = [](float code) { return code == 1001 ? 40.0f : 0.0f; };
  return c;
}

// The good record with line `line` (from 1) replaced by `text` ("" drops it).
std::string with(int line, const std::string& text) {
  std::string out;
  int n = 0;
  size_t at = 0;
  while (at < kGoodRecord.size()) {
    // Each line of the good record must end in a newline, the last one too. Otherwise find gives
    // npos, end + 1 wraps round to 0 and the loop starts over without end.
    size_t end = kGoodRecord.find('\n', at);
    ++n;
    std::string current = kGoodRecord.substr(at, end - at);
    if (n != line) {
      out += current + "\n";
    } else if (!text.empty()) {
      out += text + "\n";
    }
    at = end + 1;
  }
  return out;
}

// Changes the first occurrence only. The text must contain `from`, since replace throws when given
// the npos of a failed search.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(DietRecord, AGoodRecordGivesTheClientTheNutrientsLeftOutAndTheFoods) {
  DietRecordReading r = readDietRecord(kGoodRecord, context());
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
  ASSERT_TRUE(r.record.whole());
  const ClientData& c = *r.record.client;
  EXPECT_EQ(c.name, "JANE DOE");
  EXPECT_EQ(c.date, "12/24/26");
  EXPECT_EQ(c.dataFor, 1);
  EXPECT_EQ(c.age, 30.0f);
  EXPECT_EQ(c.sex, 2);
  // The flag of a Measure is true for metric units, so 65 in and 130 lb have false here, while the
  // next test expects true for cm and kg.
  EXPECT_EQ(c.height, (Measure{65, false}));
  EXPECT_EQ(c.weight, (Measure{130, false}));
  EXPECT_EQ(c.standard, 2);
  EXPECT_EQ(*r.record.leaveOut, (std::vector<int16_t>{20, 21}));
  EXPECT_EQ(r.record.foods, (std::vector<FoodLine>{{1001, 2, "B"}, {12, 0.5f, ""}}));
}

// A record without a date takes the context's, and one without a pregnancy gets 0. Numbers may
// begin with a point, and a meal code in small letters is stored as a capital.
TEST(DietRecord, KeysAndWordsInAnyCaseAndTheDateAndPregnancyMayBeLeftOut) {
  DietRecordReading r = readDietRecord(
      "CLIENT = Tom\nData-For = Recipe\nAGE=.5\nSex = M\nHeight = 60 CM\nweight = 7.5 Kg\n"
      "activity = 1\nstandard = 1\nProtein = HIGH\nFOOD = 3 1 s\n",
      context());
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].text();
  const ClientData& c = *r.record.client;
  EXPECT_EQ(c.date, "12/24/2026");
  EXPECT_EQ(c.dataFor, 3);
  EXPECT_EQ(c.age, 0.5f);
  EXPECT_EQ(c.pregnancy, 0);
  EXPECT_EQ(c.height, (Measure{60, true}));
  EXPECT_EQ(c.weight, (Measure{7.5f, true}));
  EXPECT_EQ(c.proteinSet, kHighProtein);
  EXPECT_EQ(r.record.foods[0].meal, "S");
}

TEST(DietRecord, FoodsAloneOrClientDataAloneAreNotAWholeAnalysis) {
  DietRecordReading foods = readDietRecord("food = 5 1\n", context());
  EXPECT_TRUE(foods.errors.empty());
  EXPECT_FALSE(foods.record.client);
  EXPECT_FALSE(foods.record.whole());
  std::string noFoods = with(13, "");
  noFoods = noFoods.substr(0, noFoods.find("food = 12"));
  DietRecordReading c = readDietRecord(noFoods, context());
  EXPECT_TRUE(c.errors.empty());
  EXPECT_TRUE(c.record.client);
  EXPECT_FALSE(c.record.whole());
}

// With 40 grams to a serving, 60 g gives 1.5 servings, 10 g gives 0.25 and 20 g gives 0.5. The
// unit may touch the number and be in either case, and the last line shows that a bare number
// still counts as servings.
TEST(DietRecord, GramsAreTurnedIntoServingsByTheServingWeight) {
  for (const auto& [line, servings, meal] : {std::tuple{"food = 1001 60 g L", 1.5f, "L"},
                                             {"food = 1001 10G", .25f, ""},
                                             {"food = 1001 20 G s", .5f, "S"},
                                             {"food = 1001 2 b", 2.0f, "B"}}) {
    DietRecordReading r = readDietRecord(with(13, line), context());
    ASSERT_TRUE(r.errors.empty()) << line << ": " << r.errors[0].text();
    EXPECT_EQ(r.record.foods[0].servings, servings) << line;
    EXPECT_EQ(r.record.foods[0].meal, meal) << line;
  }
}

TEST(DietRecord, EveryErrorIsListedWithItsLineAndNothingIsTaken) {
  std::string fortyOne;
  for (int i = 0; i < 41; ++i) fortyOne += "food = 1 1\n";
  struct Case {
    std::string text;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {with(2, "colour = red"),
       {"LINE 2: UNKNOWN KEY \"COLOUR\"", "THE CLIENT DATA HAVE NO CLIENT"}},
      {with(5, "age = 200"), {"LINE 5: THE AGE MUST BE A NUMBER OF YEARS ABOVE 0 UP TO 120"}},
      {with(13, "food = 8001 1 B"), {"LINE 13: A FOOD CODE IS A NUMBER FROM 1 TO 8000"}},
      {with(13, "food = 3001 1"), {"LINE 13: NO SUCH FOOD IN THE DATA BASE"}},
      {fortyOne, {"LINE 41: MORE THAN 40 FOODS"}},
      {with(13, "food = 1001.5 1 B"), {"LINE 13: A FOOD CODE IS A WHOLE NUMBER: 1001"}},
      {with(14, "food = 12 0 X"),
       {"LINE 14: AN AMOUNT IS A NUMBER ABOVE 0: SERVINGS (1.5) OR GRAMS (150 G)",
        "LINE 14: THE MEAL CODE IS B, L, D, S OR NONE"}},
      {replaced(with(7, "pregnancy = lactating"), "sex = female", "sex = male"),
       {"LINE 7: ONLY A FEMALE CLIENT CAN BE PREGNANT OR LACTATING"}},
      {with(11, "standard = 4"), {"LINE 11: NO DATA FILE FOR DIETARY STANDARD 4"}},
      {with(11, "standard = 1"), {"THE U.S.RDA NEEDS PROTEIN = LOW OR HIGH"}},
      {with(8, "height = 65"),
       {"LINE 8: THE HEIGHT IS A NUMBER AND IN OR CM: 20 TO 100 IN, 50 TO 250 CM"}},
      {with(12, "leave-out = 20 25"), {"LINE 12: NUTRIENT NUMBERS ARE 1 TO 24"}},
      {with(4, "data-for = week\nage = 31"),
       {"LINE 4: DATA ARE FOR 1 - A DAY, 2 - A MEAL OR 3 - A RECIPE", "LINE 6: AGE GIVEN TWICE"}},
      {with(3, "the date"), {"LINE 3: NOT A \"KEY = VALUE\" LINE"}},
      {with(14, "food = 12 150 g"),
       {"LINE 14: THE SERVING WEIGHT OF THIS FOOD IS NOT KNOWN: TYPE SERVINGS"}},
      {with(13, "food = 1001 150 kg B"), {"LINE 13: GRAMS ARE THE ONE UNIT OF AN AMOUNT: 150 G"}},
      {with(13, "food = 1001 2 lunch"), {"LINE 13: THE MEAL CODE IS B, L, D, S OR NONE"}},
      {with(13, "food = 1001 40000 g"), {"LINE 13: SO MANY GRAMS ARE MORE THAN 999 SERVINGS"}},
      {with(13, "food = 1001 150 g B X"),
       {"LINE 13: A FOOD IS A CODE, SERVINGS (OR GRAMS: 150 G) AND AN OPTIONAL MEAL CODE"}},
      {with(14, "food = 12 1000"), {"LINE 14: SERVINGS ARE AT MOST 999"}},
      {with(2, "client = JANE\x1B[2JDOE"), {"LINE 2: THE NAME MAY HAVE NO CONTROL CHARACTERS"}},
      {with(3, "date = 12/24\x7F"), {"LINE 3: THE DATE MAY HAVE NO CONTROL CHARACTERS"}},
  };
  for (const Case& c : cases) {
    DietRecordReading r = readDietRecord(c.text, context());
    std::vector<std::string> texts;
    for (const DietRecordError& e : r.errors) texts.push_back(e.text());
    // Comparing whole lists makes an extra error fail the case just as a missing one does.
    EXPECT_EQ(texts, c.errors) << c.text;
  }
}

// A record saved by an editor that marks UTF-8 files reads as the same record.
TEST(DietRecord, AByteOrderMarkAtTheStartIsIgnored) {
  for (const std::string& text : {kGoodRecord, with(1, "")}) {
    DietRecordReading marked = readDietRecord("\xEF\xBB\xBF" + text, context());
    ASSERT_TRUE(marked.errors.empty()) << marked.errors[0].text();
    ASSERT_TRUE(marked.record.whole());
    EXPECT_EQ(marked.record.client->name, "JANE DOE");
    EXPECT_EQ(marked.record.foods, readDietRecord(text, context()).record.foods);
  }
  // 999 servings is the largest amount taken; the list of errors above has 1000 refused.
  DietRecordReading servings = readDietRecord(with(14, "food = 12 999"), context());
  EXPECT_TRUE(servings.errors.empty());
}

// The foods and flags are put into the block by hand, so the text under test comes from the block
// and not from the record first read.
TEST(DietRecord, TheRecordOfAnAnalysisReadsBackAsThatAnalysis) {
  DietRecordReading first = readDietRecord(kGoodRecord, context());
  AnalysisBlock b;
  b.dimension();
  b.nutrientCount = 24;
  putClientData(b, *first.record.client);
  for (int n : {20, 21}) b.analysisNutrientFlags(n) = 1;
  b.foodCount = 2;
  b.foodArray(1, 1) = 1001;
  b.foodArray(1, 2) = 2;
  b.mealCodes(1) = "B";
  b.foodArray(2, 1) = 12;
  b.foodArray(2, 2) = 0.5f;
  DietRecordReading again = readDietRecord(dietRecordText(b), context());
  ASSERT_TRUE(again.errors.empty()) << again.errors[0].text();
  EXPECT_EQ(again.record.foods, first.record.foods);
  EXPECT_EQ(again.record.leaveOut, first.record.leaveOut);
  // A second block is filled from the record read back and compared with the first, which shows
  // that height and weight survive being written as text and converted again.
  AnalysisBlock c;
  c.dimension();
  putClientData(c, *again.record.client);
  EXPECT_EQ(clientDataOf(c).name, "JANE DOE");
  EXPECT_EQ(c.heightInches, b.heightInches);
  EXPECT_EQ(c.weightA, b.weightA);
  EXPECT_EQ(c.weightB, b.weightB);
}

TEST(DietRecord, ANameIsAPlainFileName) {
  for (const char* good : {"jane", "JANE-DOE_2026.diet"})
    EXPECT_TRUE(isDietRecordName(good)) << good;
  // The last name has 31 characters, one over the limit. The others cover the empty name, a
  // leading point, both kinds of slash and a blank.
  for (const char* bad : {"", ".hidden", "../settings", "a/b", "with blank", "x\\y",
                          "a234567890123456789012345678901"}) {
    EXPECT_FALSE(isDietRecordName(bad)) << bad;
  }
}

}  // namespace
}  // namespace tov2::analysis
