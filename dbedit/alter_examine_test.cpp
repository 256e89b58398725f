/*
 * Plays option 2 through the whole editor on one known food. The fixture stores it, keeps a copy
 * of its record and of CONFILE, and queues the keys that lead to the code question; each test adds
 * its own keys, runs the editor and compares the stored bytes with the copies.
 */
#include "dbedit/editor_test_support.h"

#include <filesystem>

#include "formats/food_details.h"

namespace tov2::dbedit {
namespace {

// Data disk 2 holding foods up to 1157 (CONFILE (12, 0) with count 57).
class AlterExamine : public EditorTest {
 protected:
  // Food 1157 is record 57 of file 12, so its record starts after 56 others. The copies are taken
  // last, once the disk is as the tests will find it.
  AlterExamine() {
    setControlFile("DISK2", 12, 0, 57);
    std::vector<float> values;
    for (int k = 1; k <= 24; ++k) values.push_back(static_cast<float>(k) + 0.5f);
    storeFood(t, "DISK2", 1157, testing::foodRecord("OATMEAL, COOKED", "1 CUP", 0.2f, values));
    control_ = t.fileBytes("DISK2", "CONFILE");
    record_ = t.fileBytes("DISK2", "FILE12.DAT").substr(56u * kFoodRecordLength);
    t.keys.key("2").key(key::kEnter).then([&] {
      EXPECT_EQ(t.row(3), "Select item to alter/examine:");
    });
  }
  std::string storedRecord() {
    return t.fileBytes("DISK2", "FILE12.DAT").substr(56u * kFoodRecordLength);
  }
  std::string control_;
  std::string record_;  // food 1157 as stored before
};

// Code 1158 is one past the last stored food.
TEST_F(AlterExamine, OnlyStoredCodesCanBeExamined) {
  t.keys.line("1157").then([&] {
    EXPECT_EQ(t.row(2), "         FOOD CODE NUMBER - 1157");
    EXPECT_EQ(t.row(3), "         NAME -  OATMEAL, COOKED");
  });
  t.keys.line("q").then([&] { EXPECT_EQ(t.row(24), "PRESS: 'RETURN' TO STORE / 'Q' TO ABORT"); });
  t.keys.key("q");  // examined only
  t.keys.key("2").key(key::kEnter).line("1158");
  bool refused = false;
  // The refusal is shown for a pause and waits for no key, so it is checked from the clock's hook;
  // the flag proves that the hook was reached.
  t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 800);
    EXPECT_EQ(t.row(5), "** ERROR - FOOD CODE DOES NOT EXIST **");
    refused = true;
  };
  t.keys.then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_TRUE(refused);
  EXPECT_EQ(storedRecord(), record_);
}

TEST_F(AlterExamine, ChangingOneValueStoresExactlyThatInTheSameRecord) {
  t.keys.line("1157");
  // Seven empty lines leave seven fields as they are and bring the cursor to value 5.
  for (int field = 1; field <= 7; ++field) t.keys.line("");  // name, size, cost, values 1 to 4
  t.keys.line("55").line("q");                               // value 5, then Q at value 6
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "PRESS RETURN TO ALTER ANOTHER FOOD");
    EXPECT_EQ(t.row(6), "PRESS   Q    TO RETURN TO EDIT OPTIONS");
  });
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.row(3), "Select item to alter/examine:"); });
  t.keys.line("q");
  run();
  std::string expected = record_;
  // Value 1 starts at byte 47, behind the name (30), the serving size (13) and the cost (4); each
  // value takes 4 bytes, so value 5 is at 63.
  const size_t value5 = 47 + 4 * 4;
  // The length is given because the bytes begin with zeros, which would otherwise end the string
  // at once.
  expected.replace(value5, 4, std::string("\x00\x00\x5C\x42", 4));  // 55
  EXPECT_EQ(storedRecord(), expected);
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), control_);
  EXPECT_EQ(t.shared.names.pendingCount, 0);
}

