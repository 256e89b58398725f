/*
 * Checks the weekly files through whole runs of the proceed options: the rounding of a percent,
 * the storing of a day, and the printed charts. A test queues keys, disk changes and screen checks
 * in the order the program will reach them, and run() then plays them. The queued lambdas hold
 * references to the run and to locals, so these must live until run() returns. After a run drive A
 * holds disk 1 again, so a test puts the user disk back in before it looks at the files.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "handover/weekly_file.h"
#include "reports/proceed_test_support.h"
#include "reports/weekly_chart.h"
#include "tests/support/printed_output.h"

namespace tov2::reports {
namespace {

using testing::ProceedOptionsRun;
using tov2::testing::printedLines;

// A nutrient number counted from 1, so its total is at index kProtein - 1 of a stored day.
constexpr int kProtein = 2;  // U.S.RDA 65 g

// Swaps the user disk into the program drive when the program asks for it,
// and disk 1 back when it asks for that.
void userDiskIn(ProceedOptionsRun& r) {
  r.t.keys.then([&r] { r.t.drives.insert('A', "USER"); });
}
// Checks the prompt before changing the disk, and queues the Return that answers it. After
// userDiskIn the caller queues that Return.
void disk1Back(ProceedOptionsRun& r) {
  r.t.keys.then([&r] {
    EXPECT_EQ(r.t.row(5), "NOW REPLACE TOV2 DISK 1 IN PROGRAM DRIVE AND PRESS RETURN.");
    r.t.drives.insert('A', "DISK1");
  });
  r.t.keys.key(key::kEnter);
}

TEST(WeeklyChart, APercentIsRoundedHalfToEvenAndADayWithoutTheNutrientHasNone) {
  const WeeklyDay day{"12-24-2026", {130, 32.5f}};
  EXPECT_EQ(weeklyPercent(day, 1, 100), 130);
  EXPECT_EQ(weeklyPercent(day, 2, 130), 25);                   // 25.0
  EXPECT_EQ(weeklyPercent(day, 2, 13), 250);                   // 250.0
  EXPECT_EQ(weeklyPercent(WeeklyDay{"", {2.5f}}, 1, 100), 2);  // 2.5 to the even 2
  EXPECT_EQ(weeklyPercent(WeeklyDay{"", {3.5f}}, 1, 100), 4);  // 3.5 to the even 4
  // The day holds two totals, so nutrient 3 counts as 0 and is not read past the end.
  EXPECT_EQ(weeklyPercent(day, 3, 100), 0);
}

TEST(WeeklyStore, ANewFileHoldsDayOneAfterC) {
  ProceedOptionsRun r;
  r.a.nutrientCount = 3;
  r.a.nutrientTotals(1) = 1800;
  r.a.nutrientTotals(2) = 60;
  r.a.nutrientTotals(3) = 55.5f;
  r.option(6);
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(3), "                  < Store nutrient data for weekly printout. >");
  });
  r.t.keys.line("WEEK1");
  userDiskIn(r);
  r.t.keys.key(key::kEnter);
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(15),
              "THE FILE DOES NOT EXIST.  Press C to create a new file, or Q to abort.");
  });
  // The prompt takes only C or Q: x is passed over, and a small c counts as C.
  r.t.keys.key("x").key("c");
  disk1Back(r);
  // The refusal comes before the name is asked for, so this second visit needs no further keys or
  // disk changes.
  r.option(6);  // the same day again: refused
  EXPECT_EQ(r.run(), "START");

  ASSERT_TRUE(r.t.drives.diskIn('A') == std::optional<std::string>("DISK1"));
  r.t.drives.insert('A', "USER");
  // Record 1 holds the day count as text, with a blank on either side of the 1.
  EXPECT_EQ(r.t.drives.readRecord("A:WEEK1", kWeeklyRecordLength, 1).substr(0, 5), " 1 \r\n");
  const WeeklyDay day = readWeeklyDay(r.t.drives, "A:WEEK1", 1);
  EXPECT_EQ(day.dateText, "12/24/2026 THURSDAY");
  EXPECT_EQ(day.totals, (std::vector<float>{1800, 60, 55.5f}));
}

TEST(WeeklyStore, QuitAtTheNameAndAtTheMissingFile) {
  ProceedOptionsRun r;
  // Quitting at the name returns at once, before any disk change, so no disk 1 prompt is expected
  // here.
  r.option(6).t.keys.line("q");
  r.option(6).t.keys.line("WEEK2");
  userDiskIn(r);
  r.t.keys.key(key::kEnter).key("Q");
  disk1Back(r);  // the user disk is in the drive: disk 1 is asked back
  EXPECT_EQ(r.run(), "START");
  r.t.drives.insert('A', "USER");
  // Q at the question gives day number 0, and the write step is skipped.
  EXPECT_FALSE(r.t.drives.exists("A:WEEK2"));
}

TEST(WeeklyStore, NoDiskInTheDriveIsReportedAndTriedAgain) {
  ProceedOptionsRun r;
  r.option(6).t.keys.line("WEEK3");
  // The drive is emptied before the Return that says the user disk is in, so the first reading of
  // the day count finds no disk.
  r.t.keys.then([&] { r.t.drives.eject('A'); });
  r.t.keys.key(key::kEnter);
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(15), "** NO DISK IN DISK DRIVE **");
    r.t.drives.insert('A', "USER");
  });
  // Return answers the message and the count is read again. The disk is there now but the file is
  // not, so c answers the offer to create it.
  r.t.keys.key(key::kEnter).key("c");
  disk1Back(r);
  EXPECT_EQ(r.run(), "START");
  r.t.drives.insert('A', "USER");
  EXPECT_EQ(readWeeklyDayCount(r.t.drives, "A:WEEK3"), 1);
}

TEST(WeeklyStore, ADayTooLongForARecordIsRefusedAndNothingWritten) {
  ProceedOptionsRun r;
  for (int n = 1; n <= 24; ++n) r.a.nutrientTotals(n) = 12345678;  // 1.23E+07 even at 3 digits
  r.option(6).t.keys.line("WEEK4");
  userDiskIn(r);
  r.t.keys.key(key::kEnter).key("c");
  // The refusal comes only after C was pressed, because the record is put together when the day is
  // written. The message waits for a Return.
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(15), "** THIS DAY'S DATA DOES NOT FIT INTO WEEK4 - NOTHING WRITTEN **");
  });
  r.t.keys.key(key::kEnter);
  disk1Back(r);
  // Not stored, so the same day may be tried again (and is Q'd here).
  r.option(6).t.keys.line("Q");
  EXPECT_EQ(r.run(), "START");
  r.t.drives.insert('A', "USER");
  // Agreeing to a new file does not create it; only a successful store does, so the failed one
  // leaves nothing on the disk.
  EXPECT_FALSE(r.t.drives.exists("A:WEEK4"));
}

// Covers the two ways an unreadable day count is handled: a blank first record is treated like a
// missing file, while other content ends the attempt so that it is not written over.
TEST(WeeklyStore, AFileWithoutADayCountIsMadeNewButOneOfOtherDataIsLeftAlone) {
  const struct {
    const char* name;
    const char* bytes;
    // Only the start is compared, so the rest of the message may change freely.
    const char* row15;  // the start of what the store says of it
    bool madeNew;       // C there makes it a file of day 1
  } cases[] = {
      // A blank first record: no day can be read from it, so it is offered as new.
      {"BLANK", "", "THE FILE DOES NOT EXIST.", true},
      {"LETTER", "DEAR JOHN,\r\n", "** BAD DATA IN A:LETTER ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProceedOptionsRun r;
    // The file is prepared on the user disk, then disk 1 goes back in, as the program expects it
    // at the start.
    r.t.drives.insert('A', "USER");
    r.t.drives.rewrite(std::string("A:") + c.name, c.bytes);
    r.t.drives.insert('A', "DISK1");
    r.option(6).t.keys.line(c.name);
    userDiskIn(r);
    r.t.keys.key(key::kEnter);
    const std::string said = c.row15;
    r.t.keys.then([&] { EXPECT_EQ(r.t.row(15).substr(0, said.size()), said); });
    // The offer needs C, the error message a Return. Both paths then ask for disk 1.
    r.t.keys.key(c.madeNew ? "c" : key::kEnter);
    disk1Back(r);
    EXPECT_EQ(r.run(), "START");
    r.t.drives.insert('A', "USER");
    if (c.madeNew) {
      EXPECT_EQ(readWeeklyDayCount(r.t.drives, std::string("A:") + c.name), 1);
    } else {
      EXPECT_EQ(r.t.drives.read(std::string("A:") + c.name), c.bytes);
    }
  }
}

// Ten stored days of protein: day d holds the amounts below.
ProceedOptionsRun& tenDays(ProceedOptionsRun& r) {
  // Against the standard of 65, days 4 to 10 come to 0, 100, 150, 3, 50, 200 and 10 percent.
  const float protein[] = {1, 2, 3, 0, 65, 97.5f, 1.95f, 32.5f, 130, 6.5f};
  r.t.drives.insert('A', "USER");
  for (int d = 1; d <= 10; ++d) {
    WeeklyDay day{"DAY " + std::to_string(d), std::vector<float>(24, 0.0f)};
    day.totals[kProtein - 1] = protein[d - 1];
    storeWeeklyDay(r.t.drives, "A:WEEK", static_cast<int16_t>(d), day);
  }
  r.t.drives.insert('A', "DISK1");
  return r;
}

// With 10 days stored, the 7 most recent start at day 10 - 7 + 1 = 4, so the chart runs from DAY 4
// to DAY 10.
TEST(WeeklyPrintout, SevenMostRecentDaysOfTen) {
  ProceedOptionsRun r;
  tenDays(r).option(7);
  r.t.keys.then(
      [&] { EXPECT_EQ(r.t.row(3), "                        < Process weekly printout. >"); });
  r.t.keys.line("WEEK");
  userDiskIn(r);
  r.t.keys.key(key::kEnter);
  // Protein is the first nutrient with a U.S.RDA value.
  r.t.keys.key("c").key(key::kEnter);
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(5), "WEEK contains 10 days of data.");
    EXPECT_EQ(r.t.row(7), "Select number of days to process:");
  });
  r.t.keys.key("4");  // 14 days: refused
  // The refused 4 leaves the first item current: the highlight is still on row 9.
  r.t.keys.then([&] { EXPECT_EQ(r.t.screen().cell(9, 2).bg, 7); });
  r.t.keys.key("3").key(key::kEnter);
  disk1Back(r);
  EXPECT_EQ(r.run(), "START");

  const std::vector<std::string> lines = printedLines(r.t.port->output());
  const std::string scale = "              0    10   20   30   40   50   60   70   80   90   100  ";
  const std::string axis = "              +----+----+----+----+----+----+----+----+----+----+----+";
  // Rebuilds a chart line from its widths: 14 columns for the date, 57 for stars and blanks, then
  // the percent.
  auto bar = [](const std::string& date, int stars, const std::string& percent) {
    std::string line = date;
    line.resize(14, ' ');
    return line + std::string(static_cast<size_t>(stars), '*') +
           std::string(static_cast<size_t>(57 - stars), ' ') + percent;
  };
  // A bar begins on the axis's first + and each further 5 stars stand for 10 percent, so 100
  // percent takes 51 stars. Bars stop at 56, the axis's last +, which is why 150 and 200 percent
  // look alike and only the number tells them apart.
  const std::vector<std::string> expected = {
      "==< WEEKLY PRINTOUT >" + std::string(58, '='),
      "",
      "Bar graph of the percent of the U.S.RDA standard achieved daily:",
      "                           Nutrient: PROTEIN",
      scale,
      axis,
      bar("DAY 4", 0, "   0%"),
      bar("DAY 5", 51, " 100%"),
      bar("DAY 6", 56, " 150%"),
      bar("DAY 7", 2, "   3%"),
      bar("DAY 8", 26, "  50%"),
      bar("DAY 9", 56, " 200%"),
      bar("DAY 10", 6, "  10%"),
      axis,
      scale,
      "",
      ""};
  EXPECT_EQ(lines, expected);
}

TEST(WeeklyPrintout, FileNamesAndMissingFiles) {
  ProceedOptionsRun r;
  std::string shown;
  // The missing file message is followed by a pause and not by a wait for a key, so no queued
  // check could see it. Row 15 is caught during the 500 pause instead.
  r.watchPause(500, 15, shown);
  r.option(7);
  r.t.keys.line("FILE9");
  r.t.keys.then([&] { EXPECT_NE(r.t.row(7).find("** ILLEGAL FILE NAME **"), std::string::npos); });
  // A refused name is asked for again within the same option, so three names are typed for one
  // choice of option 7.
  r.t.keys.line("../X");
  r.t.keys.then([&] { EXPECT_NE(r.t.row(7).find("** ILLEGAL FILE NAME **"), std::string::npos); });
  r.t.keys.line("file9");
  r.t.keys.then([&] {
    EXPECT_EQ(r.t.row(5), "Insert the disk containing file9 in the Program Drive and press RETURN");
  });
  // No user disk is put in, so the program looks for the file on disk 1 and does not find it.
  r.t.keys.key(key::kEnter);
  disk1Back(r);
  // No disk at all.
  r.option(7).t.keys.line("WEEK");
  r.t.keys.then([&] { r.t.drives.eject('A'); });
  r.t.keys.key(key::kEnter);
  r.t.keys.then([&] { EXPECT_EQ(r.t.row(15), "** NO DISK IN DISK DRIVE **"); });
  r.t.keys.key(key::kEnter);
  disk1Back(r);
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(shown, "** NO SUCH FILE **");
  // The print job is made only after the days are read, so neither failure sends anything to the
  // printer.
  EXPECT_EQ(r.t.port->output(), "");
}

// With every flag left at 1 each nutrient is skipped, yet the day menu still follows and the job
// still prints its title and one empty line.
TEST(WeeklyPrintout, NothingChosenPrintsTheTitleOnly) {
  ProceedOptionsRun r;
  tenDays(r).option(7).t.keys.line("WEEK");
  userDiskIn(r);
  r.t.keys.key(key::kEnter).key(key::kEnter);  // no nutrient chosen
  r.t.keys.key(key::kEnter);                   // all days
  disk1Back(r);
  EXPECT_EQ(r.run(), "START");
  EXPECT_EQ(printedLines(r.t.port->output()),
            (std::vector<std::string>{"==< WEEKLY PRINTOUT >" + std::string(58, '='), ""}));
}

}  // namespace
}  // namespace tov2::reports
