/*
 * Runs the whole printout on a test machine with scripted keys and checks the screen, the
 * printer's output, the mode code and the program that follows. prepare() sets up one small day
 * with its files; a test that then changes the analysis must write CPFILE again, because the
 * printout reads both. Pages for a typesetting port are also drawn by the real PDF port and read
 * back with pdftotext and pdfinfo.
 */
#include "advice/client_printout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "advice/client_page.h"
#include "handover/client_findings.h"
#include "handover/codes.h"
#include "printing/pdf_printer.h"
#include "printing/printed_pages.h"
#include "terminal/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/client_day.h"
#include "tests/support/command_output.h"
#include "tests/support/test_machine.h"

namespace tov2::advice {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// Messages of our own in MSGFIL, so the printout shows which were chosen:
// message n reads "MESSAGE n"; 30 holds nothing.
void writeMessages(TestMachine& t) {
  // Leaving 30 empty gives the tests a choice that must be refused: key 1 on the choice screen.
  for (int n = 1; n <= kMessageCount; ++n) {
    MessageLines lines = emptyMessage();
    if (n != 30) lines[0] = "MESSAGE " + std::to_string(n);
    writeMessage(t.drives, n, lines);
  }
}

// The small day of tests/support/client_day.h, its CPFILE and suggestions.
void prepare(TestMachine& t) {
  t.shared.colourSet = 7;
  t.shared.modeCode = -79;
  t.shared.analysis = testing::clientDay();
  // CPFILE is made from the same analysis that stays in shared memory, so the totals in the file
  // and the findings worked out from memory agree.
  writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(t.shared.analysis));
  t.drives.rewrite("A:" + kSuggestionFile,
                   suggestionFileBytes(testing::clientDaySuggestions(), testing::kDayNutrients));
  writeMessages(t);
}

// The page as the PDF port draws it, in a file of `folder`.
std::filesystem::path pdfOf(const TypesetPage& page, const std::filesystem::path& folder) {
  // The title goes to the port as plain text before the page, in the order a real job has it, so a
  // test can check that it is not drawn.
  PdfPrinterPort pdf(folder.string());
  pdf.send("\f\r\n==< CLIENT PRINTOUT >\r\n\r\n");  // the title: not drawn
  pdf.typeset(page);
  pdf.endJob();
  return pdf.lastFile();
}

// pdftotext's text of a PDF with every run of blanks and line ends one blank.
std::string pdfWords(const std::filesystem::path& pdf) {
  // A phrase may be broken over two lines at another place in the PDF than on the printer. With
  // every break turned into one blank, a search finds it either way. Blanks at the very start are
  // dropped.
  std::string words;
  for (char c : testing::commandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null")) {
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (blank && (words.empty() || words.back() == ' ')) continue;
    words += blank ? ' ' : c;
  }
  return words;
}

