// The program disk and data disk of a new workspace.
#include <gtest/gtest.h>

#include "formats/categories.h"
#include "formats/foodbase.h"
#include "formats/nutrients.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// Compares the nutrient file with the table in both directions: the table must encode to exactly
// these bytes, and the bytes must read back as the table.
TEST(SeedDisks, ProgramDiskNutrients) {
  testing::TestMachine t;
  NutrientNames expected = {
      {"CALORIES", "CALORIES."},    {"PROTEIN", "PROT..(G)"},      {"FAT", "FAT...(G)"},
      {"SAT FAT", "SATFAT(G)"},     {"MONO FAT", "MONOFA(G)"},     {"POLY FAT", "POLYFA(G)"},
      {"CHOLESTEROL", "CHOLE(MG)"}, {"CARBOHYDRATE", "CARBOH(G)"}, {"FIBER", "FIBER.(G)"},
      {"CALCIUM", "CALCI(MG)"},     {"PHOSPHORUS", "PHOSP(MG)"},   {"IRON", "IRON.(MG)"},
      {"POTASSIUM", "POTAS(MG)"},   {"SODIUM", "SODIU(MG)"},       {"ZINC", "ZINC.(MG)"},
      {"VITAMIN A", "VIT A(IU)"},   {"THIAMIN", "THIAM(MG)"},      {"RIBOFLAVIN", "RIBOF(MG)"},
      {"NIACIN", "NIACI(MG)"},      {"VITAMIN C", "VIT C(MG)"},    {"VITAMIN B6", "VITB6(MG)"},
      {"VITAMIN B12", "B12(MICG)"}, {"FOLACIN", "FOL(MICG)"},      {"PANTO ACID", "PANTO(MG)"},
      {"VIT A RAE", "RAE(MICG)"},   {"VIT A RE", "RE.(MICG)"},     {"FOLATE DFE", "DFE(MICG)"},
      {"MAGNESIUM", "MAGNE(MG)"},   {"VITAMIN E", "VIT E(MG)"},    {"VITAMIN D", "VTD(MICG)"},
      {"SELENIUM", "SEL(MICG)"},
  };
  std::string bytes = t.fileBytes("DISK1", "NUTRIENT");
  // The table has 31 entries, and the count line is six characters: blank, two digits, blank, CR,
  // LF.
  EXPECT_EQ(bytes.substr(0, 6), " 31 \r\n");
  EXPECT_EQ(bytes, nutrientFileBytes(expected));
  EXPECT_EQ(readNutrients(t.drives), expected);
}

// On the seed disk every category file must exist and yet list no foods, so a missing file cannot
// pass as an empty category.
TEST(SeedDisks, ProgramDiskCategoriesAndIdentity) {
  testing::TestMachine t;
  for (const Category& c : categoryTable()) {
    SCOPED_TRACE(c.file);
    EXPECT_TRUE(t.drives.exists(c.file));
    EXPECT_TRUE(readCategory(t.drives, c.file).empty());
  }
  // A count of zero in its five characters, then ten blanks.
  EXPECT_EQ(t.fileBytes("DISK1", "SPFILES"), " 0 \r\n          ");
  EXPECT_TRUE(readSpareNames(t.drives).empty());
  EXPECT_EQ(readDiskIdentity(t.drives, "A:"), (DiskIdentity{0, 0}));
  EXPECT_EQ(readDriveFile(t.drives), (DrivePrefixes{"A:", "B:"}));
}

// The byte checks come before addFood, which stores a food and so ends the fresh state they
// describe.
TEST(SeedDisks, DataDisk2IsFresh) {
  testing::TestMachine t;
  // Both kinds of entry come to 16 bytes: 5 + 5 + 6 for the first, 5 + 11 for each of the 40 that
  // follow, 656 bytes in all.
  std::string control = std::string(" 1 \r\n 0 \r\n") + std::string(6, ' ');
  for (int k = 1; k <= 40; ++k) control += std::string(" 0 \r\n") + std::string(11, ' ');
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control);
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE(n);
    // Each of the 40 files holds a zero count and blanks, 5 + 170 = 175 bytes.
    EXPECT_EQ(t.fileBytes("DISK2", foodFileName(n)), " 0 \r\n" + std::string(170, ' '));
  }
  EXPECT_FALSE(t.drives.exists("B:FILE41.DAT"));
  // Codes start at 1, so the first food on an untouched disk must get code 1.
  AddedFood first = addFood(t.drives, "B:", FoodRecord{}, 24);
  EXPECT_EQ(first.outcome, AddedFood::kAdded);
  EXPECT_EQ(first.code, 1.0f);
  EXPECT_EQ(t.drives.diskIn('A'), "DISK1");
  EXPECT_EQ(t.drives.diskIn('B'), "DISK2");
  EXPECT_TRUE(t.drives.exists("A:NUTRIENT"));
  // A lower bound, so further disks in the workspace do not fail the test.
  EXPECT_TRUE(t.drives.disks().size() >= 4u);
}

}  // namespace
}  // namespace tov2
