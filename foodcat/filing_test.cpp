/*
 * Plays scripted sessions of the food name update and checks the display on the way. Keys and
 * category choices are queued together with checks, each `then` looking at the screen the keys
 * before it produced; nothing happens until run plays the script. Once run returns the name of the
 * next program, the tests look at the shared state and at the category files on the disk. Starting
 * with pending foods puts the menu in filing mode, starting without them in normal mode.
 */
#include <gtest/gtest.h>

#include "foodcat/update_test_support.h"

namespace tov2::foodcat {
namespace {

// The bar's text starts one column in, hence the leading space.
const std::string kSpareBar = " C - add or change name of spare food categories";

TEST(Filing, EachPendingFoodIsAppendedToTheCategoryChosenForIt) {
  UpdateTest u;
  // Two foods are in DAIRY beforehand, so the final comparison shows that filing adds after them
  // and keeps them.
  u.category("DAIRY", numberedFoods(2, "CHEESE"));
  u.pending("GOAT MILK", "1 CUP", 4001)
      .pending("KEFIR", "8 OZ", 4002)
      .pending("TOFU", "1/2 CUP", 4003);
  u.then([&] {
    EXPECT_EQ(u.t.row(1), " TOV2 Version 4.0" + std::string(35, ' ') + "Food Name Update Function");
    EXPECT_EQ(u.t.row(24),
              " RETURN-Select category  \x18-Cursor up  \x19-Cursor down   "
              "Q-Return to Editor  < H >");
    EXPECT_EQ(u.t.row(23), "");
    EXPECT_EQ(u.t.row(20), "Food name to be added - GOAT MILK");
    EXPECT_EQ(u.t.row(22),
              "Highlight the category to which this food name will be added, "
              "then press RETURN.");
  });
  // C does nothing while filing; H shows the filing help and the same food.
  u.key("c").key("H").then([&] {
    EXPECT_EQ(u.t.screen().text(5, 1, 19), "Whenever you add a ");
    EXPECT_EQ(u.t.row(21), "To return to the Editing Optoins, press Q.");
  });
  // This RETURN only leaves the help: GOAT MILK is still waiting and has not been filed.
  u.key(key::kEnter).then([&] { EXPECT_EQ(u.t.row(20), "Food name to be added - GOAT MILK"); });
  // As the files checked at the end show, choice 10 is DAIRY and 19 is LEGUMES.
  u.chooseCategory(10).then([&] { EXPECT_EQ(u.t.row(20), "Food name to be added - KEFIR"); });
  u.chooseCategory(10).then([&] { EXPECT_EQ(u.t.row(20), "Food name to be added - TOFU"); });
  // With the last food filed the menu stays up in normal mode: the bar for C appears and the
  // food's row is blank.
  u.chooseCategory(19).then([&] {
    EXPECT_EQ(u.t.row(23), kSpareBar);
    EXPECT_EQ(u.t.row(20), "");
  });
  u.key("q");
  EXPECT_EQ(u.run(), "DBEDIT");
  EXPECT_EQ(u.t.row(5), "< NAME FILE UPDATE FUNCTION EXITING -- RETURNING TO THE FILE EDITOR >");
  EXPECT_EQ(u.t.shared.modeCode, -59);
  EXPECT_EQ(u.t.shared.names.pendingCount, 0);
  std::vector<CategoryFood> dairy = numberedFoods(2, "CHEESE");
  dairy.push_back({"GOAT MILK", "1 CUP", 4001});
  dairy.push_back({"KEFIR", "8 OZ", 4002});
  EXPECT_EQ(u.foods("DAIRY"), dairy);
  // A food is three lines, each ended by CR LF: name, serving size, and the code number with a
  // space on either side.
  EXPECT_EQ(u.t.fileBytes("DISK1", "LEGUMES"), "TOFU\r\n1/2 CUP\r\n 4003 \r\n");
}

TEST(Filing, QuitLeavesTheRestPending) {
  UpdateTest u;
  u.pending("GOAT MILK", "1 CUP", 4001)
      .pending("KEFIR", "8 OZ", 4002)
      .pending("TOFU", "1/2 CUP", 4003);
  // One food is filed, then Q is pressed while KEFIR is shown.
  u.chooseCategory(10).key("Q");
  EXPECT_EQ(u.run(), "DBEDIT");
  EXPECT_EQ(u.t.shared.modeCode, -59);
  // The count is still 3 although GOAT MILK is already in its file; in the test above, where all
  // three were filed, it ends at 0.
  EXPECT_EQ(u.t.shared.names.pendingCount, 3);
  EXPECT_EQ(u.foods("DAIRY"), (std::vector<CategoryFood>{{"GOAT MILK", "1 CUP", 4001}}));
}

TEST(Filing, NormalModeMenuAndItsHelp) {
  UpdateTest u;
  writeSpareNames(u.t.drives, {"HOMEMADE"});
  // RETURN on an unnamed spare does nothing; the named one can be chosen.
  u.key(key::kUp).key(key::kUp).key(key::kUp).key(key::kUp).key(key::kEnter).then([&] {
    EXPECT_EQ(u.t.row(23), kSpareBar);
    EXPECT_EQ(u.t.screen().text(14, 50, 15), " HOMEMADE      ");
    EXPECT_EQ(u.t.screen().cell(15, 50).bg, 7);
  });
  u.key("h").then([&] {
    EXPECT_EQ(u.t.row(8), "to locate the food you select for analysis in the TOV2 Data Base.");
    EXPECT_EQ(u.t.row(18), "If you wish to return to the Editing Options, press Q.");
    EXPECT_EQ(u.t.row(24), "< Press RETURN to continue >");
  });
  // The first RETURN leaves the help. The highlight then starts from the top again, so five steps
  // up reach HOMEMADE on row 14.
  u.key(key::kEnter)
      .key(key::kUp)
      .key(key::kUp)
      .key(key::kUp)
      .key(key::kUp)
      .key(key::kUp)
      .key(key::kEnter)
      .then([&] {
        // A named spare with nothing filed in it opens as an empty list with a total of 0.
        EXPECT_EQ(u.t.row(1),
                  " Category name:  HOMEMADE" + std::string(24, ' ') + "Total foods in file - 0");
      });
  // The script has no Q and the result is not compared; the checks that matter are those queued
  // above.
  u.run();
}

}  // namespace
}  // namespace tov2::foodcat
