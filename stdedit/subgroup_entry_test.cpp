/*
 * Drives the whole editor with queued keys and checks the screen on the way and the stored file at
 * the end. Keys and then() checks are queued first; e.run() plays them in order, so a check sees
 * the screen as it stands once the keys before it are taken. Each script must therefore also queue
 * the way out to the utility menu. Record numbers follow from the counts: 1 for the header, plus
 * the counts of the earlier groups, plus the subgroup.
 */
#include <gtest/gtest.h>

#include "stdedit/editor_test_support.h"

namespace tov2::stdedit {
namespace {

// Row 1 of the group and subgroup screens: the right part stands at column 40.
std::string bar(const std::string& name, const std::string& right) {
  // The left part is filled up to 39 columns. " Editing " takes 9 of them, so a name may have at
  // most 30 characters before the unsigned subtraction wraps.
  std::string left = " Editing " + name;
  return left + std::string(39 - left.size(), ' ') + right;
}

// Fills the items up to one 200-byte record with spaces. Longer items would make the unsigned
// subtraction wrap.
std::string padded(const std::string& items) {
  return items + std::string(200 - items.size(), ' ');
}

// A negative number is stored without the leading space that a positive one has, so each item
// takes 5 bytes here.
std::string minusOnes(int count) {
  std::string items;
  for (int k = 0; k < count; ++k) items += "-1 \r\n";
  return items;
}

// Counts 2, 3, 3, 1, 2 put female subgroup 2 in record 1 + 2 + 3 + 2 = 8. The old header's five
// single subgroups would give other positions, so the result shows that the newly typed counts are
// used.
TEST(SubgroupEntry, StoresTheSecondFemaleSubgroupAsRecordEightAndRewritesTheHeader) {
  EditorTest e;
  // An older RDA2 with another count scheme: its header is replaced, the
  // records not stored again keep their bytes.
  StandardHeader old{2, "RDA", {1, 1, 1, 1, 1}};
  // The same marker values go into records 3 and 8: the first must survive the store, the second
  // must be replaced.
  SubgroupValues kept;
  kept.first = 7;
  kept.values.fill(5);
  writeStandardHeader(e.t.drives, old);
  writeSubgroup(e.t.drives, 2, 3, kept);
  writeSubgroup(e.t.drives, 2, 8, kept);
  const std::string before = e.t.fileBytes("DISK1", "RDA2");

  // The notice can be seen only during the pause, between two keys, so the clock hook notes it
  // here and a later check reads the flag.
  bool storeNoticeHeld = false;
  e.chooseStandard(2).counts({2, 3, 3, 1, 2});
  e.t.keys.line("3").then([&] {
    EXPECT_EQ(e.t.row(1), bar("RDA", "FEMALE ( 3  Subgroups)"));
    EXPECT_EQ(e.t.row(5), "Enter the number of the subgroup to edit.     < H >");
  });
  e.t.keys.line("2").then([&] {
    EXPECT_EQ(e.t.row(1), bar("RDA", "FEMALE (Subgroup  2 )"));
    EXPECT_EQ(e.t.row(5), "Enter the MAXIMUM age for this subgroup.      < H >");
    EXPECT_EQ(e.t.row(6), "(Q to quit) ->");
  });
  e.t.keys.line("50").then([&] {
    EXPECT_EQ(e.t.row(3), "MAXIMUM AGE - 50");
    EXPECT_EQ(e.t.row(5), "         N01...(G)   -1");
    EXPECT_EQ(e.t.row(7), "         N03...(G)   -1");
    EXPECT_EQ(e.t.row(22), "Type a value and press RETURN, or");
    // The number is printed from column 22, where the sign or a leading space stands, so the
    // cursor waits on the first digit in column 23.
    EXPECT_EQ(e.t.screen().row(), 5);
    EXPECT_EQ(e.t.screen().col(), 23);
  });
  // RETURN alone on the second value leaves it at -1, which the stored record shows again below.
  e.t.keys.line("60").line("").line("1.5").then([&] {
    EXPECT_EQ(e.t.row(5), "         N01...(G)    60");
    EXPECT_EQ(e.t.row(7), "         N03...(G)    1.5");
    EXPECT_EQ(e.t.row(22), "");
    EXPECT_EQ(e.t.row(23), "Re-enter subgroup data? (Y/N,Q to quit)   < H > ->");
  });
  e.t.keys.line("N").then([&] {
    EXPECT_EQ(e.t.row(23), "Store this data (Y/N,Q to quit)   < H > ->");
    // The store notice stays for the completion pause, once the record is written.
    e.t.clock.onPause = [&](int steps) {
      // Later pauses must not overwrite a match already found.
      if (storeNoticeHeld) return;
      storeNoticeHeld = steps == kCompletionPause && e.t.row(23) == "** STORING THIS DATA **" &&
                        e.t.fileBytes("DISK1", "RDA2").size() == 8u * 200u;
    };
  });
  e.t.keys.line("Y").then([&] {
    EXPECT_TRUE(storeNoticeHeld);
    // The hook is taken off once the flag is checked, so pauses on the way out no longer run it.
    e.t.clock.onPause = nullptr;
    EXPECT_EQ(e.t.row(3),
              "               Group          # of Subgroups");  // back in the group menu
  });
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");

  const std::string bytes = e.t.fileBytes("DISK1", "RDA2");
  ASSERT_EQ(bytes.size(), 8u * 200u);
  EXPECT_EQ(bytes.substr(0, 200), padded(" 2 \r\nRDA\r\n 2 \r\n 3 \r\n 3 \r\n 1 \r\n 2 \r\n"));
  // Records 2 to 7 must be byte for byte as before, although the header in front of them has
  // changed.
  EXPECT_EQ(bytes.substr(200, 6 * 200), before.substr(200, 6 * 200));
  // The record holds 33 items, the age and 32 values: four are written out here and 29 are -1.
  // Just three values were asked for, and the rest keep their -1.
  EXPECT_EQ(bytes.substr(7 * 200), padded(" 50 \r\n 60 \r\n-1 \r\n 1.5 \r\n" + minusOnes(29)));
}

// With 17 nutrients the list needs a second column: N01 to N16 fill the left one from row 5 down,
// and N17 stands beside N01.
TEST(SubgroupEntry, TypingOverAValueBlanksItsFieldFirst) {
  EditorTest e(17);
  e.chooseStandard(2).counts({1, 1, 1, 1, 1});
  e.t.keys.line("1").line("1").line("50");
  e.t.keys.type("2").then([&] {
    // No sign of the old -1 beside the typed digit; the right column stays.
    EXPECT_EQ(e.t.row(5), "         N01...(G)    2" + std::string(26, ' ') + "N17...(G)   -1");
  });
  // These digits follow the 2 already typed, so the first value becomes 2200.
  e.t.keys.type("200").key("\r");
  // Fifteen RETURNs pass over N02 to N16 and bring the cursor to N17.
  for (int k = 2; k <= 16; ++k) e.t.keys.key("\r");
  e.t.keys.type("7").then([&] {
    EXPECT_EQ(e.t.row(5), "         N01...(G)    2200" + std::string(23, ' ') + "N17...(G)    7");
  });
  e.t.keys.key("\r").then([&] {
    EXPECT_EQ(e.t.row(5), "         N01...(G)    2200" + std::string(23, ' ') + "N17...(G)    7");
  });
  // The first Q drops the entry at the re-enter prompt, the second leaves the choice of a
  // subgroup.
  e.t.keys.line("Q").line("q");
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
}

// Counts 2, 3, 3, 1, 2 put the pregnancy subgroup in record 1 + 8 + 1 = 10 and the second
// lactating one in 1 + 9 + 2 = 12.
TEST(SubgroupEntry, PregnancyAndLactatingSubgroupsStoreTheirValueKindWithoutAnAge) {
  EditorTest e;
  e.chooseStandard(3).counts({2, 3, 3, 1, 2}, "a", "D");
  // A group with one subgroup is not asked for a mother's age, so the values come up as soon as
  // the subgroup is chosen.
  e.t.keys.line("4").line("1").then([&] {
    EXPECT_EQ(e.t.row(1), bar("FAO/WHO", "PREGNANCY (Subgroup  1 )"));
    EXPECT_EQ(e.t.row(3), "");  // no maximum age line
    EXPECT_EQ(e.t.row(5), "         N01...(G)   -1");
  });
  e.t.keys.line("12").line("").line("");
  e.store();
  // There are two lactating subgroups, so the mother's age is asked for; the empty third argument
  // answers it with RETURN alone.
  e.subgroup(5, 2, "", {"", "", "400"}).store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");

  // Records 1 + 9 + 1 and 1 + 10 + 2.
  SubgroupValues pregnancy = readSubgroup(e.t.drives, 3, 10);
  EXPECT_EQ(pregnancy.first, kAdjustmentValues);
  EXPECT_EQ(pregnancy.values[0], 12.0f);
  SubgroupValues lactating = readSubgroup(e.t.drives, 3, 12);
  EXPECT_EQ(lactating.first, kDirectValues);
  EXPECT_EQ(lactating.values[2], 400.0f);
  // Offset 11 * 200 is the start of record 12: the value kind 1 comes first, then the minus sign
  // of the first value, which was left at -1.
  EXPECT_EQ(e.t.fileBytes("DISK1", "RDA3").substr(11 * 200, 6), " 1 \r\n-");
}

TEST(SubgroupEntry, ReturnOnEveryValueOfANewSubgroupStoresMinusOnes) {
  EditorTest e(20);
  // What the file held before does not come back into a subgroup chosen anew.
  SubgroupValues old;
  // The 9s would show up in the stored record if the editor read the old one back in.
  old.first = 3;
  old.values.fill(9);
  writeSubgroup(e.t.drives, 4, 2, old);

  e.chooseStandard(4).counts({1, 1, 1, 1, 1});
  e.subgroup(1, 1, ".5", std::vector<std::string>(20, "")).store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  // The age .5 is stored without a leading zero. All 32 values are -1, the 20 passed with RETURN
  // and the 12 that have no nutrient.
  EXPECT_EQ(e.t.fileBytes("DISK1", "RDA4").substr(200, 200), padded(" .5 \r\n" + minusOnes(32)));
}

TEST(SubgroupEntry, CountsAreAskedAgainUntilTheyAreTaken) {
  EditorTest e;
  e.chooseStandard(2);
  // 0, x and 100 are refused; 2.4 is rounded to 2 and taken, which brings up the question for
  // males.
  e.t.keys.line("0").line("x").line("100").line("2.4").then([&] {
    EXPECT_EQ(e.t.row(7), "Enter the number of MALE subgroups");
    EXPECT_EQ(e.t.row(20), "Enter the number of subgroups that apply to males ONLY.");
    EXPECT_EQ(e.t.row(21), "");
  });
  // -1 is refused, then males, females and pregnancy get 1 each. The key x is ignored where A or D
  // is expected.
  e.t.keys.line("-1").line("1").line("1").line("1").key("x").key("a");
  // 4 is above the limit of 3 for lactating subgroups, so the question stays and the value kind is
  // not asked yet.
  e.t.keys.line("4").then([&] {
    EXPECT_EQ(e.t.row(13), "Enter the number of LACTATING subgroups");
    EXPECT_EQ(e.t.row(14), "->");
    EXPECT_EQ(e.t.row(16), "");
    // The lactation explanation stands alone where the pregnancy one was.
    EXPECT_EQ(e.t.row(21),
              "dietary standards contain only one or two subgroups for lactation.  ADJUSTMENT");
    EXPECT_EQ(e.t.row(22),
              "values are added to age/sex group values.  DIRECT values replace age/sex group");
    EXPECT_EQ(e.t.row(23), "values.");
  });
  e.t.keys.line("3").then([&] {
    EXPECT_EQ(e.t.row(16), "Press A to specify ADJUSTMENT VALUES.");
    EXPECT_EQ(e.t.row(17), "Press D to specify DIRECT VALUES.");
  });
  e.t.keys.key("d").then([&] {
    EXPECT_EQ(e.t.row(16), "");
    EXPECT_EQ(e.t.row(20), "Re-enter the numbers of subgroups? (Y/N, Q to quit) ->");
  });
  // "quit" is no Q; "yes" starts the counts again from the infant/child count.
  e.t.keys.line("quit").line("yes").then([&] {
    EXPECT_EQ(e.t.row(5), "Enter the number of INFANT/CHILD subgroups.");
    EXPECT_EQ(e.t.row(7), "");
  });
  // The second round replaces all five counts and both value kinds; the header read at the end
  // must hold these and not the first ones.
  e.counts({2, 1, 1, 1, 3}, "A", "D");
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(4), "          1  - INFANT/CHILD        2");
    EXPECT_EQ(e.t.row(8), "          5  - LACTATING           3");
    EXPECT_EQ(e.t.row(10), "          Q  - Quit");
  });
  e.subgroup(5, 3, "", {"", "", ""}).store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  StandardHeader h = readStandardHeader(e.t.drives, 2);
  EXPECT_EQ(h.counts, (std::array<int16_t, 5>{2, 1, 1, 1, 3}));
  // Lactating subgroup 3 is record 1 + 5 + 3 = 9. Its first item is the D of the second round.
  EXPECT_EQ(readSubgroup(e.t.drives, 2, 9).first, kDirectValues);
}

