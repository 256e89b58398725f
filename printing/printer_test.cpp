#include "printing/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "printing/print_job.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

struct Fixture {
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

// Whole lines in one piece print as the same lines printed one by one: long
// ones continue on the next line, a last line without its end leaves the
// column after it, and a refused piece prints nothing and moves nothing.
TEST(Printer, WholeLinesInOnePieceAsLineByLine) {
  const std::string wide(85, '*');
  for (const std::string& text :
       {std::string("AB\r\n\r\nC\r\n"), "X\r\n" + wide + "\r\nY", std::string(80, '-') + "\r\n"}) {
    SCOPED_TRACE(text);
    Fixture byLines, byLine;
    byLines.printer.printLines(text);
    for (size_t at = 0; at <= text.size();) {
      const size_t end = std::min(text.find("\r\n", at), text.size());
      byLine.printer.print(text.substr(at, end - at));
      if (end == text.size()) break;
      byLine.printer.lineEnd();
      at = end + 2;
    }
    EXPECT_EQ(byLines.port->output(), byLine.port->output());
    EXPECT_EQ(byLines.printer.column(), byLine.printer.column());
  }
  Fixture f;
  f.printer.print("AB");
  f.port->fail(PrinterErrorKind::kFault);
  EXPECT_THROW(f.printer.printLines("C\r\nD\r\n"), PrinterError);
  EXPECT_EQ(f.printer.column(), 3);
  f.port->clearFault();
  f.printer.printLines("C\r\n");  // not from column 1: continues the line
  EXPECT_EQ(f.port->output(), "ABC\r\n");
}

TEST(Printer, InjectedFaultsReachTheCallerAndPrintNothing) {
  Fixture f;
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

// The in-memory port gives every byte in order however it was sent: a long
// printout read in the middle, then printed on and read again.
TEST(TestPrinterPort, OutputHoldsEverySendInOrder) {
  TestPrinterPort port;
  std::string expected;
  for (int k = 0; k < 3000; ++k) {
    const std::string piece = std::to_string(k) + std::string(static_cast<size_t>(k % 97), 'x');
    port.send(piece);
    expected += piece;
    if (k == 1500) {
      EXPECT_EQ(port.output(), expected);
    }
  }
  port.send(std::string(200000, 'y'));  // larger than a block
  expected += std::string(200000, 'y');
  EXPECT_EQ(port.output(), expected);
  port.clearOutput();
  port.send("z");
  EXPECT_EQ(port.output(), "z");
}

// A folder of its own for what a printer command writes.
struct CommandFolder {
  CommandFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tov2-command-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~CommandFolder() { std::filesystem::remove_all(path); }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t files() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(path),
                                             std::filesystem::directory_iterator()));
  }
  std::filesystem::path path;
};

TEST(FilePrinterPort, AJobReachesTheFileWholeAtItsEndAndAFailedOneOnceOnRetry) {
  CommandFolder folder;
  const std::filesystem::path file = folder.path / "out" / "PRINTER.TXT";
  Printer printer(std::make_unique<FilePrinterPort>(file.string()));
  printer.printLine("FIRST JOB");
  // No folder for the file: the printer is not ready, and the job is kept.
  EXPECT_THROW(printer.endJob(), PrinterError);
  std::filesystem::create_directory(folder.path / "out");
  printer.endJob();
  printer.endJob();
  EXPECT_EQ(folder.read("out/PRINTER.TXT"), "FIRST JOB\r\n");
}

