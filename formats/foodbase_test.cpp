/*
 * Pins down how foods and their bookkeeping are laid out on the data disks, from the arithmetic of
 * a single code up to whole add operations. The pure functions are checked against tables of
 * values, while the tests that touch a disk build their own TestMachine, so damage done in one
 * cannot reach another. Disk tests usually set up CONFILE with writeDiskIdentity and then
 * writeFoodsInFile, using the same identity for both because it selects the count's record. They
 * then run the operation and compare raw file bytes as well as the values read back, so a matching
 * error in reader and writer would still show.
 */
#include "formats/foodbase.h"

#include <gtest/gtest.h>
#include <set>

#include "disks/host_drives.h"
#include "formats/format_error.h"
#include "formats/items.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

// The items must not be longer than the record: the subtraction is unsigned, so a longer text
// would wrap to a huge length and the string constructor would throw.
std::string blankRecord(const std::string& items, size_t length) {
  return items + std::string(length - items.size(), ' ');
}

// CONFILE of a data disk: identity (x, o), every count 0 except `counts`.
std::string controlFileBytes(const std::string& identity) {
  // One identity record and 40 count records give 41 * 16 = 656 bytes, the full length expected of
  // a fresh disk's control file.
  std::string bytes = blankRecord(identity, 16);
  for (int k = 1; k <= 40; ++k) bytes += blankRecord(" 0 \r\n", 16);
  return bytes;
}