TEST(SubgroupEntry, QAndHCountOnlyAsWholeAnswers) {
  EditorTest e;
  e.chooseStandard(2).counts({1, 1, 1, 1, 1});
  // The group menu: "hq" is no answer it takes; "h" shows its help.
  e.t.keys.line("hq").then([&] { EXPECT_EQ(e.t.row(13), "->"); });
  e.t.keys.line("h").then([&] {
    // The left part is 12 columns wide, and 47 spaces more put the quit hint in column 60.
    EXPECT_EQ(e.t.row(1), " Editing RDA" + std::string(47, ' ') + "< Q to quit >");
    EXPECT_EQ(e.t.row(5).substr(0, 24), "Enter the number (1 - 5)");
    EXPECT_EQ(e.t.row(7).substr(0, 24), "necessary to choose the ");
    EXPECT_EQ(e.t.row(10), "Entering Q will cause you to return to the Dietary Standards Menu.");
    EXPECT_EQ(e.t.row(23), "< Press RETURN to continue >");
  });
  e.t.keys.key("\r").then(
      [&] { EXPECT_EQ(e.t.row(12), "Enter the number of the group to edit.      < H >"); });
  e.subgroup(2, 1, "18", {"1", "2", "3"});
  // At the re-enter prompt: "quit" and "help" repeat it, "h" shows the help
  // and the values again, "Q" drops the entry.
  e.t.keys.line("quit").line("help").then(
      [&] { EXPECT_EQ(e.t.row(23), "Re-enter subgroup data? (Y/N,Q to quit)   < H > ->"); });
  e.t.keys.line("h").then(
      [&] { EXPECT_EQ(e.t.row(5).substr(0, 42), "If you have made a mistake entering a numb"); });
  e.t.keys.key("\r").then([&] {
    EXPECT_EQ(e.t.row(1), bar("RDA", "MALE (Subgroup  1 )"));
    EXPECT_EQ(e.t.row(3), "MAXIMUM AGE - 18");
    EXPECT_EQ(e.t.row(6), "         N02...(G)    2");
  });
  e.t.keys.line("Q").then(
      [&] { EXPECT_EQ(e.t.row(5), "Enter the number of the subgroup to edit.     < H >"); });
  e.t.keys.line("Q");
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  // The counts alone create no file: the header is written together with the first stored
  // subgroup, and this entry was dropped.
  EXPECT_FALSE(standardExists(e.t.drives, 2));
}

