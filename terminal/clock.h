// The counted pauses of the programs. A step is about a millisecond on a real
// machine; under test a pause takes no time and the steps are only counted.
// The clock only says how long a pause lasts: the console waits it out on
// the keyboard, so that a key ends it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tov2 {

// A calendar day, as the analysis front end offers it for the date of an
// analysis.
struct CalendarDate {
  int16_t year = 2026;
  int16_t month = 12;  // 1 to 12
  int16_t day = 24;    // 1 to 31
};

class Clock {
 public:
  virtual ~Clock() = default;
  // A pause of `steps`: how long it lasts in real time.
  virtual std::chrono::milliseconds pause(int steps) = 0;
  // Today's date on this machine's calendar.
  virtual CalendarDate today() const { return CalendarDate{}; }
};

class RealClock : public Clock {
 public:
  std::chrono::milliseconds pause(int steps) override;
  CalendarDate today() const override;
};

class TestClock : public Clock {
 public:
  std::chrono::milliseconds pause(int steps) override {
    steps_ += steps;
    if (onPause) onPause(steps);
    return std::chrono::milliseconds(0);
  }
  long steps() const { return steps_; }
  CalendarDate today() const override { return date; }
  // The day the tests run on.
  CalendarDate date;
  // Runs at every pause, so a test can look at a message that stands on the
  // screen only for the pause.
  std::function<void(int steps)> onPause;

 private:
  long steps_ = 0;
};

}  // namespace tov2
