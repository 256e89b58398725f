/*
 * Runs the whole editor from scripted keys and checks the menu screen, the shared hand-over state
 * and the program it starts next. A callback queued with then() runs between the keys around it,
 * so it sees the screen as it stands at that point and can change disks while the editor waits. A
 * run ends when the editor names the next program or when the script has no keys left.
 */
#include <filesystem>

#include "dbedit/editor_test_support.h"

namespace tov2::dbedit {
namespace {

const int kItemRows[] = {8, 10, 12, 14, 16, 18};

class EditingOptions : public EditorTest {
 protected:
  EditingOptions() { t.shared.colourSet = 7; }
  // The item drawn in the highlight colours (0 when none or several).
  int highlighted() {
    int found = 0;
    for (int k = 0; k < 6; ++k) {
      // Column 27 holds the item's digit, the second cell of a text drawn from column 26.
      if (t.screen().cell(kItemRows[k], 27).bg == 7) {
        if (found) return 0;
        found = k + 1;
      }
    }
    return found;
  }
};

TEST_F(EditingOptions, MenuScreen) {
  t.keys.then([&] {
    EXPECT_EQ(t.screen().text(1, 2, 26), "TOV2 Data Base File Editor");
    EXPECT_EQ(t.screen().cell(1, 79).bg, 7);
    EXPECT_EQ(t.screen().cell(1, 80).bg, 0);
    EXPECT_EQ(t.row(5), std::string(26, ' ') + "< Select Editing Option >");
    EXPECT_EQ(t.row(8), std::string(25, ' ') + " 1 - Add food data");
    EXPECT_EQ(t.row(18), std::string(25, ' ') + " 6 - Exit to Master Options");
    EXPECT_EQ(t.row(20), std::string(17, ' ') + "Press SPACE BAR to highlight your selection, or");
    EXPECT_EQ(t.row(21), std::string(22, ' ') + "press the NUMBER of your selection.");
    EXPECT_EQ(t.row(22), std::string(20, ' ') + "Press RETURN to confirm your selection.");
    EXPECT_EQ(t.row(23), std::string(37, ' ') + "< H >");
    EXPECT_EQ(highlighted(), 1);
  });
  run();
}

TEST_F(EditingOptions, KeysMoveTheHighlightAndOnlyReturnCarriesOut) {
  // SPACE moves from item n to n % 6 + 1, so six of them lead from 1 back to 1, and "5 " ends on
  // 6. In "37", "30" and "3x" the second key names no item, so 3 stays.
  struct Case {
    const char* keys;
    int highlight;
  } cases[] = {
      {" ", 2}, {"      ", 1}, {"q", 6}, {"3", 3}, {"37", 3}, {"30", 3}, {"3x", 3}, {"5 ", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::TestMachine fresh;
    fresh.shared.colourSet = 7;
    fresh.keys.type(c.keys).key(key::kUp);  // an extended key changes nothing either
    DataBaseEditor editor(fresh.machine);
    // Without a RETURN no option is carried out, so the menu is still on the screen when the keys
    // run out.
    EXPECT_EQ(testing::runUntilHandOver(editor), "<script ran out>");
    int found = 0;
    for (int k = 0; k < 6; ++k) {
      // A second highlighted row gives -1, which matches no expected item.
      if (fresh.screen().cell(kItemRows[k], 27).bg == 7) found = found ? -1 : k + 1;
    }
    EXPECT_EQ(found, c.highlight);
  }
}

// Help redraws the menu inside the key loop; only the outer loop sets the selection back to 1, so
// item 3 stays highlighted.
TEST_F(EditingOptions, HelpScreenReturnsWithTheSelectionKept) {
  t.keys.key("3").key("h").then([&] {
    EXPECT_EQ(t.row(2), "The following Editing Options are available:");
    EXPECT_EQ(t.row(3), "");
    EXPECT_EQ(t.row(4).substr(0, 17), "1 - ADD FOOD DATA");
    // Option 1's help is one long string that wraps over rows 4 to 6.
    EXPECT_EQ(t.row(6), "    data disk will be requested.");
    EXPECT_EQ(t.row(10), "    by their food code number in this option.");
    EXPECT_EQ(t.row(21), "    return you to the Master Options Menu.");
    EXPECT_EQ(t.row(24), std::string(24, ' ') + "< Press RETURN to continue >");
  });
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), std::string(26, ' ') + "< Select Editing Option >");
    EXPECT_EQ(highlighted(), 3);
  });
  run();
}

