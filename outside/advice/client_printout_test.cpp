/*
 * Runs the client printout screen on a test machine with scripted keys and a port that records
 * what is printed. prepare() sets up the shared analysis, the CPFILE made from it and numbered
 * messages. Each test queues its keys and screen checks before starting the screen, because the
 * run goes on until the program hands over. The hand-over is to REPORTS with mode -69 whether
 * printing worked, the file was bad or the user gave up.
 */
#include "outside/advice/client_printout.h"

#include <gtest/gtest.h>

#include "common/keys.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/test_machine.h"

namespace tov2::advice {
namespace {

using testing::runUntilHandOver;
using testing::TestMachine;

// Messages of our own in MSGFIL, so the printout shows which were chosen:
// message n reads "MESSAGE n"; 26 has two lines; 30 holds nothing.
void writeMessages(TestMachine& t) {
  // Message 30 is written too, with no text set, so option 1 of the screen meets a record that
  // exists but is empty.
  for (int n = 1; n <= kMessageCount; ++n) {
    MessageLines lines = emptyMessage();
    if (n != 30) lines[0] = "MESSAGE " + std::to_string(n);
    if (n == 26) lines[1] = "  SECOND LINE, WITH A COMMA";
    writeMessage(t.drives, n, lines);
  }
}

// An analysis of calories, protein and fat; fat has no standard value.
void prepare(TestMachine& t) {
  t.shared.colourSet = 7;
  t.shared.modeCode = -79;
  t.shared.analysis = testing::sampleAnalysis({1850.0f, 23.0f, 80.0f}, {-1.0f, 46.0f, -1.0f});
  t.shared.analysis.programDrivePrefix = "A:";
  const char* names[] = {"CALORIES", "PROTEIN", "FAT"};
  for (int n = 1; n <= 3; ++n) t.shared.analysis.nutrientNames(n, 1) = names[n - 1];
  // The file is made from the analysis as it stands now, so the names must be set first; a later
  // change to the shared analysis does not reach it.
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
  // Option n stands for message 29 + n. Key 1 marks nothing because message 30 is empty, and 4
  // pressed twice ends unmarked, so 2 and 5 leave messages 31 and 34 to print.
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

  // 1850 of 2200 calories is 84%. Protein is 23 of 46, so 50%, drawn as ten stars on a scale of
  // ten columns to each 50%. Fat gets no line because its standard is -1.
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
    c.damage(t);
    t.keys.then([&] { EXPECT_EQ(t.row(10), c.message); }).key(key::kEnter);
    ClientPrintout advice(t.machine);
    EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
    EXPECT_EQ(t.shared.modeCode, -69.0f);
    // Even the file cut in half leaves no output, so reading has to succeed before anything is
    // sent to the printer.
    EXPECT_EQ(t.port->output(), "");
  }
}

TEST(ClientPrintout, GivingUpOnThePrinterGoesBackToTheProceedOptions) {
  TestMachine t;
  prepare(t);
  t.port->failAfter(1, PrinterErrorKind::kOutOfPaper);
  t.keys.key(key::kEnter).key("q");
  ClientPrintout advice(t.machine);
  EXPECT_EQ(runUntilHandOver(advice), "REPORTS");
  EXPECT_EQ(t.shared.modeCode, -69.0f);
  EXPECT_TRUE(t.keys.finished());
  // Text the port took before the failure stays printed; the rest of the heading line never
  // arrives.
  EXPECT_EQ(t.port->output(), "CLIENT: JANE DOE");
}

}  // namespace
}  // namespace tov2::advice
