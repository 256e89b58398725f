/*
 * Drives the spare food category screen with key scripts: keys and checks are queued on an
 * UpdateTest, and nothing is played until run() starts the program. A check given to then() sees
 * the screen as the keys queued before it left it, while clock.onPause catches messages that stand
 * only during a pause. Results on disk are read after run(), either byte for byte with fileBytes
 * or as names with readSpareNames.
 */
#include <gtest/gtest.h>

#include "foodcat/update_test_support.h"

namespace tov2::foodcat {
namespace {

// One SPFILES record as it lies on the disk: the text, CR LF, then blanks up to 15 bytes. HOMEMADE
// DISH has 13 characters and fills its record exactly; " 1 " gets ten blanks. A longer item would
// lose its line end in the resize.
std::string record(const std::string& item) {
  std::string r = item + "\r\n";
  r.resize(15, ' ');
  return r;
}

TEST(SpareNames, AssignTheFirstSpareAndSave) {
  UpdateTest u;
  // A missing SPFILES counts as no names yet, not as a disk error, so the spare screen opens at
  // once.
  u.t.drives.remove("SPFILES");
  u.key("c").then([&] {
    EXPECT_EQ(u.t.row(3), "None of the 5 spare food name category files are in use.");
    EXPECT_EQ(u.t.row(12), "Press A to assign a category name to a spare category.");
    EXPECT_EQ(u.t.row(16), "< H >");
  });
  u.key("a").then([&] {
    EXPECT_EQ(u.t.row(12), "Enter the name you would like to assign to SPARE 1");
    EXPECT_EQ(u.t.row(13), "or enter Q to abort.");
    EXPECT_EQ(u.t.row(14), "->");
    EXPECT_EQ(u.t.row(15), "");
  });
  // The 15 characters typed are put in capitals and cut to 13, which drops the final ES.
  u.line("homemade dishes").then([&] {
    EXPECT_EQ(u.t.row(3), "The following food name category files are in use:");
    EXPECT_EQ(u.t.row(5), placed({{10, "SPARE 1   -  HOMEMADE DISH"}}));
  });
  // The save message stands a moment before the screen comes back.
  u.t.clock.onPause = [&](int) { EXPECT_EQ(u.t.row(17), "** SAVING CATEGORY NAMES **"); };
  u.key("S").then([&] {
    EXPECT_EQ(u.t.row(5), placed({{10, "SPARE 1   -  HOMEMADE DISH"}}));
    EXPECT_EQ(u.t.row(17), "");
    // Proves that the save did pause; without a pause the check in onPause would never run and its
    // silence would prove nothing.
    EXPECT_GT(u.t.clock.steps(), 0);
  });
  // The menus of this run keep the names they started with.
  u.key("q").then([&] { EXPECT_EQ(u.t.screen().text(14, 50, 15), " < spare >     "); });
  u.run();
  // The count comes first, as a number between blanks, then one record for each name.
  EXPECT_EQ(u.t.fileBytes("DISK1", "SPFILES"), record(" 1 ") + record("HOMEMADE DISH"));
}

// A name with a comma is stored quoted; it is cut so that it still fits its
// record and the save succeeds.
TEST(SpareNames, ANameWithACommaIsCutToFitItsRecord) {
  UpdateTest u;
  // FRUITS, NUTS has 12 characters and would need 14 with its quotes, one more than the 13 a
  // record holds beside CR LF. Cut to 11 it fits exactly.
  u.key("c").key("a").line("fruits, nuts").then([&] {
    EXPECT_EQ(u.t.row(5), placed({{10, "SPARE 1   -  FRUITS, NUT"}}));
  });
  u.key("s").then([&] { EXPECT_EQ(u.t.row(17), ""); });
  u.run();
  // The quotes belong to the file only; reading gives the bare name back.
  EXPECT_EQ(readSpareNames(u.t.drives), std::vector<std::string>{"FRUITS, NUT"});
}

TEST(SpareNames, SavingNoNamesWritesOnlyTheCount) {
  UpdateTest u;
  u.t.drives.remove("SPFILES");
  u.key("C").key("s");
  u.run();
  // Even with nothing to store the file is created, so a later start finds a count of 0.
  EXPECT_EQ(u.t.fileBytes("DISK1", "SPFILES"), record(" 0 "));
}

TEST(SpareNames, FiveNamedRefuseASixth) {
  UpdateTest u;
  writeSpareNames(u.t.drives, {"ONE", "TWO", "THREE", "FOUR", "FIVE"});
  u.t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(u.t.row(17), "There are no additional spare categories available.");
  };
  u.key("c").key("A").then([&] {
    // Spare n stands on row n + 4: the fifth is on row 9, and a wrongly added sixth would show on
    // row 10.
    EXPECT_EQ(u.t.row(9), placed({{10, "SPARE 5   -  FIVE"}}));
    EXPECT_EQ(u.t.row(10), "");
    EXPECT_EQ(u.t.row(17), "");
    u.t.clock.onPause = nullptr;  // the save's own pause follows
  });
  u.key("S");
  u.run();
  // The sum shows that exactly the refusal and the save paused.
  EXPECT_EQ(u.t.clock.steps(), 500 + kCompletionPause);
  EXPECT_EQ(readSpareNames(u.t.drives),
            (std::vector<std::string>{"ONE", "TWO", "THREE", "FOUR", "FIVE"}));
}

TEST(SpareNames, ChangeTakesOnlyTheNumberOfANamedSpare) {
  UpdateTest u;
  writeSpareNames(u.t.drives, {"RECIPES", "SNACKS"});
  u.key("c").key("c").then([&] {
    EXPECT_EQ(u.t.row(12), "Press the number of the spare category you wish to change.");
    EXPECT_EQ(u.t.row(13), "Press Q to abort.");
    EXPECT_EQ(u.t.row(14), "");
  });
  // 0 and 6 lie outside the five spares, 3 has no name yet, and x and the arrow are no digits. The
  // prompt must outlast all five keys and then take the 2.
  u.key("0").key("6").key("3").key("x").key(key::kDown).key("2").then([&] {
    EXPECT_EQ(u.t.row(16), "Enter the new name for the SNACKS category");
    EXPECT_EQ(u.t.row(17), "or enter Q to abort.");
  });
  u.line("party food").then([&] {
    EXPECT_EQ(u.t.row(5), placed({{10, "SPARE 1   -  RECIPES"}}));
    EXPECT_EQ(u.t.row(6), placed({{10, "SPARE 2   -  PARTY FOOD"}}));
  });
  // Q typed as the new name drops the change to spare 1, so RECIPES is still what S saves.
  u.key("c").key("1").line("q").key("s");
  u.run();
  EXPECT_EQ(readSpareNames(u.t.drives), (std::vector<std::string>{"RECIPES", "PARTY FOOD"}));
}

// Names stay in memory when the screen is left, but only S writes them.
TEST(SpareNames, QuitWithoutSavingLeavesSpfilesAsItWas) {
  UpdateTest u;
  writeSpareNames(u.t.drives, {"RECIPES"});
  std::string before = u.t.fileBytes("DISK1", "SPFILES");
  u.key("c").key("a").line("snacks").key("Q").key("C").then([&] {
    EXPECT_EQ(u.t.row(6), placed({{10, "SPARE 2   -  SNACKS"}}));
  });
  // The first q leaves the spare screen, the second ends the program.
  u.key("q").key("q");
  EXPECT_EQ(u.run(), "DBEDIT");
  EXPECT_EQ(u.t.fileBytes("DISK1", "SPFILES"), before);
}

// Names that could not be read are never saved over the ones on the disk:
// the spare screen reads them again first, and opens only once it has them.
TEST(SpareNames, NamesNotReadAtTheStartAreReadAgainBeforeTheSpareScreen) {
  const std::string notRead = "** DISK ERROR - DISK NOT READY - SPARE CATEGORY NAMES NOT READ **";
  UpdateTest u;
  writeSpareNames(u.t.drives, {"BEEF", "PORK"});
  const std::string before = u.t.fileBytes("DISK1", "SPFILES");
  u.t.drives.eject('A');
  // The message stands before any key is read, so the script opens with a check; RETURN then
  // clears the way to the menu.
  u.then([&] { EXPECT_EQ(u.t.row(5), notRead); }).key(key::kEnter);
  u.key("c").then([&] { EXPECT_EQ(u.t.row(5), notRead); });
  u.key(key::kEnter).then([&] {
    EXPECT_EQ(u.t.screen().text(23, 2, 47), "C - add or change name of spare food categories");
    // The disk goes back in while the menu is showing, so it is the next C that can read the
    // names.
    u.t.drives.insert('A', "DISK1");
  });
  u.key("c").then([&] {
    EXPECT_EQ(u.t.row(5), placed({{10, "SPARE 1   -  BEEF"}}));
    EXPECT_EQ(u.t.row(6), placed({{10, "SPARE 2   -  PORK"}}));
  });
  u.key("s");
  // Read now, the names are the menu's too: their categories can be chosen.
  u.key("q").then([&] { EXPECT_EQ(u.t.screen().text(14, 50, 15), " BEEF          "); });
  u.key("q");
  EXPECT_EQ(u.run(), "DBEDIT");
  // The save wrote the names from the second reading. Had the failed first one counted as an empty
  // list, BEEF and PORK would have given way to a count of 0.
  EXPECT_EQ(u.t.fileBytes("DISK1", "SPFILES"), before);
}

TEST(SpareNames, HelpFitsAndLeadsBack) {
  UpdateTest u;
  u.key("c").key("h").then([&] {
    EXPECT_EQ(u.t.row(1), " TOV2 Version 4.0" + std::string(35, ' ') + "Food Name Update Function");
    EXPECT_EQ(u.t.row(6),
              "category may not be used to store food names until it has been given a "
              "name.");
    EXPECT_EQ(u.t.row(22), "saved category names.");
    EXPECT_EQ(u.t.row(24), "< Press RETURN to continue >");
  });
  u.key(key::kEnter).then([&] {
    EXPECT_EQ(u.t.row(12), "Press A to assign a category name to a spare category.");
  });
  u.run();
}

}  // namespace
}  // namespace tov2::foodcat