TEST(FoodCodes, FileAndRecord) {
  // The cases sit on the file boundaries. Code 100 gives int(99.4 / 100 + 1) = 1 and record 100,
  // while 101 gives int(100.4 / 100 + 1) = 2 and record 1. The fractional codes must drop their
  // fraction first: 199.99 is placed as 199, so it stays at record 99 instead of rounding up to
  // 100.
  struct Case {
    float code;
    int file, record;
  } cases[] = {{1, 1, 1},          {100, 1, 100},      {101, 2, 1},      {4000, 40, 100},
               {4001, 41, 1},      {8000, 80, 100},    {1158, 12, 58},   {1201, 13, 1},
               {4000.5f, 40, 100}, {4000.7f, 40, 100}, {199.99f, 2, 99}, {8000.9f, 80, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(isValidFoodCode(c.code));
    // The casts are needed because brace initialization does not allow narrowing a runtime int to
    // the int16_t members.
    EXPECT_EQ(foodPlace(c.code),
              (FoodPlace{static_cast<int16_t>(c.file), static_cast<int16_t>(c.record)}));
  }
  // 0.5 is refused because its whole part is 0, and 8001 is the first value past the range,
  // although 8000.9 above is still accepted.
  for (float bad : {0.0f, 0.5f, -1.0f, 8001.0f, 9999.0f}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(isValidFoodCode(bad));
    EXPECT_THROW(foodPlace(bad), std::out_of_range);
  }
  EXPECT_EQ(foodFileName(1), "FILE1.DAT");
  EXPECT_EQ(foodFileName(80), "FILE80.DAT");
  EXPECT_EQ(foodFileTitle(12), "FILE12");
}

TEST(FoodRecord, BytesOfARecord) {
  FoodRecord food;
  food.name = "APPLE, RAW, WITH SKIN, 1 MEDIUM";  // 31 characters: cut to 30
  food.servingSize = "1 MED";
  food.cost = 0.5f;
  food.values[0] = 80.0f;
  food.values[1] = 0.25f;
  // Element 30 is nutrient 31, so with a count of 24 this value must not reach the record.
  food.values[30] = 7.0f;  // above the nutrient count: written as -1
  std::string bytes = foodRecordBytes(food, 24);
  ASSERT_EQ(bytes.size(), 175u);
  // Both texts lie next to each other without a separator: 30 characters of cut name, then the 5
  // characters of the serving size and 8 blanks to fill its 13.
  EXPECT_EQ(bytes.substr(0, 43), "APPLE, RAW, WITH SKIN, 1 MEDIU1 MED        ");
  // The explicit length of 4 matters: built from the literal alone, the string would end at its
  // first zero byte and be empty. One half is 0x3F000000, stored with its lowest byte first.
  EXPECT_EQ(bytes.substr(43, 4), std::string("\x00\x00\x00\x3F", 4));  // .5
  EXPECT_EQ(bytes.substr(47, 4), std::string("\x00\x00\xA0\x42", 4));  // 80
  EXPECT_EQ(bytes.substr(51, 4), std::string("\x00\x00\x80\x3E", 4));  // .25
  EXPECT_EQ(bytes.substr(55, 4), std::string("\x00\x00\x80\xBF", 4));  // -1
  // Value k starts at byte 47 + 4 * (k - 1), so this covers bytes 143 to 174, the end of the
  // record. It includes nutrient 31, which was set to 7 above.
  for (int k = 25; k <= 32; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(bytes.substr(47 + 4 * (k - 1), 4), std::string("\x00\x00\x80\xBF", 4));
  }
  // The round trip is not an identity here: the name comes back cut, the serving size padded and
  // nutrient 31 as -1. That is why single fields are compared and not the whole food.
  FoodRecord back = foodFromRecord(bytes);
  EXPECT_EQ(back.name, "APPLE, RAW, WITH SKIN, 1 MEDIU");
  EXPECT_EQ(back.servingSize, "1 MED        ");
  EXPECT_EQ(back.cost, 0.5f);
  EXPECT_EQ(back.values[0], 80.0f);
  EXPECT_EQ(back.values[30], -1.0f);
}

TEST(FoodRecord, WrittenAndReadBackOnTheDataDisk) {
  testing::TestMachine t;
  FoodRecord food;
  // Texts of exactly the field widths and a nutrient count of 32 leave nothing to pad, cut or
  // replace, so the food read back can be compared as a whole.
  food.name = std::string(30, 'N');
  food.servingSize = std::string(13, 'S');
  food.cost = 1.25f;
  for (int k = 0; k < 32; ++k) food.values[k] = static_cast<float>(k) * 1.5f;
  writeFood(t.drives, "B:", 1158, food, 32);
  // Code 1158 is record 58 of file 12, so the file must reach to the end of that record: 58 * 175
  // = 10150 bytes, even though the records before it were not stored.
  EXPECT_EQ(t.fileBytes("DISK2", "FILE12.DAT").size(), 58u * 175u);
  EXPECT_EQ(readFood(t.drives, "B:", 1158), food);
  EXPECT_EQ(readFoodAt(t.drives, "B:", {12, 58}), food);
}

TEST(FoodRecord, ShortOrGarbageRecordsReadWithoutHarm) {
  testing::TestMachine t;
  // The whole file is now 5 bytes long, so record 1 ends inside the name field and the reader has
  // to supply the rest as blanks.
  t.drives.rewrite("B:FILE1.DAT", "SHORT");
  FoodRecord food = readFood(t.drives, "B:", 1);
  EXPECT_EQ(food.name, "SHORT" + std::string(25, ' '));
  std::string nan(175, ' ');
  // Starting at the cost in byte 43, steps of 4 fill all 33 numbers with a quiet NaN (0x7FC00000,
  // lowest byte first). Cost and last value are then checked as the two ends of that range.
  for (size_t i = 43; i < 175; i += 4) nan.replace(i, 4, std::string("\x00\x00\xC0\x7F", 4));
  EXPECT_EQ(foodFromRecord(nan).cost, -1.0f);
  EXPECT_EQ(foodFromRecord(nan).values[31], -1.0f);
}

TEST(ControlFile, DerivedValues) {
  struct Case {
    float x, o, m;
    int disk;
    bool data;
    float capacity, next;
    bool full;
  } cases[] = {
      {40, 0, 100, 2, true, 4000, 4001, true}, {40, 0, 99, 2, true, 4000, 4000, false},
      {41, 40, 0, 3, true, 8000, 4001, false}, {1, 0, 0, 2, true, 4000, 1, false},
      {12, 0, 57, 2, true, 4000, 1158, false}, {80, 40, 100, 3, true, 8000, 8001, true},
      {0, 0, 0, 1, false, 4000, -99, false},   {-1, 0, 0, 1, false, 4000, -199, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.o) + "," + std::to_string(c.m));
    DiskIdentity id{c.x, c.o};
    EXPECT_EQ(id.diskNumber(), c.disk);
    EXPECT_EQ(id.isDataDisk(), c.data);
    EXPECT_EQ(id.capacity(), c.capacity);
    EXPECT_EQ(id.nextFreeCode(c.m), c.next);
    EXPECT_EQ(id.highestStoredCode(c.m), c.next - 1);
    EXPECT_EQ(id.isFull(c.m), c.full);
  }
}