int pdfPages(const std::filesystem::path& pdf) {
  const std::string info = testing::commandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  // "Pages:" is 6 characters long, and stoi skips the blanks before the number. Without that line
  // the result is 0, so a PDF that could not be read fails the comparison with 1 instead of
  // throwing.
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

TEST(ClientPrintout, TheSmallDayOnThePrinterAndInThePdf) {
  // Checked first because the helpers throw away the tools' error output; a missing tool would
  // otherwise show up only as empty text or 0 pages.
  ASSERT_EQ(std::system("command -v pdftotext pdfinfo >/dev/null"), 0)
      << "poppler-utils is needed (tools/install-deps.sh)";
  TestMachine t;
  prepare(t);
  // These checks run when the script of keys reaches them, so they see the screen before the first
  // key, and those further down see it after the fifth.
  t.keys.then([&] {
    EXPECT_EQ(t.row(3), std::string(25, ' ') + "<< CLIENT PRINTOUT MESSAGES >>");
    EXPECT_EQ(t.row(7), "   1 - [ ] (no message stored)");
    EXPECT_EQ(t.row(8), "   2 - [ ] MESSAGE 31");
  });
  // Key 1 is refused because message 30 is empty, key 2 adds message 31, and key 4 pressed twice
  // adds message 33 and takes it off again.
  t.keys.key("1").key("2").key("4").key("4");
  t.keys.then([&] {
    EXPECT_EQ(t.row(7), "   1 - [ ] (no message stored)");  // nothing to add
    EXPECT_EQ(t.row(8), "   2 - [X] MESSAGE 31");
    EXPECT_EQ(t.row(10), "   4 - [ ] MESSAGE 33");
  });
  t.keys.key(key::kEnter);
  ClientPrintout advice(t.machine);
  EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
  EXPECT_EQ(t.shared.modeCode, -69.0f);

  // The figures can be followed by hand: 690 / 2200 is 31 %, and sodium at 2880 / 2400 is 120 %,
  // ten stars, the mark and two more. Protein at 92 % has a bar but no paragraph, while calcium at
  // 65 %, under 2/3, has both. Message 31 comes last, after the findings with their own messages,
  // and the form feed ends the sheet.
  const std::string expected =
      "CLIENT: JANE DOE                                  DATE: 12/24/2026\r\n"
      "\r\n"
      "You ate 690 kcal, 31 % of the 2200 kcal you need.\r\n"
      "\r\n"
      "How much of the RDA standard your day gave you (| is 100 %):\r\n"
      "PROTEIN      ********* |        92%     FIBER        *         |        12%\r\n"
      "CALCIUM      ******    |        65%     IRON         **        |        22%\r\n"
      "\r\n"
      "Limits: how near your day came to the most for a day (| is the most):\r\n"
      "FAT          *****     |        49%     SAT FAT      *******   |        68%\r\n"
      "CHOLESTEROL  ****      |        43%     SODIUM       **********|**     120%\r\n"
      "\r\n"
      "Fiber: 12 % of the 25 g you need. Your BREAD gave 100 % of it. To close the gap:\r\n"
      "1.5 CUP of LENTILS COOKED adds 23 g; 3 CUP of KALE COOKED adds 7.8 g.\r\n"
      "MESSAGE 5\r\n"
      "\r\n"
      "Iron: 22 % of the 18 mg you need. Your HAM and BREAD gave 92 % of it. To close\r\n"
      "the gap: 2.5 CUP of LENTILS COOKED adds 16 mg; 3 CUP of KALE COOKED adds 3.6 mg.\r\n"
      "MESSAGE 8\r\n"
      "\r\n"
      "Calcium: 65 % of the 1000 mg you need. Your MILK and CHEESE gave 77 % of it. To\r\n"
      "close the gap: 1 CUP of YOGURT PLAIN adds 415 mg; 2 CUP of KALE COOKED adds 360\r\n"
      "mg; 3 CUP of LENTILS COOKED adds 114 mg.\r\n"
      "MESSAGE 6\r\n"
      "\r\n"
      "Sodium: 2880 mg, 120 % of the most for a day (2400 mg). Your HAM and BREAD gave\r\n"
      "90 % of it.\r\n"
      "MESSAGE 10\r\n"
      "\r\n"
      "MESSAGE 31\r\n"
      "\f";
  EXPECT_EQ(t.port->output(), expected);
  EXPECT_EQ(t.port->jobsEnded(), 1);

  // The same page typeset: drawn by the PDF port, one page, its words those
  // of the printer's page.
  TestMachine typeset;
  // A fresh machine, so that nothing chosen or printed above carries over. Key 2 alone leaves the
  // same choice as the longer script before.
  prepare(typeset);
  typeset.port->setTypesetting(true);
  typeset.keys.key("2").key(key::kEnter);
  ClientPrintout again(typeset.machine);
  EXPECT_EQ(runUntilHandOver(again), "REPORTS");
  // A port that typesets must get no lines besides the page, or the client's sheet would be
  // printed twice.
  EXPECT_EQ(typeset.port->output(), "");
  ASSERT_EQ(typeset.port->typesetPages().size(), 1u);
  const TypesetPage& page = typeset.port->typesetPages()[0];
  // The same 30 lines as in the expected text above, where the blank after the last paragraph is
  // dropped.
  EXPECT_EQ(printedLines(page).size(), 30u);
  const std::filesystem::path pdf = pdfOf(page, typeset.workspace / "printouts");
  EXPECT_EQ(pdfPages(pdf), 1);
  const std::string words = pdfWords(pdf);
  // Some of these phrases run over a line end on the printer's page, as "gave 90 %" does; pdfWords
  // makes them whole.
  for (const char* text :
       {"JANE DOE", "You ate 690 kcal, 31 % of the 2200 kcal you need.",
        "Calcium: 65 % of the 1000 mg you need. Your MILK and CHEESE gave 77 % of it.",
        "1 CUP of YOGURT PLAIN adds 415 mg; 2 CUP of KALE COOKED adds 360 mg",
        "Sodium: 2880 mg, 120 % of the most for a day (2400 mg). Your HAM and BREAD gave 90 %",
        "MESSAGE 31", "120 %"}) {
    EXPECT_NE(words.find(text), std::string::npos) << text << "\n" << words;
  }
  EXPECT_EQ(words.find("CLIENT PRINTOUT"), std::string::npos);  // no banner line
}

// A day with no finding says so, under the practice's good-day message; a
// pregnant client's page carries the pregnancy message after the findings.
TEST(ClientPrintout, TheGoodDayAndThePregnancyMessages) {
  for (const bool pregnant : {false, true}) {
    SCOPED_TRACE(pregnant);
    TestMachine t;
    prepare(t);
    AnalysisBlock& a = t.shared.analysis;
    if (pregnant) {
      a.pregnancyState = kPregnant;
    } else {
      // Brings the four nutrients with findings back in bounds: 25, 1000 and 18 reach the targets
      // of fiber, calcium and iron, and 1000 keeps sodium under its 2400.
      a.nutrientTotals(9) = 25.0f;
      a.nutrientTotals(10) = 1000.0f;
      a.nutrientTotals(12) = 18.0f;
      a.nutrientTotals(14) = 1000.0f;
    }
    // prepare() filed the day before these changes, so the file is written again to match the
    // analysis.
    writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(a));
    t.keys.key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
    const std::string& printed = t.port->output();
    // Each check turns round with `pregnant`. The good day has no findings and gets message 24;
    // the pregnant client's day keeps its findings, so it gets message 25 and the calcium
    // paragraph. The line ends round the messages make sure each stands on a line of its own.
    EXPECT_EQ(printed.find("A good day.") != std::string::npos, !pregnant);
    EXPECT_EQ(printed.find("\r\nMESSAGE 24\r\n") != std::string::npos, !pregnant);
    EXPECT_EQ(printed.find("\r\nMESSAGE 25\r\n") != std::string::npos, pregnant);
    EXPECT_EQ(printed.find("Calcium: 65 %") != std::string::npos, pregnant);
  }
}

