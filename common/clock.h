// The counted pauses of the programs. A step is about a millisecond on a real
// machine; under test nothing waits and the steps are only counted.
#pragma once

#include <chrono>
#include <functional>

namespace tov2 {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void pause(int steps) = 0;
};

class RealClock : public Clock {
 public:
  void pause(int steps) override;
};

class TestClock : public Clock {
 public:
  void pause(int steps) override {
    steps_ += steps;
    if (onPause) onPause(steps);
  }
  long steps() const { return steps_; }
  // Runs at every pause, so a test can look at a message that stands on the
  // screen only for the pause.
  std::function<void(int steps)> onPause;

 private:
  long steps_ = 0;
};

}  // namespace tov2
