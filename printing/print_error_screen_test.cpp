/*
 * Checks the error screen against a printer port that fails on command. The keys are scripted
 * before attempt() runs: steps given to then() check the screen or mend the port at the moment the
 * key loop reaches them, so the order of the script is the order of events.
 */
#include "printing/print_error_screen.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

Look reportLook() {
  Look look;
  look.title = "Report Writer";
  look.titleCol = 60;
  return look;
}

TEST(PrintErrorScreen, NamesTheCauseUnderTheProgramsTitleAndRetriesAfterReturn) {
  struct Case {
    PrinterErrorKind kind;
    std::string cause;
  } cases[] = {{PrinterErrorKind::kTimeOut, "   Printer timeout"},
               {PrinterErrorKind::kFault, "   Printer fault"},
               {PrinterErrorKind::kOutOfPaper, "   Printer out of paper"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    TestMachine t;
    ScreenRoutines routines(t.console, 7, reportLook());
    PrintErrorScreen screen(routines, false);
    int redraws = 0;
    screen.onRetry([&] { ++redraws; });
    t.port->fail(c.kind);
    t.keys.then([&] {
      // Columns count from 1 and substr() from 0, so the title column 60 is index 59.
      EXPECT_EQ(t.row(1).substr(59), "Report Writer");
      EXPECT_EQ(t.row(5), "** ERROR DURING PRINT **");
      EXPECT_EQ(t.row(6), c.cause);
      EXPECT_EQ(t.row(7), "");
      EXPECT_EQ(t.row(8), "< Correct problem then press RETURN >");
      EXPECT_EQ(t.row(9), "");
      EXPECT_EQ(t.screen().bells(), 1u);
    });
    // Without the give-up option Q is ignored like every key but RETURN.
    t.keys.key("q").key(" ").key("\r").then([&] {
      EXPECT_EQ(redraws, 1);
      EXPECT_EQ(t.screen().bells(), 2u);  // the second try failed too
      t.port->clearFault();
    });
    t.keys.key("\r");
    // Three tries: the first two fail and each RETURN draws once again, which makes two redraws,
    // and the third prints the line.
    EXPECT_TRUE(screen.attempt([&] { t.printer.printLine("LINE"); }));
    EXPECT_EQ(t.port->output(), "LINE\r\n");
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(t.keys.finished());
  }
}

TEST(PrintErrorScreen, GivingUpLeavesTheOperationUndone) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, reportLook());
  PrintErrorScreen screen(routines, true);
  t.port->fail(PrinterErrorKind::kFault);
  t.keys.then([&] { EXPECT_EQ(t.row(9), "< Or press Q to stop printing >"); });
  // x is ignored, Q ends the wait.
  t.keys.key("x").key("Q");
  EXPECT_FALSE(screen.attempt([&] { t.printer.print("LOST"); }));
  EXPECT_EQ(t.port->output(), "");
  // The column moves only after the port has taken the bytes, so a refused print leaves it at 1.
  EXPECT_EQ(t.printer.column(), 1);
}

TEST(PrintErrorScreen, AnOperationThePrinterTakesShowsNothing) {
  TestMachine t;
  ScreenRoutines routines(t.console, 7, reportLook());
  PrintErrorScreen screen(routines, true);
  EXPECT_TRUE(screen.attempt([&] { t.printer.print("OK"); }));
  EXPECT_EQ(t.port->output(), "OK");
  EXPECT_EQ(t.screen().bells(), 0u);
  EXPECT_EQ(t.row(5), "");
}

}  // namespace
}  // namespace tov2