// Each page as the paper holds it: the title REPORTS printed before the
// client printout, then what it printed.
std::vector<PrintedPage> clientPages(const std::string& printed) {
  // The title takes three lines, a blank one, the banner and another blank, matching what the
  // printout sets aside for it. The client's own lines therefore start at index 3 of the page.
  return pagesOfJob("\f\r\n==< CLIENT PRINTOUT >" + std::string(58, '=') + "\r\n\r\n" + printed);
}

// Every nutrient short and every limit passed, ten heading lines, messages of
// seven lines and every custom message chosen: still one sheet, on the
// printer and in the PDF; what did not fit is named in one line.
TEST(ClientPrintout, AnyDayIsOnePage) {
  for (const bool typesetting : {false, true}) {
    SCOPED_TRACE(typesetting);
    TestMachine t;
    t.shared.colourSet = 7;
    t.shared.modeCode = -79;
    AnalysisBlock& a = t.shared.analysis = testing::fillAnalysis(t);
    a.headingCount = 10;
    for (int i = 1; i <= 10; ++i) a.headingLines(i) = "PRACTICE HEADING LINE " + std::to_string(i);
    // Every nutrient first gets 1 of 100, which is 1 % of its standard; the limit nutrients are
    // then raised far past any limit, so the order of the two loops matters.
    for (int n = 1; n <= a.nutrientCount; ++n) {
      a.standardValues(n) = 100.0f;
      a.nutrientTotals(n) = 1.0f;
    }
    for (int n : limitNutrients()) a.nutrientTotals(n) = 1e5f;
    a.recommendedCalories = 2200.0f;
    a.age = 30.0f;
    testing::addFood(a, 1);
    // Odd nutrients get -1, a value the food lacks, which brings the note of missing values onto
    // the page. Even ones get the whole total, so the one food is the source of each.
    for (int n = 1; n <= a.nutrientCount; ++n)
      a.foodValues(1, n) = n % 2 ? -1.0f : a.nutrientTotals(n);
    a.foodTexts(1, 1) = "A FOOD";
    writeClientPrintoutFile(t.drives, "A:", clientPrintoutOf(a));
    // Every line of every message is filled, so each message takes the most room it can and not
    // everything fits.
    for (int n = 1; n <= kMessageCount; ++n) {
      MessageLines lines;
      for (int i = 0; i < kMessageLines; ++i)
        lines[static_cast<size_t>(i)] =
            "MESSAGE " + std::to_string(n) + " LINE " + std::to_string(i + 1);
      writeMessage(t.drives, n, lines);
    }
    t.port->setTypesetting(typesetting);
    // Chooses all five custom messages; none is empty here, so none is refused.
    t.keys.key("1").key("2").key("3").key("4").key("5").key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
    if (!typesetting) {
      const std::vector<PrintedPage> pages = clientPages(t.port->output());
      ASSERT_EQ(pages.size(), 1u);
      EXPECT_LE(pages[0].size(), 66u);
      // Index 3 is the first line after the title. The heading has 23 characters, and (80 - 23) /
      // 2 gives the 28 blanks.
      EXPECT_EQ(pages[0][3], std::string(28, ' ') + "PRACTICE HEADING LINE 1");
      // "Also " at the start of a line opens the note naming the findings left off the page, which
      // shows that the limit on lines was really reached.
      EXPECT_NE(t.port->output().find("\r\nAlso "), std::string::npos);
      EXPECT_NE(t.port->output().find("We had no value of "), std::string::npos);
      continue;
    }
    ASSERT_EQ(t.port->typesetPages().size(), 1u);
    const std::filesystem::path pdf = pdfOf(t.port->typesetPages()[0], t.workspace / "printouts");
    EXPECT_EQ(pdfPages(pdf), 1);
    const std::string words = pdfWords(pdf);
    // The last of the ten heading lines and the note at the foot are looked for, so one page in
    // the PDF does not come from dropping either end.
    EXPECT_NE(words.find("PRACTICE HEADING LINE 10"), std::string::npos);
    EXPECT_NE(words.find("We had no value of"), std::string::npos) << words;
  }
}