TEST(ControlFile, ReadAndWrite) {
  testing::TestMachine t;
  EXPECT_EQ(readDiskIdentity(t.drives, "A:"), (DiskIdentity{0, 0}));
  EXPECT_EQ(readDiskIdentity(t.drives, "B:"), (DiskIdentity{1, 0}));
  DiskIdentity id{12, 0};
  writeDiskIdentity(t.drives, "B:", id);
  // The identity decides which record gets the count: 1 + (12 - 0) = 13, which starts at byte 12 *
  // 16 = 192. Passing another identity here would change the count of a different file.
  writeFoodsInFile(t.drives, "B:", id, 57);
  std::string bytes = t.fileBytes("DISK2", "CONFILE");
  EXPECT_EQ(bytes.substr(0, 16), blankRecord(" 12 \r\n 0 \r\n", 16));
  EXPECT_EQ(bytes.substr(12 * 16, 16), blankRecord(" 57 \r\n", 16));
  EXPECT_EQ(readFoodsInFile(t.drives, "B:", id), 57.0f);
}

TEST(ControlFile, DamagedFilesFailClearly) {
  // The rows where record 1 is bad must fail in readDiskIdentity, the others in readFoodsInFile.
  // In the last row the identity itself reads well, but file 50 with offset 0 would need record
  // 51, beyond the last count record 41.
  struct Case {
    const char* record1;
    const char* count;
    const char* problem;  // of the file "B:CONFILE"
  } cases[] = {
      {"", " 0 \r\n", "MISSING ITEM"},                                  // blank identity
      {"GARBAGE\r\n", " 0 \r\n", "NOT A NUMBER"},                       // not a number
      {" 1 \r\n", " 0 \r\n", "MISSING ITEM"},                           // offset missing
      {" 1.5 \r\n 0 \r\n", " 0 \r\n", "FILE NUMBERS NOT WHOLE"},        // not a whole file number
      {" 1 \r\n 0 \r\n", " 500 \r\n", "FOOD COUNT NOT 0 TO 100"},       // huge count
      {" 1 \r\n 0 \r\n", "-1 \r\n", "FOOD COUNT NOT 0 TO 100"},         // negative count
      {" 1 \r\n 0 \r\n", " 57.5 \r\n", "FOOD COUNT NOT 0 TO 100"},      // not a whole count
      {" 1 \r\n 0 \r\n", "", "MISSING ITEM"},                           // count missing
      {" 50 \r\n 0 \r\n", " 0 \r\n", "CURRENT FILE NOT ON THIS DISK"},  // not on this disk
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record1);
    // A new machine for each row keeps the damage of one row from hiding the problem expected in
    // the next.
    testing::TestMachine t;
    t.drives.writeRecord("B:CONFILE", 16, 1, c.record1);
    // Record 2 is the count of the first file, the one that the rows with current file 1 and
    // offset 0 look up.
    t.drives.writeRecord("B:CONFILE", 16, 2, c.count);
    std::string before = t.fileBytes("DISK2", "CONFILE");
    EXPECT_EQ(testing::formatProblem([&] {
                DiskIdentity id = readDiskIdentity(t.drives, "B:");
                readFoodsInFile(t.drives, "B:", id);
              }),
              std::string("B:CONFILE: ") + c.problem);
    // An add has to stop with the same problem before it writes anything. For the row with current
    // file 50 the next code would be 4901, so a late check would show up as a new FILE50.DAT.
    EXPECT_EQ(testing::formatProblem([&] { addFood(t.drives, "B:", FoodRecord{}, 24); }),
              std::string("B:CONFILE: ") + c.problem);
    EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), before);
    EXPECT_FALSE(t.drives.exists("B:FILE50.DAT"));
  }
  testing::TestMachine t;
  // A control file that is absent is a DiskError, not a FormatError, so callers can tell it from
  // one with bad contents.
  t.drives.remove("B:CONFILE");
  try {
    readDiskIdentity(t.drives, "B:");
    FAIL() << "no CONFILE read";
  } catch (const DiskError& e) {
    EXPECT_EQ(e.kind(), DiskErrorKind::kFileNotFound);
  }
}

