/*
 * Checks the category files and SPFILES down to their exact bytes, then reads them back through
 * the same interface. Most tests write to the disk of a test machine, compare the raw bytes or the
 * parsed result, and feed damaged contents in directly with rewrite to see the exact problem text.
 * The expected bytes pin the file format, so a change that still reads back its own output can
 * fail here.
 */
#include "formats/categories.h"

#include <cstring>

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// Code i belongs to the i-th food, counted from 1, so a food's code tells its position in the
// file.
std::vector<CategoryFood> numberedFoods(int count) {
  std::vector<CategoryFood> foods;
  for (int i = 1; i <= count; ++i) {
    foods.push_back({"FOOD " + std::to_string(i), "1 CUP", static_cast<int16_t>(i)});
  }
  return foods;
}

TEST(CategoryTable, NamesFilesAndSpares) {
  CategoryTable table = categoryTable();
  for (const Category& c : table) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(c.displayName.size(), 15u);
  }
  // Elements count from 0 and categories from 1: element 26 is category 27, the last before the
  // spares, and element 31 is category 32, the fifth spare.
  EXPECT_EQ(table[0].file, "BEVERAGE");
  EXPECT_EQ(table[13].displayName, " FISH/SHELLFISH");
  EXPECT_EQ(table[26].file, "VEGES");
  EXPECT_EQ(table[31].file, "SPARE5");

  // Two names fill elements 27 and 28 in order; the spares after them keep their unnamed text.
  nameSpares(table, {"SNACKS", "ETHNIC FOODS"});
  EXPECT_EQ(table[27].displayName, " SNACKS        ");
  EXPECT_EQ(table[28].displayName, " ETHNIC FOODS  ");
  EXPECT_EQ(table[29].displayName, " < spare >     ");
  EXPECT_FALSE(isUnnamedSpare(table[28].displayName));
  EXPECT_TRUE(isUnnamedSpare(table[29].displayName));
  EXPECT_FALSE(isUnnamedSpare(table[0].displayName));
  // The longest name allowed, 13 characters, still leaves room for one blank on each side within
  // the 15.
  EXPECT_EQ(spareDisplayName("THIRTEEN CHAR"), " THIRTEEN CHAR ");
}

TEST(CategoryFile, BytesAndReadBack) {
  testing::TestMachine t;
  std::vector<CategoryFood> foods = {{"BEANS, BAKED", "1 CUP", 1158}, {"COLA", "12 OZ", 7}};
  rewriteCategory(t.drives, "LEGUMES", foods);
  // Only the name with a comma is quoted. The code is written with a blank before and after it.
  EXPECT_EQ(t.fileBytes("DISK1", "LEGUMES"),
            "\"BEANS, BAKED\"\r\n1 CUP\r\n 1158 \r\nCOLA\r\n12 OZ\r\n 7 \r\n");
  EXPECT_EQ(readCategory(t.drives, "LEGUMES"), foods);

  appendCategoryFoods(t.drives, "LEGUMES", {{"LENTILS", "", 30}});
  // The first two foods take 31 and 18 bytes, so the appended one starts at offset 49. Its empty
  // serving size is still written as a line of its own, which keeps the groups of three items in
  // step.
  EXPECT_EQ(t.fileBytes("DISK1", "LEGUMES").substr(49), "LENTILS\r\n\r\n 30 \r\n");
  std::vector<CategoryFood> all = readCategory(t.drives, "LEGUMES");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2], (CategoryFood{"LENTILS", "", 30}));
}

TEST(CategoryFile, MissingFileHasNoFoods) {
  testing::TestMachine t;
  EXPECT_TRUE(readCategory(t.drives, "SPARE3").empty());
  CategoryPass pass = readCategoryPass(t.drives, "SPARE3", 0);
  EXPECT_TRUE(pass.foods.empty());
  EXPECT_EQ(pass.foodsBeforeNextPass, 0);
}

// A pass that ends exactly at the end of the file must report 0: 200 foods give next 0, while 201
// give next 200 and then one last food. Starting beyond the end (5 foods, 200 before) yields an
// empty pass and no error.
TEST(CategoryFile, PassesOf200) {
  struct Case {
    int foods, before;
    size_t loaded;
    int first, next;
  } cases[] = {
      {200, 0, 200, 1, 0},   {201, 0, 200, 1, 200},     {201, 200, 1, 201, 0},
      {450, 0, 200, 1, 200}, {450, 200, 200, 201, 400}, {450, 400, 50, 401, 0},
      {5, 0, 5, 1, 0},       {5, 200, 0, 0, 0},
  };
  testing::TestMachine t;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.foods) + " after " + std::to_string(c.before));
    rewriteCategory(t.drives, "MEAT", numberedFoods(c.foods));
    CategoryPass pass = readCategoryPass(t.drives, "MEAT", c.before);
    // ASSERT ends the test here on a wrong size, so front() is not reached with an empty list
    // where foods were expected.
    ASSERT_EQ(pass.foods.size(), c.loaded);
    if (c.loaded > 0) {
      EXPECT_EQ(pass.foods.front().code, c.first);
    }
    EXPECT_EQ(pass.foodsBeforeNextPass, c.next);
  }
}

