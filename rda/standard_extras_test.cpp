#include "rda/standard_extras.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "rda/standards.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

SubgroupValues fullSubgroup() {
  SubgroupValues s;
  s.first = 30.9f;
  s.values.fill(-1.0f);
  for (size_t k = 0; k < 16; ++k) s.values[k] = 1000.0f + static_cast<float>(k);  // 215 bytes
  return s;
}

TEST(StandardExtras, ValuesARecordCannotHoldGoBesideItAndReadBackWhole) {
  testing::TestMachine t;
  const StandardHeader h{5, "DRI", {1, 1, 1, 0, 0}};
  SubgroupValues s = fullSubgroup();
  storeSubgroup(t.drives, h, 3, s);
  EXPECT_EQ(readSubgroup(t.drives, 5, 3), s);
  EXPECT_EQ(readSubgroups(t.drives, 5, 3, 1), std::vector<SubgroupValues>{s});

  // The record keeps the first nutrients and its 200 bytes; the last ones
  // are -1 there and in the extras file, which names the standard.
  SubgroupExtras extras = readExtras(t.drives, 5, 3);
  ASSERT_FALSE(extras.values.empty());
  EXPECT_EQ(extras.values.back(), (std::pair<int, float>{16, 1015.0f}));
  const std::string record = t.fileBytes("DISK1", "RDA5").substr(400, 200);
  EXPECT_EQ(record.rfind(" 1000 \r\n", 16), 8u);
  EXPECT_NE(record.find("-1 \r\n"), std::string::npos);
  EXPECT_EQ(t.fileBytes("DISK1", "RDA5.XTR").substr(0, 5), " 5 \r\n");

  // Stored again with values that fit: the record alone, the extras blanked.
  SubgroupValues few;
  few.first = 30.9f;
  few.values.fill(-1.0f);
  few.values[0] = 2800.0f;
  storeSubgroup(t.drives, h, 3, few);
  EXPECT_TRUE(readExtras(t.drives, 5, 3).empty());
  EXPECT_EQ(readSubgroup(t.drives, 5, 3), few);
  EXPECT_TRUE(readExtras(t.drives, 5, 9).empty());  // past the end: nothing
}

TEST(StandardExtras, ChosenNutrientsGoToTheExtrasEvenWhenTheRecordHoldsThem) {
  testing::TestMachine t;
  SubgroupValues s;
  s.first = 18.9f;
  s.values.fill(-1.0f);
  s.values[13] = 1500.0f;
  s.values[27] = 400.0f;
  ExtrasChoice chosen{};
  chosen[13] = true;
  chosen[30] = true;  // no value: nothing to keep
  writeSubgroup(t.drives, 5, 2, s, chosen);
  EXPECT_EQ(readExtras(t.drives, 5, 2).values, (std::vector<std::pair<int, float>>{{14, 1500}}));
  t.drives.remove("RDA5.XTR");
  SubgroupValues alone = readSubgroup(t.drives, 5, 2);
  EXPECT_EQ(alone.values[13], -1.0f);
  EXPECT_EQ(alone.values[27], 400.0f);
}

TEST(StandardExtras, AMothersAgeIsKeptAndDamagedOrForeignExtrasAreRefused) {
  testing::TestMachine t;
  SubgroupValues s;
  s.first = kDirectValues;
  s.values.fill(-1.0f);
  s.mothersAge = 18.9f;
  writeSubgroup(t.drives, 5, 7, s);
  EXPECT_EQ(readSubgroup(t.drives, 5, 7).mothersAge, 18.9f);

  const std::pair<std::string, std::string> damaged[] = {
      {" 4 \r\n", " 0 \r\n 1 \r\n 14 \r\n 1500 \r\n"},  // another standard's
      {" 5 \r\n", " 0 \r\n 1 \r\n 33 \r\n 1500 \r\n"},  // no such nutrient
      {" 5 \r\n", " 0 \r\n 2 \r\n 14 \r\n 1500 \r\n"},  // a pair missing
      {" 5 \r\n", "-1 \r\n 0 \r\n"},                    // an age below 0
  };
  for (const auto& [head, record] : damaged) {
    SCOPED_TRACE(record);
    t.drives.writeRecord("RDA5.XTR", kExtrasRecordLength, 1, head);
    t.drives.writeRecord("RDA5.XTR", kExtrasRecordLength, 7, record);
    EXPECT_THROW(readSubgroup(t.drives, 5, 7), FormatError);
  }
}

}  // namespace
}  // namespace tov2
