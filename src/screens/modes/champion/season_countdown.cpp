/*
 * Turns a UTC time and a reset weekday into the seconds left in the season, and words them in the
 * largest unit that fits. SeasonLeftText builds on SecondsToSeasonEnd, whose result runs from 1
 * second to 7 days for times from 1970 on and weekdays 0 to 6.
 */
#include "screens/modes/champion/season_countdown.h"

#include "base/clock.h"
#include "base/format.h"
#include "core/ui/shell_services.h"

namespace lumenfort {

namespace {

constexpr int kDaysPerWeek = 7;
// 1970-01-01 was a Thursday.
constexpr int kEpochWeekday = 4;

}  // namespace

std::int64_t SecondsToSeasonEnd(std::int64_t nowUtcSeconds, int resetDay) {
  const std::int64_t today = nowUtcSeconds / kSecondsPerDay;
  // Day 0 gives weekday 4. With resetDay 1 the next line then yields (1 + 7 - 4) % 7 = 4 days, the
  // Monday after that Thursday; the added week keeps the difference from going negative.
  const int weekday = static_cast<int>((today + kEpochWeekday) % kDaysPerWeek);
  int days = ((resetDay % kDaysPerWeek) + kDaysPerWeek - weekday) % kDaysPerWeek;
  // On the reset day itself 0 would point at this morning's midnight, which has already come.
  if (days == 0) days = kDaysPerWeek;
  return (today + days) * kSecondsPerDay - nowUtcSeconds;
}

std::string SeasonLeftText(std::int64_t nowUtcSeconds, int resetDay) {
  const std::int64_t left = SecondsToSeasonEnd(nowUtcSeconds, resetDay);
  const std::int64_t hours = left / kSecondsPerHour;
  const std::int64_t minutes = (left % kSecondsPerHour) / kSecondsPerMinute;
  std::string time;
  // Smaller units are dropped, not rounded: 90,000 seconds reads as 1 day, 5,400 as 1 hour, and
  // anything under a minute as ending soon.
  if (left >= kSecondsPerDay)
    time = Format(UiText("time_days"), left / kSecondsPerDay);
  else if (left >= kSecondsPerHour)
    time = Format(UiText("time_hours"), hours);
  else if (left % kSecondsPerHour >= kSecondsPerMinute)
    time = Format(UiText("time_mins"), minutes);
  else
    time = UiText("time.end_soon");
  return Format(UiText("left_season_time"), time);
}

}  // namespace lumenfort