// Codes are held as int16_t, whose largest value is 32767, so 99999 is refused although it is a
// proper number.
TEST(CategoryFile, DamagedFilesFailClearly) {
  struct Case {
    const char* bytes;
    const char* problem;  // of the file "MEAT"
  } cases[] = {
      {"COLA\r\n12 OZ\r\n", "MISSING ITEM"},                 // a food cut short
      {"COLA\r\n12 OZ\r\nSEVEN\r\n", "NOT A NUMBER"},        // code no number
      {"COLA\r\n12 OZ\r\n 99999 \r\n", "NUMBER TOO LARGE"},  // code beyond an integer
      {"\x01\x02\x03", "MISSING ITEM"},                      // garbage
  };
  for (const Case& c : cases) {
    const char* bytes = c.bytes;
    SCOPED_TRACE(bytes);
    testing::TestMachine t;
    t.drives.rewrite("MEAT", bytes);
    EXPECT_EQ(testing::formatProblem([&] { readCategory(t.drives, "MEAT"); }),
              std::string("MEAT: ") + c.problem);
    // The pass reader must report the same problem as the full reader, with the file name in
    // front.
    EXPECT_EQ(testing::formatProblem([&] { readCategoryPass(t.drives, "MEAT", 0); }),
              std::string("MEAT: ") + c.problem);
  }
}

TEST(SpareNames, BytesAndReadBack) {
  testing::TestMachine t;
  writeSpareNames(t.drives, {"SNACKS", "THIRTEEN CHAR", "FRUIT, VEG"});
  // Each record is filled with blanks to 15 bytes, line end included: SNACKS takes 6 + 2 and 7
  // blanks, THIRTEEN CHAR takes 13 + 2 and none, and the quoted FRUIT, VEG takes 12 + 2 and 1
  // blank.
  EXPECT_EQ(t.fileBytes("DISK1", "SPFILES"),
            " 3 \r\n          "
            "SNACKS\r\n       "
            "THIRTEEN CHAR\r\n"
            "\"FRUIT, VEG\"\r\n ");
  EXPECT_EQ(readSpareNames(t.drives),
            (std::vector<std::string>{"SNACKS", "THIRTEEN CHAR", "FRUIT, VEG"}));
  writeSpareNames(t.drives, {});
  // One record is left: the file is replaced as a whole, so the records of the three earlier names
  // are gone.
  EXPECT_EQ(t.fileBytes("DISK1", "SPFILES"), " 0 \r\n          ");
  EXPECT_TRUE(readSpareNames(t.drives).empty());
}

TEST(SpareNames, RefusedBeforeWriting) {
  testing::TestMachine t;
  writeSpareNames(t.drives, {"SNACKS"});
  std::string before = t.fileBytes("DISK1", "SPFILES");
  EXPECT_EQ(testing::formatProblem([&] {
              writeSpareNames(t.drives, {"A", "B", "C", "D", "E", "F"});
            }),
            "SPFILES: MORE THAN 5 SPARE NAMES");
  EXPECT_EQ(testing::formatProblem([&] {
              // The first name is valid and the second needs 14 + 2 = 16 bytes. All names must
              // therefore be checked before the first byte is written, or the comparison at the
              // end fails.
              writeSpareNames(t.drives, {"SNACKS", "FOURTEEN CHARS"});
            }),
            "SPFILES: ITEMS DO NOT FIT INTO A RECORD");
  EXPECT_EQ(testing::formatProblem([&] { writeSpareNames(t.drives, {"FRUITS, NUTS"}); }),
            "SPFILES: ITEMS DO NOT FIT INTO A RECORD");  // 16 bytes quoted
  EXPECT_EQ(t.fileBytes("DISK1", "SPFILES"), before);
}

// A typed name is cut to what its record holds, quotes included, and then
// reads back as itself.
TEST(SpareNames, TypedNamesFitTheirRecord) {
  // A plain name may keep 13 characters, a quoted one 11, since 11 + 2 quotes + 2 for the line end
  // make 15. FRUITS, NUTS has 12 and loses its last letter; the leading blanks of HERBS AND TEAS
  // call for quotes too, so it is also cut to 11.
  struct Case {
    std::string typed, kept;
  } cases[] = {
      {"SNACKS", "SNACKS"}, {"HOMEMADE DISHES", "HOMEMADE DISH"}, {"FRUITS, NUTS", "FRUITS, NUT"},
      {"A,B", "A,B"},       {"  HERBS AND TEAS", "  HERBS AND"},
  };
  testing::TestMachine t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string kept = fittedSpareName(c.typed);
    EXPECT_EQ(kept, c.kept);
    writeSpareNames(t.drives, {kept});
    EXPECT_EQ(readSpareNames(t.drives), std::vector<std::string>{kept});
  }
}

TEST(SpareNames, MissingOrDamaged) {
  testing::TestMachine t;
  writeSpareNames(t.drives, {});
  t.drives.remove("SPFILES");
  EXPECT_TRUE(readSpareNames(t.drives).empty());
  struct Case {
    const char* record1;
    const char* problem;  // of the file "SPFILES"
  } cases[] = {{" 6 \r\n", "SPARE COUNT NOT 0 TO 5"},
               {"-1 \r\n", "SPARE COUNT NOT 0 TO 5"},
               {"", "MISSING ITEM"},
               {"XX\r\n", "NOT A NUMBER"},
               {" 2 \r\n", "MISSING ITEM"}};  // two spares named, none written
  for (const Case& c : cases) {
    const char* record1 = c.record1;
    SCOPED_TRACE(record1);
    // The padding makes record 1 a full 15 bytes, so the problem reported comes from what the
    // record holds and not from its length.
    t.drives.rewrite("SPFILES", std::string(record1) + std::string(15 - std::strlen(record1), ' '));
    EXPECT_EQ(testing::formatProblem([&] { readSpareNames(t.drives); }),
              std::string("SPFILES: ") + c.problem);
  }
}

}  // namespace
}  // namespace tov2
