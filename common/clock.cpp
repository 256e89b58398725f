/*
 * Real pauses sleep about a millisecond a step; zero or fewer return at once.
 */
#include "common/clock.h"

#include <thread>

namespace tov2 {

void RealClock::pause(int steps) {
  if (steps > 0) std::this_thread::sleep_for(std::chrono::milliseconds(steps));
}

}  // namespace tov2