TEST(SubgroupEntry, HelpOfTheSubgroupChoiceTheMaximumAgeAndTheStorePrompt) {
  EditorTest e;
  e.chooseStandard(2).counts({1, 2, 1, 1, 1});
  e.t.keys.line("2").line("h").then([&] {
    EXPECT_EQ(e.t.row(1), bar("RDA", "MALE ( 2  Subgroups)"));
    EXPECT_EQ(e.t.row(5).substr(0, 30), "The bar at the top of the scre");
    EXPECT_EQ(e.t.row(8), "");
    EXPECT_EQ(e.t.row(9).substr(0, 30), "You will need to enter the MAX");
    EXPECT_EQ(e.t.row(13),
              "Entering Q will cause you to return to the selection of a group to edit.");
  });
  e.t.keys.key("\r").then(
      [&] { EXPECT_EQ(e.t.row(5), "Enter the number of the subgroup to edit.     < H >"); });
  // Males have two subgroups here, so 3 is asked again and 2 is taken; H then comes at the maximum
  // age.
  e.t.keys.line("3").line("2").line("H").then([&] {
    EXPECT_EQ(e.t.row(1), bar("RDA", "MALE (Subgroup  2 )"));
    EXPECT_EQ(e.t.row(5).substr(0, 30), "The maximum age is the oldest ");
  });
  e.t.keys.key("\r").then(
      [&] { EXPECT_EQ(e.t.row(5), "Enter the MAXIMUM age for this subgroup.      < H >"); });
  // After the age, three RETURNs pass the values, n declines re-entry, and h is typed at the store
  // prompt.
  e.t.keys.line("25").line("").line("").line("").line("n").line("h").then([&] {
    EXPECT_EQ(e.t.row(5).substr(0, 30), "If you press Y, the data you h");
    EXPECT_EQ(e.t.row(9).substr(0, 30), "If you press N or Q, the infor");
  });
  e.t.keys.key("\r").then([&] {
    EXPECT_EQ(e.t.row(3), "MAXIMUM AGE - 25");
    EXPECT_EQ(e.t.row(23), "Store this data (Y/N,Q to quit)   < H > ->");
  });
  e.t.keys.line("y");
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  // Male subgroup 2 comes after the header and one infant/child subgroup, hence record 1 + 1 + 2 =
  // 4.
  EXPECT_EQ(readSubgroup(e.t.drives, 2, 4).first, 25.0f);
}

