/*
 * Runs the dispatcher on a test machine with scripted keys, then checks which programs ran, what
 * the screen showed and what the shared block still holds. A test registers lambda bodies through
 * Fixture, which wraps each in a Step that logs its name and runs the body; the name the body
 * returns decides what starts next. Keys and keys.then checks must be queued before runSystem is
 * called, because it comes back only when a program returns an empty name or a failure is thrown
 * on. A check queued with then runs while the notice is waiting for its key.
 */
#include "system/dispatcher.h"

#include <gtest/gtest.h>

#include "formats/format_error.h"
#include "terminal/keys.h"
#include "tests/support/format_problem.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// A program that records that it ran and names the next one.
class Step : public Program {
 public:
  Step(Machine& m, std::vector<std::string>& log, std::string name,
       std::function<std::string()> body)
      : Program(m), log_(log), name_(std::move(name)), body_(std::move(body)) {}
  // The name is logged before the body runs, so a body that throws is still in the log, and a body
  // that looks at the log's size counts its own start.
  std::string run() override {
    log_.push_back(name_);
    return body_();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  std::function<std::string()> body_;
};

// The factories keep a pointer to the Fixture and each Step a reference to its log, so a Fixture
// must stay where it is while its registry is in use.
struct Fixture {
  TestMachine t;
  std::vector<std::string> log;
  Registry registry;
  void add(const std::string& name, std::function<std::string()> body) {
    // Name and body are copied into the factory, which outlives the arguments of add. Each start
    // makes a new Step, so state that must last from one start to the next belongs in variables of
    // the test, such as `starts`.
    registry.add(name, [this, name, body](Machine& m) {
      return std::make_unique<Step>(m, log, name, body);
    });
  }
};

TEST(Dispatcher, MissingProgramShowsANoticeAndReturnsToStartWithTheBlockKept) {
  Fixture f;
  int starts = 0;
  f.add("START", [&]() -> std::string {
    // The first start fills the block and names a program nobody registered; the second returns an
    // empty name, which ends the run.
    if (++starts == 1) {
      f.t.shared.modeCode = 3;
      f.t.shared.analysis.clientName = "KEPT";
      return "UTILMENU";
    }
    return "";
  });
  f.t.keys.then([&] {
    EXPECT_NE(f.t.row(5).find("** PROGRAM UTILMENU IS NOT AVAILABLE"), std::string::npos);
    EXPECT_EQ(f.t.screen().bells(), 1u);
  });
  f.t.keys.key("x").key(key::kEnter);
  runSystem(f.t.machine, f.registry, "START");
  // UTILMENU is not in the log because no Step exists for it: the second START comes straight from
  // the notice.
  EXPECT_EQ(f.log, (std::vector<std::string>{"START", "START"}));
  EXPECT_EQ(f.t.shared.modeCode, 3);
  EXPECT_EQ(f.t.shared.analysis.clientName, "KEPT");
}

TEST(Dispatcher, AStartNoticeIsShownBetweenWordsUntilRETURN) {
  TestMachine t;
  t.keys.key("x").key(key::kEnter);
  startNotice(t.machine,
              "tov2: an import or workspace creation stopped half way was finished: its new data "
              "is in place whole");
  // This row holds 78 characters. A space and "IN" would make 81, past column 80, so "IN" opens
  // row 6.
  EXPECT_EQ(t.row(5),
            "AN IMPORT OR WORKSPACE CREATION STOPPED HALF WAY WAS FINISHED: ITS NEW DATA IS");
  EXPECT_EQ(t.row(6), "IN PLACE WHOLE");
  // Both keys must have been read: a notice that "x" could end would leave RETURN in the script.
  EXPECT_TRUE(t.keys.finished());
}

TEST(Dispatcher, UncaughtDiskFailureIsShownInTheSystemsStyle) {
  Fixture f;
  // At the first START the log holds one name, at the second three, so the second ends the system.
  f.add("START", [&]() -> std::string { return f.log.size() == 1 ? "DBEDIT" : ""; });
  f.add("DBEDIT", [&]() -> std::string { return f.t.drives.read("NOSUCH"); });
  f.t.keys.then([&] { EXPECT_EQ(f.t.row(5), "** DISK ERROR - FILE NOT FOUND - NOSUCH **"); });
  f.t.keys.key(key::kEnter);
  runSystem(f.t.machine, f.registry, "START");
  EXPECT_EQ(f.log, (std::vector<std::string>{"START", "DBEDIT", "START"}));
}

// A failure escaping a program: its notice (never the exception's text),
// then START with the shared block kept.
TEST(Dispatcher, FailureOfAProgramShowsItsNoticeAndReturnsToStart) {
  struct Case {
    std::string what;
    std::function<void()> fail;
    std::string row5;
  };
  // The damaged file has a notice that names the file and the reason. The other three share the
  // general notice, which names only the program, so "secret text" must not reach the screen.
  const std::vector<Case> cases = {
      {"damaged file", [] { throw FormatError("B:CONFILE", "COUNT ABOVE 4000"); },
       "** BAD DATA IN B:CONFILE - COUNT ABOVE 4000 **"},
      {"logic error", [] { throw std::logic_error("secret text"); },
       "** PROGRAM ERROR IN DBEDIT -- RETURNING TO MASTER OPTIONS **"},
      {"subscript",
       [] {
         // Element 7 of an array dimensioned to 3: the checked subscript throws, and this has to
         // end like any other program error.
         Array1<int16_t> a;
         a.dimension(3);
         a(7) = 1;
       },
       "** PROGRAM ERROR IN DBEDIT -- RETURNING TO MASTER OPTIONS **"},
      {"not a std exception", [] { throw 42; },
       "** PROGRAM ERROR IN DBEDIT -- RETURNING TO MASTER OPTIONS **"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.add("START", [&]() -> std::string {
      if (f.log.size() > 1) return "";
      f.t.shared.modeCode = 2;
      return "DBEDIT";
    });
    f.add("DBEDIT", [&]() -> std::string {
      c.fail();
      return "START";
    });
    f.t.keys.then([&] {
      EXPECT_EQ(f.t.row(5), c.row5);
      EXPECT_EQ(f.t.row(24), "< Press RETURN to continue >");
    });
    f.t.keys.key(key::kEnter);
    runSystem(f.t.machine, f.registry, "START");
    EXPECT_EQ(f.log, (std::vector<std::string>{"START", "DBEDIT", "START"}));
    // The value START set before the failure is still there, so the block was not reset on the way
    // back.
    EXPECT_EQ(f.t.shared.modeCode, 2);
  }
}

TEST(Dispatcher, EndOfInputAndFailuresOfStartItselfEndTheRun) {
  Fixture f;
  f.add("START", [&]() -> std::string { return "DBEDIT"; });
  // No keys are queued, so waitKey throws ScriptExhausted. It has to pass through runSystem: a
  // notice would itself wait for a key that cannot come.
  f.add("DBEDIT", [&]() -> std::string { return f.t.console.waitKey(); });
  EXPECT_THROW(runSystem(f.t.machine, f.registry, "START"), ScriptExhausted);
  EXPECT_EQ(f.log, (std::vector<std::string>{"START", "DBEDIT"}));

  Fixture g;
  // The same exception type gives a notice when DBEDIT throws it. From START there is no program
  // to fall back on, so it reaches the caller.
  g.add("START", [&]() -> std::string { throw FormatError("SANDD", "NO DRIVE"); });
  EXPECT_EQ(testing::formatProblem([&] { runSystem(g.t.machine, g.registry, "START"); }),
            "SANDD: NO DRIVE");
}

// The output stage and the name search work on the block the front end made;
// started on a fresh block they are not run at all.
TEST(Dispatcher, ProgramsOfTheAnalysisNeedItsBlock) {
  for (std::string needy : {"REPORTS", "FOODFIND"}) {
    SCOPED_TRACE(needy);
    Fixture f;
    f.add("START", [] { return std::string(); });
    f.add(needy, [&]() -> std::string { return "START"; });
    f.t.keys.then([&] {
      EXPECT_EQ(f.t.row(5),
                "** NO ANALYSIS DATA FOR " + needy + " -- RETURNING TO MASTER OPTIONS **");
    });
    f.t.keys.key(key::kEnter);
    runSystem(f.t.machine, f.registry, needy);
    // The program was named first and is registered, yet only START ran: the block is checked
    // before a program's run is called.
    EXPECT_EQ(f.log, (std::vector<std::string>{"START"}));

    // Once the front end has made the block, the program runs.
    f.log.clear();
    // Creating the arrays is all that changes between the two runs. No key is queued for the
    // second, so a notice there would run out of input.
    f.t.shared.analysis.dimension();
    runSystem(f.t.machine, f.registry, needy);
    EXPECT_EQ(f.log, (std::vector<std::string>{needy, "START"}));
  }
  EXPECT_FALSE(needsAnalysisBlock("DBEDIT"));
}

TEST(Dispatcher, EveryHandOverEndsThePrintJob) {
  Fixture f;
  f.add("START", [&]() -> std::string {
    if (f.log.size() > 1) return "";
    f.t.printer.printLine("LEFT OPEN");
    return "REMARKS";
  });
  f.add("REMARKS", [&]() -> std::string {
    // START left its line in an open job; by the time the next program runs, that job has been
    // ended for it.
    EXPECT_EQ(f.t.port->jobsEnded(), 1);
    return "START";
  });
  runSystem(f.t.machine, f.registry, "START");
  // One end for each of START to REMARKS, REMARKS to START, and START to the end of the system,
  // though only the first START printed anything.
  EXPECT_EQ(f.t.port->jobsEnded(), 3);
}

}  // namespace
}  // namespace tov2