TEST(AddingFoods, NextFreeCodeRecordAndCounts) {
  // The second row crosses a file boundary: 12 * 100 - 100 + 100 + 1 = 1201 is record 1 of FILE13,
  // so the identity must move on to 13 and the count goes to control record 14. The last row fills
  // the final place of disk 2, whose count is in record 41.
  struct Case {
    float x, o, m;
    float code;
    const char* file;
    int record;
    long countRecord;
    const char* identity;
  } cases[] = {
      {12, 0, 57, 1158, "FILE12.DAT", 58, 13, " 12 \r\n 0 \r\n"},
      {12, 0, 100, 1201, "FILE13.DAT", 1, 14, " 13 \r\n 0 \r\n"},
      {1, 0, 0, 1, "FILE1.DAT", 1, 2, " 1 \r\n 0 \r\n"},
      {40, 0, 99, 4000, "FILE40.DAT", 100, 41, " 40 \r\n 0 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    testing::TestMachine t;
    DiskIdentity id{c.x, c.o};
    writeDiskIdentity(t.drives, "B:", id);
    writeFoodsInFile(t.drives, "B:", id, c.m);
    FoodRecord food;
    food.name = "NEW FOOD";
    AddedFood added = addFood(t.drives, "B:", food, 24);
    ASSERT_EQ(added.outcome, AddedFood::kAdded);
    EXPECT_EQ(added.code, c.code);
    std::string data = t.fileBytes("DISK2", c.file);
    ASSERT_EQ(data.size(), static_cast<size_t>(c.record) * 175u);
    EXPECT_EQ(data.substr((c.record - 1) * 175u, 8), "NEW FOOD");
    std::string control = t.fileBytes("DISK2", "CONFILE");
    EXPECT_EQ(control.substr(0, 16), blankRecord(c.identity, 16));
    // The new count equals the food's record number within its file, not a running total for the
    // disk.
    EXPECT_EQ(control.substr((c.countRecord - 1) * 16, 16),
              blankRecord(" " + std::to_string(c.record) + " \r\n", 16));
  }
}

// What the caller keeps beside the food goes down before the food's record
// and control file, with the code the food then takes: a stop between them
// leaves no stored food without it.
TEST(AddingFoods, TheCallerStoresItsPartBeforeTheRecord) {
  testing::TestMachine t;
  DiskIdentity id{12, 0};
  writeDiskIdentity(t.drives, "B:", id);
  writeFoodsInFile(t.drives, "B:", id, 57);
  FoodRecord food;
  food.name = "NEW FOOD";
  std::vector<float> calls;
  AddedFood added = addFood(t.drives, "B:", food, 24, {}, [&](float code) {
    calls.push_back(code);
    // If record 58 were already stored, the file would be at least 58 * 175 bytes long, so a
    // smaller size proves that the callback runs first.
    EXPECT_LT(t.fileBytes("DISK2", "FILE12.DAT").size(), 58u * 175u);  // no record 58 yet
    EXPECT_EQ(readFoodsInFile(t.drives, "B:", id), 57.0f);
  });
  ASSERT_EQ(added.outcome, AddedFood::kAdded);
  // Exactly one call is expected, since nothing else writes to the disk and no retry takes a
  // second code.
  EXPECT_EQ(calls, std::vector<float>{added.code});
}

TEST(AddingFoods, RefusedWithoutWriting) {
  testing::TestMachine t;
  // The next code would be 4000 - 100 + 100 + 1 = 4001, above the 4000 of this disk, and its place
  // would be FILE41.DAT. That file must therefore not appear.
  DiskIdentity full{40, 0};
  writeDiskIdentity(t.drives, "B:", full);
  writeFoodsInFile(t.drives, "B:", full, 100);
  std::string before = t.fileBytes("DISK2", "CONFILE");
  EXPECT_EQ(addFood(t.drives, "B:", FoodRecord{}, 24).outcome, AddedFood::kDiskFull);
  EXPECT_EQ(t.fileBytes("DISK2", "CONFILE"), before);
  EXPECT_FALSE(t.drives.exists("B:FILE41.DAT"));

  t.drives.insert('B', "DISK1");  // the program disk in the data drive
  EXPECT_EQ(addFood(t.drives, "B:", FoodRecord{}, 24).outcome, AddedFood::kNotADataDisk);
  EXPECT_FALSE(t.drives.exists("B:FILE1.DAT"));
}

// A stop between the food record and the control file leaves a food at the
// next free code: the next add keeps it, counts it, and takes the code after.
TEST(AddingFoods, FoodLeftByAStoppedAddIsKeptNotOverwritten) {
  testing::TestMachine t;
  DiskIdentity id{12, 0};
  writeDiskIdentity(t.drives, "B:", id);
  writeFoodsInFile(t.drives, "B:", id, 100);  // next free code 1201, in FILE13
  FoodRecord left;
  left.name = "LEFT BY A STOPPED ADD";
  writeFood(t.drives, "B:", 1201, left, 24);  // the record, and no CONFILE yet

  FoodRecord food;
  food.name = "NEXT FOOD";
  AddedFood added = addFood(t.drives, "B:", food, 24);
  ASSERT_EQ(added.outcome, AddedFood::kAdded);
  // The food found at 1201 is counted first, which makes file 13 current with a count of 1. The
  // new food then becomes record 2, and the count ends at 2.
  EXPECT_EQ(added.code, 1202.0f);
  ASSERT_EQ(added.recovered.size(), 1u);
  EXPECT_EQ(added.recovered[0].code, 1201.0f);
  EXPECT_EQ(added.recovered[0].food.name.substr(0, 21), "LEFT BY A STOPPED ADD");
  EXPECT_EQ(readFood(t.drives, "B:", 1201).name.substr(0, 21), "LEFT BY A STOPPED ADD");
  EXPECT_EQ(readFood(t.drives, "B:", 1202).name.substr(0, 9), "NEXT FOOD");
  DiskIdentity now = readDiskIdentity(t.drives, "B:");
  EXPECT_EQ(now, (DiskIdentity{13, 0}));
  EXPECT_EQ(readFoodsInFile(t.drives, "B:", now), 2.0f);
}

// A control file behind its disk by more than the one food a stopped add
// leaves (an old CONFILE put back, say) marks a damaged disk: nothing is
// taken over or written, so no food filed long ago is handed out again.
TEST(AddingFoods, AControlFileBehindByMoreThanOneFoodIsADamagedDisk) {
  testing::TestMachine t;
  DiskIdentity id{12, 0};
  writeDiskIdentity(t.drives, "B:", id);
  writeFoodsInFile(t.drives, "B:", id, 57);  // next free code 1158
  FoodRecord stored;
  stored.name = "FILED LONG AGO";
  // A food at 1158 alone would pass as the remains of one stopped add. The one at 1159 is what
  // turns the outcome into kDamagedDisk, and not even 1158 may then be reported as recovered.
  for (float code : {1158.0f, 1159.0f, 1160.0f}) writeFood(t.drives, "B:", code, stored, 24);
  const std::string control = t.fileBytes("DISK2", "CONFILE");
  const std::string file12 = t.fileBytes("DISK2", "FILE12.DAT");

  AddedFood added = addFood(t.drives, "B:", FoodRecord{}, 24);
  EXPECT_EQ(added.outcome, AddedFood::kDamagedDisk);
  EXPECT_TRUE(added.recovered.empty());
  EXPECT_TRUE(t.fileBytes("DISK2", "CONFILE") == control);
  EXPECT_TRUE(t.fileBytes("DISK2", "FILE12.DAT") == file12);
}

TEST(AddingFoods, OnlyBlankRecordsAndThePlaceholderAreFree) {
  ItemWriter zero;
  zero.number(0);
  EXPECT_FALSE(holdsStoredFood(""));
  EXPECT_FALSE(holdsStoredFood(std::string(175, ' ')));
  EXPECT_FALSE(holdsStoredFood(zero.bytes()));
  // The texts of this food are blank, but its cost and values are stored as the bytes of -1, so
  // the record is not blank as a whole.
  EXPECT_TRUE(holdsStoredFood(foodRecordBytes(FoodRecord{}, 24)));  // even with no name
}

// Two copies of the system adding to one data disk at once: the disk lock
// keeps every food on a code of its own, across a file boundary.
TEST(AddingFoods, TwoProcessesAddingAtOnceNeverShareACode) {
  testing::TestMachine t;
  DiskIdentity id{1, 0};
  writeDiskIdentity(t.drives, "B:", id);
  writeFoodsInFile(t.drives, "B:", id, 0);
  // 2 * 70 = 140 foods run past code 100, so the change from FILE1 to FILE2 happens while both
  // processes are adding.
  constexpr int kEach = 70;
  std::vector<int> statuses = testing::runInProcesses(2, [&](int p) {
    // Each process opens its own drives on the same workspace, so the two can only coordinate
    // through the disk itself.
    HostDrives drives(t.workspace);
    for (int i = 0; i < kEach; ++i) {
      FoodRecord food;
      food.name = "P" + std::to_string(p) + " FOOD " + std::to_string(i);
      if (addFood(drives, "B:", food, 24).outcome != AddedFood::kAdded) return 1;
    }
    return 0;
  });
  EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
  DiskIdentity now = readDiskIdentity(t.drives, "B:");
  // The end state is file 2 with 40 foods, giving 200 - 100 + 40 + 1 = 141 as the next code.
  EXPECT_EQ(now.nextFreeCode(readFoodsInFile(t.drives, "B:", now)), 2.0f * kEach + 1.0f);
  std::set<std::string> names;
  for (int code = 1; code <= 2 * kEach; ++code) {
    std::string name = readFood(t.drives, "B:", static_cast<float>(code)).name;
    // Names come back padded to 30 characters, so the blanks are trimmed to match the names looked
    // up below.
    names.insert(name.substr(0, name.find_last_not_of(' ') + 1));
  }
  EXPECT_EQ(names.size(), 2u * kEach);  // each food once, none overwritten
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kEach; ++i) {
      EXPECT_EQ(names.count("P" + std::to_string(p) + " FOOD " + std::to_string(i)), 1u);
    }
  }
}

