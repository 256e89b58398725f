/*
 * Makes each pause step one millisecond, a negative count none, and takes today's date in local
 * time.
 */
#include "terminal/clock.h"

#include <algorithm>
#include <ctime>

namespace tov2 {

std::chrono::milliseconds RealClock::pause(int steps) {
  return std::chrono::milliseconds(std::max(steps, 0));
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
