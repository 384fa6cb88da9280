/*
 * Answers the clock interface from the operating system's time and time zone.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace lumenfort {

double SystemClock::Now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The offset in force at this moment, so daylight saving can change it between calls.
int SystemClock::UtcOffset() const {
  const std::time_t now = Seconds();
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace lumenfort
