/*
 * Gives programs real pauses, one millisecond a step, and today's local date.
 */
#include "terminal/clock.h"

#include <ctime>
#include <thread>

namespace tov2 {

void RealClock::pause(int steps) {
  if (steps > 0) std::this_thread::sleep_for(std::chrono::milliseconds(steps));
}

CalendarDate RealClock::today() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return CalendarDate{static_cast<int16_t>(local.tm_year + 1900),
                      static_cast<int16_t>(local.tm_mon + 1), static_cast<int16_t>(local.tm_mday)};
}

}  // namespace tov2
