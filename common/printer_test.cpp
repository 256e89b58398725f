/*
 * Runs Printer on the in-memory port and checks the exact bytes sent, the column kept, and how
 * injected faults come through.
 */
#include "common/printer.h"

#include <gtest/gtest.h>

namespace tov2 {
namespace {

struct Fixture {
  // The Printer owns the port; this pointer only looks at it. It must be declared before printer,
  // which is built from it.
  TestPrinterPort* port = new TestPrinterPort;
  Printer printer{std::unique_ptr<PrinterPort>(port)};
};

TEST(Printer, ColumnMovesAndLineEnds) {
  Fixture f;
  f.printer.print("ABC");
  f.printer.tab(10);
  f.printer.print("X");
  f.printer.tab(5);  // already past column 5: new line first
  f.printer.print("Y");
  f.printer.formFeed();
  EXPECT_EQ(f.port->output(), "ABC      X\r\n    Y\f");
  EXPECT_EQ(f.printer.column(), 1);
}

TEST(Printer, LinesLongerThan80ColumnsContinueOnTheNextLine) {
  Fixture f;
  f.printer.printLine(std::string(85, '*'));
  EXPECT_EQ(f.port->output(), std::string(80, '*') + "\r\n*****\r\n");
}

TEST(Printer, InjectedFaultsReachTheCallerAndPrintNothing) {
  Fixture f;
  // The first print uses up the one success; the second throws before the column moves, so it
  // stays at 3.
  f.port->failAfter(1, PrinterErrorKind::kOutOfPaper);
  f.printer.print("ok");
  try {
    f.printer.print("lost");
    FAIL() << "no printer error";
  } catch (const PrinterError& e) {
    EXPECT_EQ(e.kind(), PrinterErrorKind::kOutOfPaper);
  }
  EXPECT_EQ(f.port->output(), "ok");
  EXPECT_EQ(f.printer.column(), 3);
  f.port->clearFault();
  f.printer.check();
  f.port->fail(PrinterErrorKind::kTimeOut);
  EXPECT_THROW(f.printer.check(), PrinterError);
}

}  // namespace
}  // namespace tov2