TEST(SubgroupEntry, ReenteringKeepsTheValuesTypedSoFar) {
  EditorTest e;
  e.chooseStandard(2).counts({1, 1, 1, 1, 1});
  e.subgroup(1, 1, "3", {"1", "2", "3"});
  e.t.keys.line("y").then(
      [&] { EXPECT_EQ(e.t.row(5), "Enter the MAXIMUM age for this subgroup.      < H >"); });
  // An age of 0 is asked again before 4 is taken. The 2 typed in the first round is still on the
  // screen.
  e.t.keys.line("0").line("4").then([&] { EXPECT_EQ(e.t.row(6), "         N02...(G)    2"); });
  // RETURN alone keeps the 1 and the 2, and just the third value is typed over.
  e.t.keys.line("").line("").line("30");
  e.store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  SubgroupValues s = readSubgroup(e.t.drives, 2, 2);
  EXPECT_EQ(s.first, 4.0f);
  EXPECT_EQ(s.values[0], 1.0f);
  EXPECT_EQ(s.values[2], 30.0f);
}

TEST(SubgroupEntry, AnswersThatLoseTheEntryStoreNothing) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;  // after the group menu
  } cases[] = {
      {"Q at the maximum age", {"1", "1", "q"}},
      {"Q in the values", {"1", "1", "2", "5", "Q"}},
      {"N at the store prompt", {"1", "1", "2", "5", "", "", "N", "n"}},
      {"Q at the store prompt", {"1", "1", "2", "5", "", "", "N", "q"}},
  };
  // Each case has a machine of its own, so a file left by one could not affect the check of the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorTest e;
    e.chooseStandard(2).counts({1, 1, 1, 1, 1});
    for (const std::string& l : c.lines) e.t.keys.line(l);
    // All four answers lead back to the choice of a subgroup, not to the group menu, so one q is
    // needed before leaving that.
    e.t.keys.then(
        [&] { EXPECT_EQ(e.t.row(5), "Enter the number of the subgroup to edit.     < H >"); });
    e.t.keys.line("q");
    e.quitFromGroupMenu();
    EXPECT_EQ(e.run(), "UTILMENU");
    EXPECT_FALSE(standardExists(e.t.drives, 2));
  }
}

