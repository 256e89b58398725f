#include "terminal/console.h"

#include <gtest/gtest.h>

#include <optional>

#include "terminal/scripted_terminal.h"

namespace tov2 {
namespace {

using std::chrono::milliseconds;

// Keys from a script; notes how long each timed wait for a key may last.
class TimedTerminal : public Terminal {
 public:
  void show(const Screen&) override {}
  std::string readKey() override { return keys.readKey(); }
  std::string readKeyWithin(milliseconds limit) override {
    waitedFor = limit;
    return keys.readKeyWithin(limit);
  }
  ScriptedTerminal keys;
  std::optional<milliseconds> waitedFor;
};

// A clock whose pauses last a fixed real time, as on a user's machine.
struct LastingClock : Clock {
  explicit LastingClock(milliseconds each) : length(each) {}
  milliseconds pause(int) override { return length; }
  milliseconds length;
};

TEST(ConsolePause, AKeyEndsTheNoticeAndIsTakenByIt) {
  TimedTerminal terminal;
  LastingClock clock(milliseconds(1500));
  Console console(terminal, clock);
  terminal.keys.key("Q").key("x");
  console.pause(1500);
  EXPECT_EQ(terminal.waitedFor, milliseconds(1500));
  EXPECT_EQ(console.readKey(), "x");  // the Q went with the notice
}

TEST(ConsolePause, UnreadTheNoticeEndsByItselfAndTheNextKeyWaits) {
  TimedTerminal terminal;
  LastingClock clock(milliseconds(500));
  Console console(terminal, clock);
  terminal.keys.idle().key("x");
  console.pause(500);
  EXPECT_EQ(terminal.waitedFor, milliseconds(500));
  EXPECT_EQ(console.readKey(), "x");
}

TEST(ConsolePause, UnderTheTestClockNoKeyIsWaitedForOrTaken) {
  TimedTerminal terminal;
  TestClock clock;
  Console console(terminal, clock);
  terminal.keys.key("x");
  console.pause(1500);
  EXPECT_FALSE(terminal.waitedFor.has_value());
  EXPECT_EQ(clock.steps(), 1500);
  EXPECT_EQ(console.readKey(), "x");
}

TEST(RealClock, APauseLastsAMillisecondAStepAndLeavesTheWaitingToTheKeyboard) {
  RealClock clock;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(clock.pause(1500), milliseconds(1500));
  EXPECT_EQ(clock.pause(-5), milliseconds(0));
  // The clock itself never sleeps: a key could not end that.
  EXPECT_LT(std::chrono::steady_clock::now() - before, milliseconds(500));
}

}  // namespace
}  // namespace tov2
