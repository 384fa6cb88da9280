#include "sdk/local_date.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "base/clock.h"

namespace lumenfort::sdk {

std::string LocalDate::DayText() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

LocalDate LocalDateOf(double localSeconds) {
  const auto seconds = static_cast<std::int64_t>(std::floor(localSeconds));
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t inDay = seconds % kSecondsPerDay;
  if (inDay < 0) {
    inDay += kSecondsPerDay;
    --days;
  }
  // Civil date from a count of days since 1970-01-01, by eras of 400 years.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {.year = year, .month = month, .day = day, .hour = static_cast<int>(inDay / kSecondsPerHour)};
}

LocalDate Today(const Clock& clock) {
  return LocalDateOf(clock.LocalNow());
}

}  // namespace lumenfort::sdk
