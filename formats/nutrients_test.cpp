/*
 * Checks the NUTRIENT file in both directions on a new TestMachine per case: lists are written,
 * compared byte for byte and read back, while damaged bytes and an oversized list must give an
 * exact error text. The short name builder is tested apart, without a disk.
 */
#include "formats/nutrients.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

TEST(Nutrients, WrittenBytesAndReadBack) {
  testing::TestMachine t;
  NutrientNames list = {{"CALORIES", "CALORIES."}, {"PROTEIN", "PROT..(G)"}};
  writeNutrients(t.drives, list);
  // The count keeps both blanks of the plain number form before its CR LF, and a file name without
  // a prefix lands on DISK1.
  EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"),
            " 2 \r\nCALORIES\r\nCALORIES.\r\nPROTEIN\r\nPROT..(G)\r\n");
  EXPECT_EQ(readNutrients(t.drives), list);
}

// A comma or a leading blank puts the item in quotes, while the inner blank of "VIT A(IU)" does
// not; reading must drop the quotes and keep the blank.
TEST(Nutrients, NameWithCommaSurvives) {
  testing::TestMachine t;
  NutrientNames list = {{"VIT A, RET", "VIT A(IU)"}, {" LEAD", "LEAD.(MG)"}};
  writeNutrients(t.drives, list);
  EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"),
            " 2 \r\n\"VIT A, RET\"\r\nVIT A(IU)\r\n\" LEAD\"\r\nLEAD.(MG)\r\n");
  EXPECT_EQ(readNutrients(t.drives), list);
}

TEST(Nutrients, DamagedFilesFailClearly) {
  struct Case {
    const char* bytes;
    const char* problem;  // of the file "NUTRIENT"
  } cases[] = {
      {" 33 \r\n", "NUTRIENT COUNT NOT 0 TO 32"},
      {"-1 \r\n", "NUTRIENT COUNT NOT 0 TO 32"},
      {" 2 \r\nCALORIES\r\nCALORIES.\r\nPROTEIN\r\n", "MISSING ITEM"},  // truncated
      {"GARBAGE\r\n", "NOT A NUMBER"},                                  // no count
      {"", "MISSING ITEM"},                                             // empty file
      {" 99999 \r\n", "NUMBER TOO LARGE"},                              // huge
  };
  for (const Case& c : cases) {
    const char* bytes = c.bytes;
    SCOPED_TRACE(bytes);
    testing::TestMachine t;
    // Raw bytes go in past writeNutrients, which would refuse a count such as 33.
    t.drives.rewrite("NUTRIENT", bytes);
    EXPECT_EQ(testing::formatProblem([&] { readNutrients(t.drives); }),
              std::string("NUTRIENT: ") + c.problem);
  }
}

TEST(Nutrients, WriterRefusesMoreThan32) {
  testing::TestMachine t;
  // Taken before the refused call, so a writer that replaced the file before counting would be
  // caught.
  std::string before = t.fileBytes("DISK1", "NUTRIENT");
  EXPECT_EQ(testing::formatProblem([&] {
              writeNutrients(t.drives, NutrientNames(33, {"X", "X......."}));
            }),
            "NUTRIENT: MORE THAN 32 NUTRIENTS");
  EXPECT_EQ(t.fileBytes("DISK1", "NUTRIENT"), before);
}

// Unit 2 has the 4-character code "(MG)", leaving 5 places, so an empty text gives five points.
TEST(Nutrients, ShortNames) {
  struct Case {
    const char* typed;
    int unit;
    const char* shortName;
  } cases[] = {{"PROT", 1, "PROT..(G)"}, {"folic", 3, "FOL(MICG)"}, {"vitk", 3, "VIT(MICG)"},
               {"", 2, ".....(MG)"},     {"vit a", 4, "VIT A(IU)"}, {"VITAMINE", 5, "VITAM(TE)"},
               {"fiber", 1, "FIBER.(G)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string s = buildShortName(c.typed, c.unit);
    EXPECT_EQ(s, c.shortName);
    EXPECT_EQ(s.size(), 9u);
  }
}

}  // namespace
}  // namespace tov2
