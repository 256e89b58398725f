/*
 * Runs the client printout from the choice screen to the hand-over and compares what reached the
 * screen, the printer port and the shared mode code. A test first fills the shared analysis block
 * and writes CPFILE and MSGFIL to the test drives, then queues the keys and checks, and only then
 * runs the program, which reads the files before it draws anything. The cases cover the whole text
 * of a one-sheet printout, the breaks between sheets, files that cannot be read and a printer
 * given up on. In each of them the program must still return REPORTS.
 */
#include "advice/client_printout.h"

#include <gtest/gtest.h>

#include "printing/printed_pages.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2::advice {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// Messages of our own in MSGFIL, so the printout shows which were chosen:
// message n reads "MESSAGE n"; 26 has two lines; 30 holds nothing.
void writeMessages(TestMachine& t) {
  for (int n = 1; n <= kMessageCount; ++n) {
    MessageLines lines = emptyMessage();
    if (n != 30) lines[0] = "MESSAGE " + std::to_string(n);
    // The leading blanks and the comma must come back from MSGFIL unchanged, since the expected
    // printout holds them as written here.
    if (n == 26) lines[1] = "  SECOND LINE, WITH A COMMA";
    writeMessage(t.drives, n, lines);
  }
}

// An analysis of calories, protein and fat; fat has no standard value.
void prepare(TestMachine& t) {
  t.shared.colourSet = 7;
  t.shared.modeCode = -79;
  // Totals first, then standards, with -1 for no standard value. Only protein gets a bar, and 23
  // of 46 is a share of 0.5, below 2/3, which calls for message 1. The fat rule cannot apply,
  // because it also needs carbohydrate, nutrient 8.
  t.shared.analysis = testing::sampleAnalysis({1850.0f, 23.0f, 80.0f}, {-1.0f, 46.0f, -1.0f});
  t.shared.analysis.programDrivePrefix = "A:";
  const char* names[] = {"CALORIES", "PROTEIN", "FAT"};
  for (int n = 1; n <= 3; ++n) t.shared.analysis.nutrientNames(n, 1) = names[n - 1];
  // CPFILE is a copy of the block at this moment. A later change to the block alone leaves the two
  // out of step, which one of the unreadable-file cases relies on.
  writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(t.shared.analysis));
  writeMessages(t);
}

