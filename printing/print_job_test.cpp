/*
 * Prints whole jobs into the test port and compares its bytes and the count of jobs ended. A port
 * set to fail later counts its calls to send(), and line() makes two of them, text and line end,
 * which is how a test picks the place of the fault.
 */
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

TEST(PrintJob, AFaultInTheMiddleIsRetriedAndEveryLinePrintsOnce) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  // The first line and its end go through, then the printer faults.
  t.port->failAfter(2, PrinterErrorKind::kFault);
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "** ERROR DURING PRINT **");
    t.port->clearFault();
  });
  t.keys.key("\r");
  {
    PrintJob job(t.printer, routines);
    job.line("ONE").line("TWO").line("THREE");
    job.end();
  }
  EXPECT_EQ(t.port->output(), "ONE\r\nTWO\r\nTHREE\r\n");
  EXPECT_EQ(t.port->jobsEnded(), 1);
  EXPECT_TRUE(t.keys.finished());
}

TEST(PrintJob, TheEndOfAJobTellsWhereItWentForAMomentThenTheRowIsAsItWas) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  routines.printAt(23, 5, "UNDER");
  std::string told;
  // The notice stands only while the clock pauses, so the row is read from within the pause.
  t.clock.onPause = [&](int) { told = t.row(23); };
  {
    PrintJob job(t.printer, routines);
    job.line("ONE");
    job.end();  // a port with nothing to tell: no notice
  }
  EXPECT_EQ(told, "");
  t.port->tellJobsAs("SAVED AS 2026-12-25-1259-13-JANE-DOE-ANALYSIS.pdf");
  {
    PrintJob job(t.printer, routines);
    job.named("JANE DOE", "ANALYSIS").line("TWO");
    job.end();
  }
  EXPECT_EQ(told, "** SAVED AS 2026-12-25-1259-13-JANE-DOE-ANALYSIS.pdf **");
  EXPECT_EQ(t.port->jobName(), "JANE DOE ANALYSIS");
  EXPECT_EQ(t.row(23), "    UNDER");
}

TEST(PrintJob, GivingUpEndsTheJobWithOneKindOfException) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  t.port->failAfter(1, PrinterErrorKind::kOutOfPaper);
  t.keys.key("q");
  bool abandoned = false;
  try {
    PrintJob job(t.printer, routines);
    // KEPT is the one call let through; the line end fails, Q throws, and LOST is not tried.
    job.text("KEPT").lineEnd().text("LOST");
    ADD_FAILURE() << "the job went on after Q";
  } catch (const PrintJobAbandoned&) {
    abandoned = true;
  }
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(t.port->output(), "KEPT");
  // The job still reaches its end, so a command printer gets what was printed.
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

TEST(PrintJob, ColumnsMasksNumbersAndRules) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  PrintJob job(t.printer, routines);
  // From column 3, at(6) adds 3 blanks and the mask gives 3.14 right-aligned in its 6 places; .5
  // comes with a blank on either side. The rule ends in column 20, so at(4) has to start a new
  // line.
  job.text("AB").at(6).masked("###.##", 3.14159f).blanks(2).number(0.5f).rule(3, '-');
  job.at(4).text("X").lineEnd();
  job.end();
  job.end();
  EXPECT_EQ(t.port->output(), "AB     3.14   .5 ---\r\n   X\r\n");
  EXPECT_EQ(t.port->jobsEnded(), 1);
}

}  // namespace
}  // namespace tov2