TEST(DataDisk, InitializedAsDisk3) {
  testing::TestMachine t;
  t.drives.insert('B', "BLANK");
  initializeDataDisk(t.drives, "B:", 40);
  EXPECT_EQ(t.fileBytes("BLANK", "CONFILE"), controlFileBytes(" 41 \r\n 40 \r\n"));
  for (int n = 41; n <= 80; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(t.fileBytes("BLANK", foodFileName(n)), blankRecord(" 0 \r\n", 175));
  }
  EXPECT_FALSE(t.drives.exists("B:FILE40.DAT"));
  EXPECT_FALSE(t.drives.exists("B:FILE81.DAT"));

  DiskIdentity id = readDiskIdentity(t.drives, "B:");
  EXPECT_EQ(id.diskNumber(), 3);
  EXPECT_EQ(id.nextFreeCode(readFoodsInFile(t.drives, "B:", id)), 4001.0f);
  AddedFood added = addFood(t.drives, "B:", FoodRecord{}, 24);
  // FILE41.DAT already has its placeholder in record 1. It must not be taken for a stored food, or
  // the first code would be 4002.
  EXPECT_EQ(added.code, 4001.0f);
  // Byte 16 is control record 2, from 1 + (41 - 40): the offset makes disk 3 use the same count
  // records as disk 2.
  EXPECT_EQ(t.fileBytes("BLANK", "CONFILE").substr(16, 16), blankRecord(" 1 \r\n", 16));

  std::string before = t.fileBytes("BLANK", "CONFILE");
  try {
    initializeDataDisk(t.drives, "B:", 40);
    FAIL() << "initialized twice";
  } catch (const DiskError& e) {
    EXPECT_EQ(e.kind(), DiskErrorKind::kFileAlreadyExists);
  }
  EXPECT_EQ(t.fileBytes("BLANK", "CONFILE"), before);
  EXPECT_EQ(t.fileBytes("BLANK", "FILE41.DAT").size(), 175u);
}

