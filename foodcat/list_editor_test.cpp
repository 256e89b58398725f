/*
 * Plays scripted keys and typed lines into the food name update and compares the screen, and often
 * the stored category file, with what the list editor should leave. Keys and lines are queued
 * together with the checks that follow them, and run() then plays the whole session, so a check
 * sees the screen at its own place in the script. Categories are filled beforehand with numbered
 * foods, which makes an entry's name show its place in the list. Messages that stand only during a
 * pause are caught through the clock's onPause hook.
 */
#include <gtest/gtest.h>

#include "foodcat/update_test_support.h"

namespace tov2::foodcat {
namespace {

const std::string kStoreQuestion = "Do you wish to store this category as edited?";

TEST(ListEditor, AddOnTheFirstLineOfPageTwoInsertsEntry21) {
  UpdateTest u;
  u.category("DAIRY", numberedFoods(25));
  u.chooseCategory(10).then([&] {
    EXPECT_EQ(u.t.row(1),
              placed({{1, " Category name:  DAIRY FOODS"}, {50, "Total foods in file - 25"}}));
    EXPECT_EQ(u.t.row(2), placed({{65, "List page - 1"}}));
    // The name is printed at column 4 with a blank in front, hence column 5; a positive number
    // likewise carries a leading blank.
    EXPECT_EQ(u.t.row(3), placed({{1, "\xB0"}, {5, "FOOD 1"}, {42, "1 CUP"}, {56, " 1"}}));
    EXPECT_EQ(u.t.row(23), " < More >");
    EXPECT_EQ(u.t.row(25),
              " N-Next pg  P-Prev pg  A-Add D-Delete C-Change  \x18-up  \x19-dn  "
              "Q-Categories < H >");
  });
  u.key("n").key("a").then([&] {
    EXPECT_EQ(u.t.row(3), "The food you add will be inserted immediately before FOOD 21.");
    EXPECT_EQ(u.t.row(5), "Enter the name of the food to add:");
    EXPECT_EQ(u.t.row(25), " Q-Return to food list with no changes.");
  });
  // The name is cut to 33 characters, which ends exactly after REDUCED, and put in upper case.
  u.line("cheese, swiss, processed, reduced fat, sl").then([&] {
    EXPECT_EQ(u.t.row(5), "Food name:         CHEESE, SWISS, PROCESSED, REDUCED");
    EXPECT_EQ(u.t.row(6), "");
  });
  // The serving size is cut to 12 characters but keeps its case. The 0 is no food code, so the
  // prompt comes back without a message.
  u.line("1 slice (21 g)").line("0").then([&] {
    EXPECT_EQ(u.t.row(7), "Serving size:      1 slice (21");
    EXPECT_EQ(u.t.row(9), "Enter the food code number of the food to add:");
    EXPECT_EQ(u.t.row(10), "->");
  });
  // The entry screen still shows 12.6 as typed; only the stored code is rounded, so the list shows
  // 13.
  u.line("12.6").then([&] {
    EXPECT_EQ(u.t.row(9), "Food code number:   12.6");
    EXPECT_EQ(u.t.row(12), "Press Y to store the information you have entered.");
  });
  u.key("y").then([&] {
    EXPECT_EQ(u.t.row(1),
              placed({{1, " Category name:  DAIRY FOODS"}, {50, "Total foods in file - 26"}}));
    EXPECT_EQ(u.t.row(3), placed({{1, "\xB0"},
                                  {5, "CHEESE, SWISS, PROCESSED, REDUCED"},
                                  {42, "1 slice (21"},
                                  {56, " 13"}}));
    EXPECT_EQ(u.t.screen().text(4, 5, 7), "FOOD 21");
  });
  u.key("q").then([&] { EXPECT_EQ(u.t.row(5), kStoreQuestion); });
  std::vector<std::string> pauses;
  // The completion message is gone once the menu is drawn, so row 20 is recorded while the pause
  // lasts. Adding a food does not pause, which leaves a single record.
  u.t.clock.onPause = [&](int steps) {
    pauses.push_back(std::to_string(steps) + " " + u.t.row(20));
  };
  u.key("Y").then([&] { EXPECT_EQ(u.t.screen().text(24, 2, 22), "RETURN-Select category"); });
  u.run();
  EXPECT_EQ(pauses, std::vector<std::string>{"500 ** STORAGE PROCESS COMPLETE **"});
  std::vector<CategoryFood> foods = numberedFoods(25);
  // The twelfth character of the cut serving size is a blank. It is kept in the file although the
  // row checks above do not show it.
  foods.insert(foods.begin() + 20, {"CHEESE, SWISS, PROCESSED, REDUCED", "1 slice (21 ", 13});
  EXPECT_EQ(u.foods("DAIRY"), foods);
}

TEST(ListEditor, ChangeKeepsWhatIsLeftEmptyAndMarksTheListChanged) {
  UpdateTest u;
  u.category("BREADS", numberedFoods(3));
  std::string before = u.t.fileBytes("DISK1", "BREADS");
  // Three RETURNs and Y: the entry stays as it was, but Q asks to store.
  u.chooseCategory(2).key(key::kDown).key("C").then([&] {
    EXPECT_EQ(u.t.row(3), "This is the food you have selected to change:");
    EXPECT_EQ(u.t.row(5), "Food name:         FOOD 2");
    EXPECT_EQ(u.t.row(7), "Food code number:  2");
    EXPECT_EQ(u.t.row(10), "Enter the modified name of the food (RETURN to keep this name):");
  });
  // An empty line keeps the old value at each of the three prompts. The change still sets the
  // changed flag on Y, because old and new entry are not compared.
  u.line("").line("").line("").then([&] {
    EXPECT_EQ(u.t.row(10),
              "Do you wish to replace the original information with the edited "
              "information?");
    EXPECT_EQ(u.t.row(11), "");
  });
  std::vector<std::string> pauses;
  u.t.clock.onPause = [&](int steps) {
    pauses.push_back(std::to_string(steps) + " " + u.t.row(20));
  };
  u.key("y").key("q").then([&] { EXPECT_EQ(u.t.row(5), kStoreQuestion); });
  // N drops the edits.
  u.key("n").then([&] { EXPECT_EQ(u.t.screen().text(24, 2, 22), "RETURN-Select category"); });
  u.key(key::kDown)
      .key(key::kEnter)
      .key("c")
      .line("rye toast")
      .line("2 slices")
      .line("0")
      .then([&] {
        EXPECT_EQ(u.t.row(10),
                  "Enter the modified code number of the food (RETURN "
                  "to keep this code number):");
      });
  u.line("4100").then([&] {
    EXPECT_EQ(u.t.row(5), "Food name:         RYE TOAST");
    EXPECT_EQ(u.t.row(6), "Serving size:      2 slices");
    EXPECT_EQ(u.t.row(7), "Food code number:  4100");
  });
  u.key("Y").key("q").key("y");
  u.run();
  // The first visit ends with N and adds no storage message; only the second one writes the file.
  EXPECT_EQ(pauses, (std::vector<std::string>{"500 ** REPLACEMENT COMPLETE **",
                                              "500 ** REPLACEMENT COMPLETE **",
                                              "500 ** STORAGE PROCESS COMPLETE **"}));
  EXPECT_NE(u.t.fileBytes("DISK1", "BREADS"), before);
  EXPECT_EQ(u.foods("BREADS"),
            (std::vector<CategoryFood>{
                {"RYE TOAST", "2 slices", 4100}, {"FOOD 2", "1 CUP", 2}, {"FOOD 3", "1 CUP", 3}}));
}

// A category holds food codes: a number no food can have (70000 does not even
// fit the file) is refused with the reason, at the add and the change
// prompts; 0 or a text that is no number is asked again as before.
TEST(ListEditor, ACodeNoFoodCanHaveIsRefusedWithTheReason) {
  const std::string because = "** A FOOD CODE NUMBER IS 1 TO 8000 **";
  UpdateTest u;
  u.category("BREADS", numberedFoods(2));
  u.chooseCategory(2).key("a").line("RYE").line("1 SLICE");
  // 0.4 rounds to 0 but is not 0 itself, so it gets the refusal and not the silent repeat. 8001 is
  // one past the highest code.
  for (const char* code : {"70000", "-5", "8001", "0.4"}) {
    u.line(code).then([&, code] {
      EXPECT_EQ(u.t.row(20), because) << code;
      EXPECT_EQ(u.t.row(9), "Enter the food code number of the food to add:") << code;
    });
  }
  // Text that is no number counts as 0: row 20 is cleared of the last refusal and the question is
  // repeated.
  u.line("abc").then([&] { EXPECT_EQ(u.t.row(20), ""); });
  u.line("8000").then([&] {
    EXPECT_EQ(u.t.row(9), "Food code number:   8000");
    EXPECT_EQ(u.t.row(20), "");
  });
  u.key("y").key("c").line("").line("").line("70000").then([&] {
    EXPECT_EQ(u.t.row(20), because);
    EXPECT_EQ(u.t.row(10),
              "Enter the modified code number of the food (RETURN to keep this code number):");
  });
  u.line("7999").then([&] { EXPECT_EQ(u.t.row(20), ""); });
  u.key("y").key("q").key("y");
  u.run();
  EXPECT_EQ(u.foods("BREADS"),
            (std::vector<CategoryFood>{
                {"RYE", "1 SLICE", 7999}, {"FOOD 1", "1 CUP", 1}, {"FOOD 2", "1 CUP", 2}}));
}

TEST(ListEditor, DeleteTheLastOfFiveLeavesFour) {
  UpdateTest u;
  u.category("CAKES", numberedFoods(5));
  u.chooseCategory(3);
  // Six DOWN keys on five foods: the cursor must stop on the last one, not run past it.
  for (int i = 0; i < 6; ++i) u.key(key::kDown);
  u.key("d").then([&] {
    EXPECT_EQ(u.t.row(3), "You are about to delete the following food item from this category:");
    EXPECT_EQ(u.t.row(5), "Food name:         FOOD 5");
    EXPECT_EQ(u.t.row(6), "Serving size:      1 CUP");
    EXPECT_EQ(u.t.row(7), "Food code number:  5");
    EXPECT_EQ(u.t.row(12), "Do you really wish to delete this food?");
  });
  std::vector<std::string> pauses;
  u.t.clock.onPause = [&](int steps) {
    pauses.push_back(std::to_string(steps) + " " + u.t.row(20));
  };
  // The confirmation ignores x and waits for a letter it knows. After Y the fourth food stands on
  // row 6 and row 7 is blank.
  u.key("x").key("Y").then([&] {
    EXPECT_EQ(u.t.screen().text(1, 50, 24), "Total foods in file - 4 ");
    EXPECT_EQ(u.t.screen().text(6, 5, 6), "FOOD 4");
    EXPECT_EQ(u.t.row(7), "");
  });
  u.key("q").key("y");
  u.run();
  EXPECT_EQ(pauses, (std::vector<std::string>{"250 ** PLEASE WAIT **",
                                              "500 ** STORAGE PROCESS COMPLETE **"}));
  EXPECT_EQ(u.foods("CAKES"), numberedFoods(4));
}

// Every prompt of add, delete and change can be left without a change; the
// list then needs no storing.
TEST(ListEditor, QuitAtAnyPromptChangesNothing) {
  // The first letter of the name is also the key that opens the screen: a, d or c. An empty
  // lastKey means that a typed Q has already left the entry.
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::string lastKey;
  } cases[] = {
      {"add, name", {"q"}, ""},
      {"add, serving", {"RYE", "Q"}, ""},
      {"add, code", {"RYE", "1 SLICE", "abc", "q"}, ""},
      {"add, confirm", {"RYE", "1 SLICE", "9"}, "Q"},
      {"delete", {}, "N"},
      {"delete by Q", {}, "q"},
      {"change, name", {"q"}, ""},
      {"change, serving", {"RYE", "q"}, ""},
      {"change, code", {"RYE", "", "Q"}, ""},
      {"change, replace", {"RYE", "", ""}, "n"},
      {"change, replace by Q", {"RYE", "", ""}, "Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateTest u;
    u.category("BREADS", numberedFoods(2));
    u.chooseCategory(2).key(std::string(1, c.name[0]));
    for (const std::string& l : c.lines) u.line(l);
    if (!c.lastKey.empty()) u.key(c.lastKey);
    u.then([&] {
      EXPECT_EQ(u.t.screen().text(1, 50, 24), "Total foods in file - 2 ");
      EXPECT_EQ(u.t.row(3), placed({{1, "\xB0"}, {5, "FOOD 1"}, {42, "1 CUP"}, {56, " 1"}}));
    });
    // The changed flag is still false, so Q goes straight to the menu without the store question.
    u.key("q").then([&] { EXPECT_EQ(u.t.screen().text(24, 2, 22), "RETURN-Select category"); });
    u.run();
  }
}

// A missing file is an empty list: delete and change are ignored, a food can
// be added and the file is made on storing.
TEST(ListEditor, AnEmptyListTakesItsFirstFood) {
  UpdateTest u;
  u.t.drives.remove("SPICE");
  // With no foods the cursor's entry 1 lies beyond the total of 0, so both keys are skipped and
  // the list stays on display.
  u.chooseCategory(25).key("d").key("C").then([&] {
    EXPECT_EQ(u.t.row(1),
              placed({{1, " Category name:  SPICES"}, {50, "Total foods in file - 0"}}));
    EXPECT_EQ(u.t.row(3), "\xB0");
  });
  u.key("A").line("nutmeg").line("1 TSP").line("2500").key("y").key("Q").key("y");
  u.run();
  EXPECT_EQ(u.foods("SPICE"), (std::vector<CategoryFood>{{"NUTMEG", "1 TSP", 2500}}));
}

TEST(ListEditor, AListBeyond600FoodsIsNeitherLoadedNorShortened) {
  UpdateTest u;
  // One food over the limit, so loading fails; a list of exactly 600 is still accepted.
  u.category("MEAT", numberedFoods(601));
  std::string before = u.t.fileBytes("DISK1", "MEAT");
  u.chooseCategory(20).then([&] {
    EXPECT_EQ(u.t.row(7), "** MEAT HOLDS MORE THAN 600 FOODS - IT CANNOT BE EDITED HERE **");
    EXPECT_EQ(u.t.row(24), "< Press RETURN to continue >");
  });
  // RETURN dismisses the notice, and the editor ends at once because nothing was loaded.
  u.key(key::kEnter).then([&] {
    EXPECT_EQ(u.t.screen().text(24, 2, 22), "RETURN-Select category");
  });
  u.run();
  EXPECT_EQ(u.t.fileBytes("DISK1", "MEAT"), before);
}

TEST(ListEditor, AFullListRefusesAnAdd) {
  UpdateTest u;
  u.category("MEAT", numberedFoods(600));
  // The message is checked inside the hook because the list is redrawn as soon as the pause ends.
  u.t.clock.onPause = [&](int steps) {
    EXPECT_EQ(steps, 500);
    EXPECT_EQ(u.t.screen().text(23, 20, 56),
              "* MAXIMUM OF 600 FOODS IN A CATEGORY - NO ADD POSSIBLE *");
  };
  u.chooseCategory(20).key("a").key("q").then(
      [&] { EXPECT_EQ(u.t.screen().text(24, 2, 22), "RETURN-Select category"); });
  u.run();
  // The total proves that the hook ran exactly once; without it the test would also pass if the
  // refusal never appeared.
  EXPECT_EQ(u.t.clock.steps(), 500);
}

TEST(ListEditor, TwoHelpPagesThenTheSamePage) {
  UpdateTest u;
  u.category("FISH", numberedFoods(30));
  // N shows entries 21 to 30. Help leaves the page offset alone, so FOOD 21 heads the list again
  // after the second help page.
  u.chooseCategory(14).key("N").key("h").then([&] {
    EXPECT_EQ(u.t.row(1),
              placed({{1, " Category name:  FISH/SHELLFISH"}, {50, "Total foods in file - 30"}}));
    EXPECT_EQ(u.t.row(5),
              "This is a list of all of the foods in the category you have selected.  "
              "The name");
    EXPECT_EQ(u.t.row(19), "Press Q to return to  the food category menu.");
    EXPECT_EQ(u.t.row(24), "< Press RETURN to continue >");
  });
  u.key(key::kEnter).then([&] {
    EXPECT_EQ(u.t.screen().text(5, 1, 10), "To ADD a f");
    EXPECT_EQ(u.t.row(20), "Press Q to return to the food categories menu.");
  });
  u.key(key::kEnter).then([&] { EXPECT_EQ(u.t.screen().text(3, 5, 7), "FOOD 21"); });
  u.run();
}

}  // namespace
}  // namespace tov2::foodcat