TEST(ClientPrintout, AFileThatCannotBeReadIsReportedAndNothingPrinted) {
  // Each case damages a prepared machine and names the exact message expected. In the second the
  // file stays whole and the analysis shrinks to 2 nutrients, so CPFILE holds more items than the
  // reader is told to expect.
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
       "** BAD DATA IN A:CPFILE - MORE ITEMS THAN EXPECTED **"},
      {"no CPFILE", [](TestMachine& t) { t.drives.remove("A:CPFILE"); },
       "** DISK ERROR - FILE NOT FOUND - CLIENT PRINTOUT NOT PRINTED **"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestMachine t;
    prepare(t);
    c.damage(t);
    // Row 10 is where showFailure prints. The RETURN after the check answers its wait; no key is
    // needed for the choice of messages, since that screen is not reached.
    t.keys.then([&] { EXPECT_EQ(t.row(10), c.message); }).key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
    EXPECT_EQ(t.shared.modeCode, -69.0f);
    // Nothing of the client's page may reach the printer when the files cannot be read.
    EXPECT_EQ(t.port->output(), "");
  }
}

TEST(ClientPrintout, GivingUpOnThePrinterGoesBackToTheProceedOptions) {
  TestMachine t;
  prepare(t);
  // The port takes one piece of output and then reports that it is out of paper, so the failure
  // comes in the middle of the page.
  t.port->failAfter(1, PrinterErrorKind::kOutOfPaper);
  // RETURN prints with no custom message, and "q" gives up when the printer's failure is shown.
  t.keys.key(key::kEnter).key("q");
  ClientPrintout advice(t.machine);
  EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
  EXPECT_EQ(t.shared.modeCode, -69.0f);
  // Proves that the "q" was read, so the job really stopped to ask the user.
  EXPECT_TRUE(t.keys.finished());
  // The first line without its line end is all that got out: giving up sends neither the rest of
  // the page nor a form feed.
  EXPECT_EQ(t.port->output(), "CLIENT: JANE DOE                                  DATE: 12/24/2026");
}

}  // namespace
}  // namespace tov2::advice