TEST_F(EditingOptions, StartedFreshThePendingListIsEmpty) {
  // With a mode code other than -59, startUp() dimensions the list anew and zeroes the count.
  t.shared.modeCode = 2;
  t.shared.names.dimension();
  t.shared.names.pendingCount = 5;
  t.keys.key("5").key(key::kEnter);
  EXPECT_EQ(run(), "FOODCAT");
  EXPECT_EQ(t.shared.names.pendingCount, 0);
  EXPECT_EQ(t.shared.names.pendingCodes.maxIndex(), 100);
  EXPECT_EQ(t.shared.modeCode, 0.0f);  // from the RETURN key
}

TEST_F(EditingOptions, BackFromTheFoodNameUpdateThePendingListStays) {
  t.shared.modeCode = -59;
  // The mode code alone is not enough: startUp() also clears a list that was never dimensioned.
  t.shared.names.dimension();
  t.shared.names.pendingCount = 2;
  t.shared.names.pendingNames(2, 1) = "PEAR";
  t.shared.names.pendingCodes(2) = 1158;
  t.keys.key("5").key(key::kEnter);
  EXPECT_EQ(run(), "FOODCAT");
  EXPECT_EQ(t.shared.names.pendingCount, 2);
  EXPECT_EQ(t.shared.names.pendingNames(2, 1), "PEAR");
  EXPECT_EQ(t.shared.names.pendingCodes(2), 1158);
}

TEST_F(EditingOptions, TheFoodNameUpdateStartsOnlyWithTheProgramDiskIn) {
  t.keys.then([&] { t.drives.eject('A'); });  // after the start-up read SANDD
  t.keys.key("5").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    // Disk 2 can be read but its current file is above 0, so the prompt comes again.
    t.drives.insert('A', "DISK2");
  });
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    t.drives.insert('A', "DISK1");
  });
  t.keys.key(key::kEnter);
  EXPECT_EQ(run(), "FOODCAT");
  // Keys left over would mean that fewer prompts came up than the script answers.
  EXPECT_TRUE(t.keys.finished());
}

TEST_F(EditingOptions, ExitAsksForTheProgramDiskUntilItIsBack) {
  // A data disk in the program drive once the start-up has read its files.
  t.keys.then([&] { t.drives.insert('A', "DISK2"); });
  t.keys.key("q").key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    EXPECT_EQ(t.screen().bells(), 1u);
  });
  t.keys.key(key::kEnter).then([&] {
    EXPECT_EQ(t.row(5), "** INSERT TOV2 DISK 1 IN PROGRAM DRIVE **");
    t.drives.insert('A', "DISK1");
  });
  t.keys.key(key::kEnter);
  EXPECT_EQ(run(), "START");
  EXPECT_EQ(t.row(1), "< EXITING >");
}

TEST_F(EditingOptions, MissingStartUpFilesAreReportedAndLeadBackToTheMasterMenu) {
  for (const char* file : {"SANDD", "NUTRIENT"}) {
    SCOPED_TRACE(file);
    testing::TestMachine fresh;
    std::filesystem::remove(fresh.diskFile("DISK1", file));
    fresh.keys.then([&] {
      EXPECT_EQ(fresh.row(5), std::string("** ") + file + " FILE NOT FOUND ON THE PROGRAM DISK **");
    });
    // reportFailure() waits for this RETURN before the editor leaves for START.
    fresh.keys.key(key::kEnter);
    DataBaseEditor editor(fresh.machine);
    EXPECT_EQ(testing::runUntilHandOver(editor), "START");
  }
}

}  // namespace
}  // namespace tov2::dbedit