// A printer file that is no regular file is a printer fault that names it,
// at once: a pipe nobody reads does not hold the program, a pipe that is
// read, a folder and a link are not printed to.
TEST(FilePrinterPort, APipeAFolderOrALinkIsAFaultAndNeverWaitedOn) {
  CommandFolder folder;
  const std::filesystem::path pipe = folder.path / "PIPE.TXT";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::filesystem::path readPipe = folder.path / "READ.TXT";
  ASSERT_EQ(::mkfifo(readPipe.c_str(), 0644), 0);
  const int reader = ::open(readPipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::filesystem::create_directory(folder.path / "FOLDER.TXT");
  std::ofstream(folder.path / "real") << "";
  std::filesystem::create_symlink(folder.path / "real", folder.path / "LINK.TXT");
  for (const auto& [name, detail] : std::vector<std::pair<std::string, std::string>>{
           {"PIPE.TXT", "PIPE.TXT is not a regular file"},
           {"READ.TXT", "READ.TXT is not a regular file"},
           {"FOLDER.TXT", "FOLDER.TXT is not a regular file"},
           {"LINK.TXT", "LINK.TXT is a link"}}) {
    Printer printer(std::make_unique<FilePrinterPort>((folder.path / name).string()));
    printer.printLine("A JOB");
    try {
      printer.endJob();
      ADD_FAILURE() << name << " taken";
    } catch (const PrinterError& e) {
      EXPECT_EQ(e.kind(), PrinterErrorKind::kFault) << name;
      EXPECT_EQ(e.detail(), detail);
    }
    printer.discardJob();
  }
  ::close(reader);
  EXPECT_EQ(folder.read("real"), "");
}

TEST(FilePrinterPort, BytesAreAppendedOnceWhetherTheyArriveSmallOrLarge) {
  CommandFolder folder;
  const std::filesystem::path file = folder.path / "PRINTER.TXT";
  const std::string big(100 * 1024, 'x');
  {
    Printer printer(std::make_unique<FilePrinterPort>(file.string()));
    printer.printLine("ONE");
    EXPECT_EQ(folder.read("PRINTER.TXT"), "");  // gathered until the job ends
    printer.endJob();
    EXPECT_EQ(folder.read("PRINTER.TXT"), "ONE\r\n");
    printer.port().send(big);  // past the gathering size: written at once
    EXPECT_EQ(folder.read("PRINTER.TXT").size(), 5 + big.size());
    printer.printLine("TWO");
  }  // a printer that goes away writes what it still holds
  EXPECT_EQ(folder.read("PRINTER.TXT"), "ONE\r\n" + big + "TWO\r\n");
}

TEST(CommandPrinterPort, EachJobRunsTheCommandOnceWithItsOwnBytes) {
  CommandFolder dir;
  // Each run writes the job it was given to a file of its own: job0, job1...
  const std::string d = dir.path.string();
  Printer printer(
      std::make_unique<CommandPrinterPort>("cat > " + d + "/job$(ls " + d + " | wc -l)"));
  printer.printLine("FIRST JOB");
  printer.formFeed();  // a page break inside the job, not its end
  printer.printLine("PAGE TWO");
  EXPECT_EQ(dir.files(), 0u);
  printer.endJob();
  // Larger than a pipe holds, so the writing has to wait for the command.
  const std::string big(200000, 'x');
  printer.print(big);
  printer.endJob();
  printer.endJob();  // nothing held: nothing run
  EXPECT_EQ(dir.files(), 2u);
  EXPECT_EQ(dir.read("job0"), "FIRST JOB\r\n\fPAGE TWO\r\n");
  EXPECT_EQ(dir.read("job1").size(), big.size() + 2 * (big.size() / 80 - 1));
}

TEST(CommandPrinterPort, FailingAndHangingCommandsArePrinterFaultsAndTimeOuts) {
  struct Case {
    std::string command;
    PrinterErrorKind kind;
    std::string detail;
  } cases[] = {
      {"exit 3", PrinterErrorKind::kFault, "printer command ended with status 3"},
      {"cat >/dev/null; echo 'no such printer' >&2; echo 'second line' >&2; exit 1",
       PrinterErrorKind::kFault, "no such printer"},
      {"no-such-printer-command-here", PrinterErrorKind::kFault,
       "no-such-printer-command-here: not found"},
      // Keeps its standard error open in a child of its own: killed with it.
      {"sleep 20 & sleep 20", PrinterErrorKind::kTimeOut, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    CommandPrinterPort port(c.command, std::chrono::milliseconds(300));
    port.send("LINE\r\n");
    const auto start = std::chrono::steady_clock::now();
    try {
      port.endJob();
      ADD_FAILURE() << "the command did not fail";
    } catch (const PrinterError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
      if (c.detail.empty()) {
        EXPECT_EQ(e.detail(), "");
      }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
}

// A command that exits while a child it left in the background (one in a
// session of its own too) still holds its standard error: the job ends on the
// command's own exit status, at once.
TEST(CommandPrinterPort, AJobEndsWhenTheCommandExitsWhateverItLeftRunning) {
  CommandFolder dir;
  const std::string out = dir.path.string() + "/out";
  struct Case {
    std::string command;
    bool fails;
    std::string detail;
  } cases[] = {
      {"cat > " + out + "; sleep 3 &", false, ""},
      {"cat > " + out + "; setsid sleep 3 & exit 0", false, ""},
      {"cat > " + out + "; echo 'lp: out of paper' >&2; setsid sleep 3 & exit 1", true,
       "lp: out of paper"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    CommandPrinterPort port(c.command, std::chrono::milliseconds(2000));
    port.send("PRINTED\r\n");
    const auto start = std::chrono::steady_clock::now();
    try {
      port.endJob();
      EXPECT_FALSE(c.fails) << "the failed command was taken as printed";
    } catch (const PrinterError& e) {
      EXPECT_TRUE(c.fails) << "taken as failed: " << e.detail();
      EXPECT_EQ(e.kind(), PrinterErrorKind::kFault);
      EXPECT_EQ(e.detail(), c.detail);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(dir.read("out"), "PRINTED\r\n");
  }
}

TEST(CommandPrinterPort, AFailedJobIsPrintedWholeOnceAfterTheRetry) {
  testing::TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  CommandFolder dir;
  const std::string d = dir.path.string();
  // Fails the first time with a message, then prints.
  Printer printer(std::make_unique<CommandPrinterPort>(
      "if [ -e " + d + "/tried ]; then cat > " + d + "/out; else touch " + d +
      "/tried; echo 'lp: printer busy' >&2; exit 1; fi"));
  t.keys.then([&] {
    EXPECT_EQ(t.row(5), "** ERROR DURING PRINT **");
    EXPECT_EQ(t.row(6), "   Printer fault");
    EXPECT_EQ(t.row(PrintErrorScreen::kDetailRow), "   lp: printer busy");
  });
  t.keys.key("\r");
  PrintJob job(printer, routines);
  job.line("ONE").line("TWO").line("THREE");
  job.end();
  EXPECT_EQ(dir.read("out"), "ONE\r\nTWO\r\nTHREE\r\n");
  EXPECT_TRUE(t.keys.finished());
}

TEST(CommandPrinterPort, AJobGivenUpAtItsEndIsNotRunAgain) {
  testing::TestMachine t;
  ScreenRoutines routines(t.console, 7, Look{});
  CommandFolder dir;
  Printer printer(
      std::make_unique<CommandPrinterPort>("echo run >> " + dir.path.string() + "/runs; exit 1"));
  t.keys.key("q");
  {
    PrintJob job(printer, routines);
    job.line("GIVEN UP");
    EXPECT_THROW(job.end(), PrintJobAbandoned);
  }
  printer.endJob();  // the next hand-over
  EXPECT_EQ(dir.read("runs"), "run\n");
}

}  // namespace
}  // namespace tov2