TEST(DataDisk, HalfMadeDiskHasNoControlFile) {
  testing::TestMachine t;
  t.drives.insert('B', "BLANK");
  t.drives.setCapacity("BLANK", 20 * 175);  // room for 20 of the 40 files
  EXPECT_THROW(initializeDataDisk(t.drives, "B:", 40), DiskError);
  EXPECT_FALSE(t.drives.exists("B:CONFILE"));
  // A capacity of 0 lifts the limit, so the second attempt has room for the full set of files.
  t.drives.setCapacity("BLANK", 0);
  // The data files left by the failed attempt do not block this one, because only an existing
  // CONFILE makes the call refuse.
  initializeDataDisk(t.drives, "B:", 40);  // can be made again
  EXPECT_EQ(readDiskIdentity(t.drives, "B:"), (DiskIdentity{41, 40}));
}

TEST(DriveFile, ReadsBothPrefixes) {
  testing::TestMachine t;
  EXPECT_EQ(readDriveFile(t.drives), (DrivePrefixes{"A:", "B:"}));
  // With one item left the program drive can still be read, but the data drive is missing; the
  // reader must report that instead of returning half a pair.
  t.drives.rewrite("SANDD", "A:\r\n");
  EXPECT_EQ(testing::formatProblem([&] { readDriveFile(t.drives); }), "SANDD: MISSING ITEM");
}

}  // namespace
}  // namespace tov2