TEST(ClientPrintout, PrintsTheFindingsAndTheChosenMessages) {
  TestMachine t;
  prepare(t);
  t.keys.then([&] {
    EXPECT_EQ(t.row(3), std::string(25, ' ') + "<< CLIENT PRINTOUT MESSAGES >>");
    EXPECT_EQ(t.row(7), "   1 - [ ] (no message stored)");
    EXPECT_EQ(t.row(8), "   2 - [ ] MESSAGE 31");
  });
  // Key 1 stands for message 30, which is empty, so it stays unmarked. Key 4 pressed twice marks
  // message 33 and clears it again, which leaves 31 and 34 chosen.
  t.keys.key("1").key("2").key("4").key("4").key("5");
  t.keys.then([&] {
    EXPECT_EQ(t.row(7), "   1 - [ ] (no message stored)");  // nothing to add
    EXPECT_EQ(t.row(8), "   2 - [X] MESSAGE 31");
    EXPECT_EQ(t.row(10), "   4 - [ ] MESSAGE 33");
  });
  t.keys.key(key::kEnter);
  ClientPrintout advice(t.machine);
  EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
  EXPECT_EQ(t.shared.modeCode, -69.0f);

  // 1850 of 2200 calories is 84.09 %, printed as 84%. Protein at 50% gets 50 / 5 = 10 stars.
  // Messages 26 to 29 come with every analysis, and 24 stays out because message 1 was found. It
  // all fits on one sheet, so the only form feed is the last one.
  const std::string expected =
      "CLIENT: JANE DOE                                 DATE: 12/24/2026\r\n"
      "\r\n"
      "CALORIES EATEN        1850\r\n"
      "CALORIES RECOMMENDED  2200      YOU ATE  84% OF THE CALORIES YOU NEED.\r\n"
      "\r\n"
      "HOW MUCH OF THE RDA STANDARD YOUR DIET GAVE YOU:\r\n"
      "\r\n"
      "                  0%       50%       100%      150%\r\n"
      "                   +---------+---------+---------+\r\n"
      "PROTEIN            **********                         50%\r\n"
      "\r\n"
      "MESSAGE 1\r\n\r\n"
      "MESSAGE 26\r\n  SECOND LINE, WITH A COMMA\r\n\r\n"
      "MESSAGE 27\r\n\r\n"
      "MESSAGE 28\r\n\r\n"
      "MESSAGE 29\r\n\r\n"
      "MESSAGE 31\r\n\r\n"
      "MESSAGE 34\r\n\r\n"
      "\f";
  EXPECT_EQ(t.port->output(), expected);
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

// Each page as the paper holds it: the title REPORTS printed before the
// client printout, then what it printed.
std::vector<PrintedPage> clientPages(const std::string& printed) {
  // The title takes three line ends, the number the printout starts its line count with. If one
  // changes, the other must too, or the sheet breaks move.
  return pagesOfJob("\f\r\n==< CLIENT PRINTOUT >" + std::string(58, '=') + "\r\n\r\n" + printed);
}

TEST(ClientPrintout, ALongFindingsListBreaksBeforeAParagraphUnderTheHeadingAgain) {
  // Messages of 4 to 7 lines: the paragraphs meet the end of a sheet at
  // every line of it.
  for (int length = 4; length <= 7; ++length) {
    // A message takes its own lines and an empty one. With all 24 nutrients used, 39 lines of the
    // first sheet are gone before the first message, so five messages of 4 lines fit (39 + 25 =
    // 64) and the sixth would end at 69, past 66.
    SCOPED_TRACE(length);
    TestMachine t;
    t.shared.colourSet = 7;
    t.shared.modeCode = -79;
    // Nearly every nutrient low: each of its findings a message of `length` lines.
    std::vector<float> totals(24, 1.0f), standards(24, 100.0f);
    // 400 of 2200 recommended calories is below 2/3, so message 21 joins those of the low
    // nutrients.
    totals[0] = 400.0f;
    standards[0] = -1.0f;
    totals[1] = 60.0f;
    standards[2] = 60.0f;  // fat: a limit
    totals[2] = 70.0f;
    standards[13] = 2400.0f;  // sodium: a limit
    totals[13] = 1200.0f;
    AnalysisBlock& a = t.shared.analysis = testing::sampleAnalysis(totals, standards);
    a.programDrivePrefix = "A:";
    // Two heading lines bring an empty one after them, which puts the client's line at the fourth
    // line of the page heading.
    a.headingCount = 2;
    a.headingLines(1) = "NUTRITION CLINIC";
    a.headingLines(2) = "1 MAIN STREET";
    for (int n = 1; n <= 24; ++n) a.nutrientNames(n, 1) = "NUTRIENT " + std::to_string(n);
    writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(a));
    for (int n = 1; n <= kMessageCount; ++n) {
      MessageLines lines = emptyMessage();
      for (int i = 0; i < length; ++i)
        lines[static_cast<size_t>(i)] =
            "MESSAGE " + std::to_string(n) + " LINE " + std::to_string(i + 1);
      writeMessage(t.drives, n, lines);
    }
    t.keys.key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");

    const std::vector<PrintedPage> pages = clientPages(t.port->output());
    ASSERT_GE(pages.size(), 2u);
    // No line feed of a sheet runs onto the next one.
    const std::string paper =
        "\f\r\n==< CLIENT PRINTOUT >" + std::string(58, '=') + "\r\n\r\n" + t.port->output();
    // Cuts the paper at its form feeds. The first slice is empty, as the text begins with one, and
    // a search that finds nothing gives a huge position, which the minimum here and the comparison
    // below turn into the end of the slice.
    for (size_t from = 0, end; from < paper.size(); from = end + 1) {
      end = std::min(paper.find('\f', from), paper.size());
      int feeds = 0;
      for (size_t at = from; (at = paper.find("\r\n", at)) < end; at += 2) ++feeds;
      EXPECT_LE(feeds, 66) << "the sheet from byte " << from;
    }
    for (size_t p = 0; p < pages.size(); ++p) {
      const PrintedPage& page = pages[p];
      ASSERT_LE(page.size(), 66u) << "page " << p + 1;
      // Every page under the practice's heading and the client's line.
      const size_t top = p == 0 ? 3 : 0;
      EXPECT_EQ(page[top], std::string(19, ' ') + "NUTRITION CLINIC") << "page " << p + 1;
      EXPECT_EQ(page[top + 1], std::string(19, ' ') + "1 MAIN STREET");
      EXPECT_EQ(page[top + 3].substr(0, 16), "CLIENT: JANE DOE");
      EXPECT_EQ(page[top + 3].find("(CONTINUED)") != std::string::npos, p > 0) << page[top + 3];
      // No message begins on one page and ends on the next.
      for (size_t i = 0; i < page.size(); ++i) {
        if (page[i].find(" LINE 1") == std::string::npos) continue;
        const size_t last = i + static_cast<size_t>(length) - 1;
        ASSERT_LT(last, page.size()) << "page " << p + 1 << ": " << page[i];
        EXPECT_NE(page[last].find(" LINE " + std::to_string(length)), std::string::npos) << page[i];
      }
    }
    // Limits say so, with no bar.
    const std::string& printed = t.port->output();
    // 70 of 60 is 116.7 %, rounded to 117; sodium at 1200 of 2400 is 50 %; protein at 60 % gets 60
    // / 5 = 12 stars.
    EXPECT_NE(printed.find("\r\nNUTRIENT 3         OVER THE LIMIT                    117%\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("\r\nNUTRIENT 14        UNDER THE LIMIT                    50%\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("\r\nNUTRIENT 2         ************                       60%\r\n"),
              std::string::npos);
  }
}

TEST(ClientPrintout, AFileThatCannotBeReadIsReportedAndNothingPrinted) {
  struct Case {
    const char* what;
    std::function<void(TestMachine&)> damage;
    const char* message;
  } cases[] = {
      {"CPFILE cut short",
       [](TestMachine& t) {
         std::string bytes = t.drives.read("A:CPFILE");
         t.drives.rewrite("A:CPFILE", bytes.substr(0, bytes.size() / 2));
       },
       "** BAD DATA IN A:CPFILE - MISSING ITEM **"},
      {"CPFILE of another nutrient count",
       [](TestMachine& t) { t.shared.analysis.nutrientCount = 2; },
       "** BAD DATA IN A:CPFILE - NOT A NUMBER **"},
      {"no CPFILE", [](TestMachine& t) { t.drives.remove("A:CPFILE"); },
       "** DISK ERROR - FILE NOT FOUND - CLIENT PRINTOUT NOT PRINTED **"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    prepare(t);
    // The damage comes after good files are written, so each case fails for its own reason. With
    // the count set to 2, the reader expects two nutrients where CPFILE holds three and meets text
    // where a number should be.
    c.damage(t);
    t.keys.then([&] { EXPECT_EQ(t.row(10), c.message); }).key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
    EXPECT_EQ(t.shared.modeCode, -69.0f);
    // Reading fails before a print job is started, so not even the page heading goes out.
    EXPECT_EQ(t.port->output(), "");
  }
}

TEST(ClientPrintout, GivingUpOnThePrinterGoesBackToTheProceedOptions) {
  TestMachine t;
  prepare(t);
  t.port->failAfter(1, PrinterErrorKind::kOutOfPaper);
  // RETURN leaves the choice screen and q answers the printer error. Giving up ends only the
  // printing: the exception is caught inside it, and the mode code is set afterwards as usual.
  t.keys.key(key::kEnter).key("q");
  ClientPrintout advice(t.machine);
  EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
  EXPECT_EQ(t.shared.modeCode, -69.0f);
  // With no key left over, the q was really asked for by the printer error.
  EXPECT_TRUE(t.keys.finished());
  EXPECT_EQ(t.port->output(), "CLIENT: JANE DOE");
}

}  // namespace
}  // namespace tov2::advice