TEST(SubgroupEntry, ARecordTooLongForItsBytesAndItsExtrasIsRefusedAndNothingIsWritten) {
  EditorTest e(32);
  writeStandardHeader(e.t.drives, {3, "FAO/WHO", {1, 1, 1, 1, 1}});
  const std::string before = e.t.fileBytes("DISK1", "RDA3");
  e.chooseStandard(3).counts({2, 2, 2, 1, 1});
  // 33 items of up to 12 bytes each fit neither into the record nor with the
  // extras record beside it.
  e.subgroup(1, 1, "0.5", std::vector<std::string>(32, "-1.234567")).store();
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(21), "** TOO MANY DIGITS TO FIT THE RECORD -- DATA NOT STORED **");
    EXPECT_EQ(e.t.row(23), "< Press RETURN to continue >");
    // The comparison runs while the notice is still on the screen, before the second, shorter
    // entry is stored.
    EXPECT_EQ(e.t.fileBytes("DISK1", "RDA3"), before);  // not even the header
    EXPECT_FALSE(e.t.drives.exists("RDA3.XTR"));
  });
  e.t.keys.key("\r").then([&] {
    EXPECT_EQ(e.t.row(21), "");
    EXPECT_EQ(e.t.row(23), "Re-enter subgroup data? (Y/N,Q to quit)   < H > ->");
  });
  // With fewer digits the values fit.
  e.t.keys.line("y").line(".5");
  // Ten values of 7 bytes, 22 of 5 and the age of 6 make 70 + 110 + 6 = 186 bytes, which fits into
  // the 200 of a record.
  for (int k = 0; k < 32; ++k) e.t.keys.line(k < 10 ? "-1.2" : "-1");
  e.store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_EQ(readStandardHeader(e.t.drives, 3).counts, (std::array<int16_t, 5>{2, 2, 2, 1, 1}));
  // Index 9 is the last value typed as -1.2. The comparison allows for rounding, since -1.2 has no
  // exact binary form.
  EXPECT_FLOAT_EQ(readSubgroup(e.t.drives, 3, 2).values[9], -1.2f);
}

TEST(SubgroupEntry, ADiskFailureWhileStoringKeepsTheEntryForAnotherTry) {
  EditorTest e;
  e.t.drives.setWriteProtected("DISK1", true);
  e.chooseStandard(2).counts({1, 1, 1, 1, 1});
  e.subgroup(2, 1, "18", {"56", "", ""}).store();
  e.t.keys.then([&] {
    EXPECT_EQ(e.t.row(21), "** DISK ERROR - DISK WRITE PROTECTED - DATA NOT STORED **");
    // The disk is made writable while the message still waits for RETURN, so the next try can
    // succeed.
    e.t.drives.setWriteProtected("DISK1", false);
  });
  e.t.keys.key("\r");
  // Nothing is typed again between the two tries; the 56 read back below comes from the entry kept
  // in memory.
  e.store();
  e.quitFromGroupMenu();
  EXPECT_EQ(e.run(), "UTILMENU");
  EXPECT_EQ(readSubgroup(e.t.drives, 2, 3).values[0], 56.0f);
}

}  // namespace
}  // namespace tov2::stdedit
