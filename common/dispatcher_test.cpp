/*
 * Runs the dispatcher over small scripted programs and checks what it does between them: a missing
 * program, an uncaught disk failure and the end of the print job. Each Step logs its name and then
 * runs a lambda that picks the next program, so the log shows the order of runs. Keys are queued
 * before runSystem, since a notice waits for RETURN.
 */
#include "common/dispatcher.h"

#include <gtest/gtest.h>

#include "common/keys.h"
#include "tests/support/test_machine.h"

namespace tov2 {
namespace {

using testing::TestMachine;

// A program that records that it ran and names the next one.
class Step : public Program {
 public:
  Step(Machine& m, std::vector<std::string>& log, std::string name, std::function<std::string()> body)
      : Program(m), log_(log), name_(std::move(name)), body_(std::move(body)) {}
  std::string run() override {
    log_.push_back(name_);
    return body_();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  std::function<std::string()> body_;
};

struct Fixture {
  TestMachine t;
  std::vector<std::string> log;
  Registry registry;
  void add(const std::string& name, std::function<std::string()> body) {
    // The factory keeps `this` and the Step a reference to the log, so the Fixture must stay in
    // place while the system runs.
    registry.add(name, [this, name, body](Machine& m) {
      return std::make_unique<Step>(m, log, name, body);
    });
  }
};

TEST(Dispatcher, MissingProgramShowsANoticeAndReturnsToStartWithTheBlockKept) {
  Fixture f;
  int starts = 0;
  f.add("START", [&]() -> std::string {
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
  // The x must be passed over: the notice leaves only on RETURN.
  f.t.keys.key("x").key(key::kEnter);
  runSystem(f.t.machine, f.registry, "START");
  EXPECT_EQ(f.log, (std::vector<std::string>{"START", "START"}));
  EXPECT_EQ(f.t.shared.modeCode, 3);
  EXPECT_EQ(f.t.shared.analysis.clientName, "KEPT");
}

TEST(Dispatcher, UncaughtDiskFailureIsShownInTheSystemsStyle) {
  Fixture f;
  // Step logs before it calls the body, so the size is 1 in the first START and 3 in the second,
  // which ends the system.
  f.add("START", [&]() -> std::string { return f.log.size() == 1 ? "DBEDIT" : ""; });
  f.add("DBEDIT", [&]() -> std::string { return f.t.drives.read("NOSUCH"); });
  f.t.keys.then([&] {
    EXPECT_EQ(f.t.row(5), "** DISK ERROR - FILE NOT FOUND - NOSUCH **");
  });
  f.t.keys.key(key::kEnter);
  runSystem(f.t.machine, f.registry, "START");
  EXPECT_EQ(f.log, (std::vector<std::string>{"START", "DBEDIT", "START"}));
}

TEST(Dispatcher, EveryHandOverEndsThePrintJob) {
  Fixture f;
  f.add("START", [&]() -> std::string {
    if (f.log.size() > 1) return "";
    f.t.printer.printLine("LEFT OPEN");
    return "REMARKS";
  });
  f.add("REMARKS", [&]() -> std::string {
    EXPECT_EQ(f.t.port->jobsEnded(), 1);
    return "START";
  });
  runSystem(f.t.machine, f.registry, "START");
  // One end for each of the three runs, START, REMARKS and START, the last one included although
  // it names no next program.
  EXPECT_EQ(f.t.port->jobsEnded(), 3);
}

}  // namespace
}  // namespace tov2
