// A standard typed into the standards editor whose values do not all fit
// into its 200-byte records, and one whose values do: the first gets its
// extras file, printed and read with it by the analysis; the second none,
// its file as without extras. Without the extras file the first reads as
// its records alone.
#include <gtest/gtest.h>

#include "analysis/client_standard.h"
#include "handover/codes.h"
#include "rda/standard_extras.h"
#include "stdedit/editor_test_support.h"

namespace tov2 {
namespace {

// A man of 19 to 30 in the DRI: 31 values, a record's worth and more.
const std::vector<std::string> kManValues = {
    "2800", "56",   "-1",   "-1", "-1",  "-1",  "-1",  "-1", "38", "1000", "700",
    "8",    "3400", "1500", "11", "-1",  "1.2", "1.3", "16", "90", "1.3",  "2.4",
    "-1",   "5",    "900",  "-1", "400", "400", "15",  "15", "55"};

std::vector<std::string> valuesWith(std::vector<std::string> values, size_t slot,
                                    const std::string& value) {
  values[slot] = value;
  return values;
}

analysis::ClientData client(float age, int16_t sex, int16_t state = kNotPregnant) {
  analysis::ClientData c;
  c.standard = 5;
  c.age = age;
  c.sex = sex;
  c.pregnancy = state;
  return c;
}

float valueFor(const Drives& drives, const analysis::ClientData& c, int nutrient) {
  analysis::ClientStandard s = analysis::standardForClient(drives, c, 31);
  EXPECT_EQ(s.error, "");
  return s.values.values[static_cast<size_t>(nutrient - 1)];
}

constexpr int kProtein = 2, kSodium = 14, kMagnesium = 28, kSelenium = 31;

TEST(ExtrasFile, AStandardWithItsExtrasThroughTheEditorThePrintoutAndAnAnalysis) {
  stdedit::EditorTest e(31);
  e.chooseStandard(5, "MY DRI").counts({1, 1, 1, 2, 1}, "D", "D");
  e.subgroup(1, 1, "8.9", valuesWith(kManValues, kMagnesium - 1, "130")).store();
  e.subgroup(2, 1, "120", kManValues).store();
  e.subgroup(3, 1, "120", valuesWith(kManValues, kMagnesium - 1, "310")).store();
  // Pregnancy by the mother's age: the editor asks it, as the group holds two.
  e.t.keys.line("4").line("1").then([&] {
    EXPECT_EQ(e.t.row(5), "Enter the mother's MAXIMUM age, or RETURN for any age.  < H >");
  });
  e.t.keys.line("0").then([&] {  // no age: asked again
    EXPECT_EQ(e.t.row(5), "Enter the mother's MAXIMUM age, or RETURN for any age.  < H >");
  });
  e.t.keys.line("18.9").then([&] { EXPECT_EQ(e.t.row(3), "MOTHER'S MAXIMUM AGE - 18.9"); });
  for (const std::string& v : valuesWith(kManValues, kMagnesium - 1, "400")) e.t.keys.line(v);
  e.store();
  e.subgroup(4, 2, "50.9", valuesWith(kManValues, kMagnesium - 1, "350")).store();
  e.subgroup(5, 1, "", valuesWith(kManValues, kSelenium - 1, "70")).store();
  e.t.keys.line("Q");
  e.t.keys.key("p").key("\r").key("5").key("\r").key("q").key("\r");
  e.quitFromStandardsMenu();
  ASSERT_EQ(e.run(), "UTILMENU");

  // The records keep their layout; what they cannot hold is in RDA5.XTR.
  ASSERT_TRUE(e.t.drives.exists("RDA5.XTR"));
  SubgroupExtras man = readExtras(e.t.drives, 5, 3);
  ASSERT_FALSE(man.values.empty());
  EXPECT_EQ(man.values.back(), (std::pair<int, float>{kSelenium, 55.0f}));
  EXPECT_EQ(readExtras(e.t.drives, 5, 5).mothersAge, 18.9f);
  const std::string printed = e.t.port->output();
  EXPECT_NE(printed.find("* Mothers up to 18.9 years *"), std::string::npos);
  EXPECT_NE(printed.find("* Mothers up to 50.9 years *"), std::string::npos);
  EXPECT_NE(printed.find("N31...(G)   55.0"), std::string::npos);

  const auto& d = e.t.drives;
  EXPECT_EQ(valueFor(d, client(30, kMale), kSelenium), 55.0f);
  EXPECT_EQ(valueFor(d, client(30, kMale), kSodium), 1500.0f);
  EXPECT_EQ(valueFor(d, client(16, kFemale, kPregnant), kMagnesium), 400.0f);
  EXPECT_EQ(valueFor(d, client(35, kFemale, kPregnant), kMagnesium), 350.0f);
  EXPECT_EQ(valueFor(d, client(25, kFemale, kLactating), kSelenium), 70.0f);

  // Without the extras file: the records alone, the first pregnancy subgroup.
  e.t.drives.remove("RDA5.XTR");
  EXPECT_EQ(valueFor(d, client(30, kMale), kSelenium), -1.0f);
  EXPECT_EQ(valueFor(d, client(30, kMale), kProtein), 56.0f);
  EXPECT_EQ(valueFor(d, client(35, kFemale, kPregnant), kMagnesium),
            readSubgroup(d, 5, 5).values[kMagnesium - 1]);
}

TEST(ExtrasFile, AStandardThatFitsItsRecordsGetsNoExtrasFile) {
  stdedit::EditorTest e(31);
  e.chooseStandard(2).counts({1, 1, 1, 1, 1}, "D", "D");
  std::vector<std::string> few(31, "-1");
  few[0] = "2900";
  few[kMagnesium - 1] = "350";
  const char* ages[] = {"8.9", "120", "120", "", ""};
  for (int g = 1; g <= 5; ++g) e.subgroup(g, 1, ages[g - 1], few).store();
  e.t.keys.line("Q");
  e.t.keys.key("p").key("\r").key("2").key("\r").key("q").key("\r");
  e.quitFromStandardsMenu();
  ASSERT_EQ(e.run(), "UTILMENU");
  EXPECT_FALSE(e.t.drives.exists("RDA2.XTR"));
  std::string record = " 120 \r\n 2900 \r\n";
  for (int n = 2; n <= 32; ++n) record += n == kMagnesium ? " 350 \r\n" : "-1 \r\n";
  EXPECT_EQ(e.t.fileBytes("DISK1", "RDA2").substr(2 * 200, 200),
            record + std::string(200 - record.size(), ' '));
  EXPECT_NE(e.t.port->output().find("N28...(G)  350.0"), std::string::npos);
  analysis::ClientData man = client(30, kMale);
  man.standard = 2;
  EXPECT_EQ(valueFor(e.t.drives, man, kMagnesium), 350.0f);
}

}  // namespace
}  // namespace tov2