// A serving size that ends in a weight gives the food its serving weight in
// the workspace's food details; one without a weight leaves it unknown.
TEST_F(AlterExamine, AServingSizeWithItsWeightGivesTheFoodItsServingWeight) {
  writeFoodDetails(t.drives, {{1157, {0.0f, "Oatmeal, cooked with water"}}});
  auto grams = [&] {
    FoodDetails d = readFoodDetails(t.drives);
    // -1 stands for no entry at all, to tell it from an entry of unknown weight, which has 0.
    return d.count(1157) ? d[1157].grams : -1.0f;
  };
  auto alterSize = [&](const std::string& size, float expected) {
    // The size and the expected weight are captured by value, since the check runs during run(),
    // long after this call has returned.
    t.keys.line("1157").line("").line(size).line("q").key(key::kEnter).then([&, size, expected] {
      EXPECT_EQ(grams(), expected) << size;
      EXPECT_EQ(readFoodDetails(t.drives)[1157].description, "Oatmeal, cooked with water") << size;
    });
    t.keys.key(key::kEnter);
  };
  alterSize("1 CUP 234G", 234.0f);
  alterSize("", 234.0f);  // kept
  // 8 ounces of 28.35 g make 226.8 g.
  alterSize("8 OZ", 226.8f);
  alterSize("1 BOWL", 0.0f);  // a serving of no known weight
  t.keys.line("q");
  run();
}

TEST_F(AlterExamine, ALongNameKeepsItsFirst30Characters) {
  t.keys.line("1157").line("OATMEAL, COOKED WITH WATER, NO SALT ADDED").line("q");
  t.keys.key(key::kEnter).key("q");
  run();
  EXPECT_EQ(storedRecord().substr(0, 30), "OATMEAL, COOKED WITH WATER, NO");
  // Cutting the name must not spill into the serving size behind it.
  EXPECT_EQ(storedRecord().substr(30), record_.substr(30));
}

TEST_F(AlterExamine, AFoodIsStoredBackOnlyOntoTheDiskThatHoldsIt) {
  const std::string disk3 = testing::makeDataDisk3(t);
  // The code has passed the first disk check by now, so only the second one, before the store, can
  // notice the change.
  t.keys.line("1157").then([&] { t.drives.insert('B', disk3); });  // changed while editing
  t.keys.line("OATMEAL").line("q");
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(10), std::string(20, ' ') + "** INSERT TOV2 DISK 2 IN DATA DRIVE **");
    t.drives.insert('B', "DISK2");
  });
  t.keys.key(key::kEnter).then([&] { EXPECT_EQ(t.row(5), "PRESS RETURN TO ALTER ANOTHER FOOD"); });
  t.keys.key("q");
  run();
  EXPECT_EQ(storedRecord().substr(0, 30), "OATMEAL" + std::string(23, ' '));
  // Nothing may have been written to the wrong disk, not even an empty food file.
  EXPECT_FALSE(std::filesystem::exists(t.diskFile(disk3, "FILE12.DAT")));
}

TEST_F(AlterExamine, QLeavesARequestForADiskTheWorkspaceDoesNotHave) {
  // Code 4500 lies on disk 3, and the workspace has none.
  t.keys.line("4500").then([&] {
    EXPECT_EQ(t.row(10), std::string(20, ' ') + "** INSERT TOV2 DISK 3 IN DATA DRIVE **");
    EXPECT_EQ(t.row(12), std::string(18, ' ') + "<Enter Q to return to the Editing Options>");
  });
  // RETURN without the disk only repeats the request, so Q is the way out.
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(10), std::string(20, ' ') + "** INSERT TOV2 DISK 3 IN DATA DRIVE **");
  });
  t.keys.key("q").then([&] { EXPECT_TRUE(shows("< Select Editing Option >")); });
  run();
  EXPECT_EQ(storedRecord(), record_);
}

TEST_F(AlterExamine, TypingOverAFieldBlanksTheOldValueFirst) {
  t.keys.line("1157");
  // The first character typed clears the whole field, or the rest of the longer old name would
  // stay behind it.
  t.keys.key("R").key("I").then([&] {
    EXPECT_EQ(t.screen().text(3, 18, 15), "RI" + std::string(13, ' '));  // was OATMEAL, COOKED
  });
  t.keys.line("CE").line("").line("");  // the name, then size and cost kept
  t.keys.key("7").then([&] {
    EXPECT_EQ(t.screen().text(7, 22, 6), " 7    ");  // calories were 1.5
  });
  t.keys.line("").line("q").key("q");
  run();
  EXPECT_EQ(storedRecord(), record_);  // Q at the store question: nothing stored
}

}  // namespace
}  // namespace tov2::dbedit
