/*
 * Checks that food details survive being written and parsed, that damaged lines are dropped one by
 * one, and that the lookup of one food agrees with the parse of the whole text. The workspace
 * tests go through the drives of a test machine, and the last test covers the weight read from a
 * serving size text. Maps are checked for their size before they are indexed, since operator[]
 * would add an empty entry for a code that is absent.
 */
#include "formats/food_details.h"

#include <gtest/gtest.h>

#include "disks/host_file.h"
#include "formats/format_error.h"
#include "tests/support/test_machine.h"

namespace fs = std::filesystem;

namespace tov2 {
namespace {

// What a food of a public table carries besides its weight and description.
void expectTableFields(const FoodDetail& d, const std::string& common, const std::string& source,
                       int measures, bool surveyed) {
  EXPECT_EQ(d.commonNames, common);
  EXPECT_EQ(d.source, source);
  EXPECT_EQ(d.measures, measures);
  EXPECT_EQ(d.surveyed, surveyed);
}

TEST(FoodDetails, ReadBackAsWrittenAndPassOverDamagedLines) {
  FoodDetails details;
  details[1] = {28.35f, "Cheese, brick"};
  // A weight of 0 is written as "-" and must come back as 0, not as a damaged line.
  details[7001] = {0.0f, ""};
  details[4000] = {0.5f, "Salt, table", "table salt, sodium chloride", "02047", 4, true};
  FoodDetails back = parseFoodDetails(foodDetailsText(details));
  EXPECT_EQ(back.size(), 3u);
  expectTableFields(back[4000], "table salt, sodium chloride", "02047", 4, true);
  expectTableFields(back[1], "", "", 0, false);
  EXPECT_FLOAT_EQ(back[1].grams, 28.35f);
  EXPECT_EQ(back[1].description, "Cheese, brick");
  EXPECT_EQ(back[7001].grams, 0.0f);
  EXPECT_FLOAT_EQ(back[4000].grams, 0.5f);

  // Five lines survive: 12, 16, 19, 20 and 21. 18 and 19 stand on either side of the largest
  // serving, 10000 g, which is itself allowed.
  FoodDetails damaged = parseFoodDetails(
      "# comment\n12|100|Kept, with | inside\r\n0|5|code 0\n8001|5|too high\n1.5|5|half\nx|5|word\n"
      "13|-3|negative\n14|abc|no number\n15 no bars\n16|-|no weight\n17|1e30|huge\n"
      "18|10001|past the largest serving\n19|10000|the largest\n"
      "20|5|Oats|rolled oats|08120|3|\n21|5|a|b|c|many|Y\n");
  ASSERT_EQ(damaged.size(), 5u);
  EXPECT_EQ(damaged[19].grams, 10000.0f);
  // Five parts follow the second bar, the fourth a whole number and the fifth empty, so the line
  // is read in its longer form as not surveyed.
  EXPECT_EQ(damaged[20].description, "Oats");
  expectTableFields(damaged[20], "rolled oats", "08120", 3, false);
  EXPECT_EQ(damaged[21].description, "a|b|c|many|Y") << "no count of measures: all description";
  EXPECT_EQ(damaged[12].description, "Kept, with | inside");
  EXPECT_EQ(damaged[16].grams, 0.0f);
  EXPECT_EQ(damaged[16].description, "no weight");
}

// The lookup of single foods reads the same details as the whole file's
// parse, for every code: damaged and commented lines, a code written as a
// decimal, lines out of order, a food named twice (its last good line
// counts, a damaged last one does not).
TEST(FoodDetails, TheLookupOfOneFoodReadsWhatTheWholeFileGives) {
  const std::string text =
      "# comment\n12|100|Kept, with | inside\r\n0|5|code 0\n8001|5|too high\n1.5|5|half\n"
      "x|5|word\n13|-3|negative\n14|abc|no number\n15 no bars\n16|-|no weight\n"
      "17|20000|too heavy\n9|1|first\n9|2|second\n5|3|kept\n5|x|damaged after\n2.0E1|7|twenty\n"
      "3|4|last line";
  const FoodDetails whole = parseFoodDetails(text);
  const FoodDetailsLookup lookup(text);
  // Runs one code past each end of the valid range, so 0 and 8001 must be absent from both.
  for (int code = 0; code <= 8001; ++code) {
    SCOPED_TRACE(code);
    const auto at = whole.find(code);
    // "5|x" is indexed under 5 by its digits alone, so find has to step back from it to
    // "5|3|kept". "2.0E1" has no bar after its digits and gets its code, 20, from the full parse.
    const std::optional<FoodDetail> one = lookup.find(code);
    ASSERT_EQ(one.has_value(), at != whole.end());
    if (one) {
      EXPECT_EQ(one->grams, at->second.grams);
      EXPECT_EQ(one->description, at->second.description);
    }
  }
  EXPECT_EQ(whole.size(), 6u);  // 12, 16, 9, 5, 20 and 3
}

TEST(FoodDetails, TheWorkspaceFileIsReplacedWholeAndMissingReadsEmpty) {
  testing::TestMachine t;
  EXPECT_TRUE(readFoodDetails(t.drives).empty());
  writeFoodDetails(t.drives, {{5, {100.0f, "Five"}}});
  writeFoodDetails(t.drives, {{6, {50.0f, "Six"}}});
  FoodDetails back = readFoodDetails(t.drives);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[6].description, "Six");
}

// A file past the size any data base needs, or something else in its place,
// is refused with the file named.
TEST(FoodDetails, AFileTooLargeOrNoFileIsRefusedAndKept) {
  testing::TestMachine t;
  const fs::path file = t.workspace / kFoodDetailsFile;
  // The first line is good and the whole is ten bytes past the limit, so only the size can cause
  // the refusal.
  const std::string huge = "1|100|Big\n" + std::string(kMaxFoodDetailsBytes, '#');
  writeHostFile(file, huge);
  try {
    readFoodDetails(t.drives);
    // Without this the test would pass when nothing is thrown.
    ADD_FAILURE() << "read";
  } catch (const FormatError& e) {
    EXPECT_EQ(e.message(), "** BAD DATA IN food-details - CANNOT BE READ - FILE TOO LARGE **");
  }
  fs::remove(file);
  // A directory of that name exists but cannot be read as a file, which must not pass for a
  // missing file, since that reads as empty.
  fs::create_directory(file);
  EXPECT_THROW(readFoodDetails(t.drives), FormatError);
}

TEST(FoodDetails, ServingWeightOfTheServingSizeText) {
  struct Case {
    const char* text;
    float grams;
  } cases[] = {{"150 G", 150.0f},
               {"1 CUP 240G", 240.0f},
               {"1 cup 240 g", 240.0f},
               {"4 OZ", 113.4f},
               {"100 G      ", 100.0f},
               {"1 CUP", 0.0f},
               {"12 FL OZ", 0.0f},
               {"1 MG", 0.0f},
               {"G", 0.0f},
               {"0 G", 0.0f},
               {"", 0.0f},
               {"1 EGG", 0.0f},
               {"1E30 G", 0.0f},
               {"400 OZ", 0.0f},
               {"10000 G", 10000.0f}};
  // 4 OZ is 4 * 28.35 = 113.4, while 400 OZ would be 11340 and is past the limit. "1 MG", "1 EGG"
  // and "12 FL OZ" do end in a unit, but the word left before it ("M", "EG", "FL") is no number,
  // so they give 0.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(servingWeightOf(c.text), c.grams) << c.text;
}

}  // namespace
}  // namespace tov2
