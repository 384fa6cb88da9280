#pragma once

#include <cstdint>
#include <string>

namespace lumenfort {

// Whole seconds until the champion arena's season ends: 00:00 UTC of the next reset weekday (0 Sunday to
// 6 Saturday), a week on when today is that day.
std::int64_t SecondsToSeasonEnd(std::int64_t nowUtcSeconds, int resetDay);

// The season line: "left_season_time" with the time left in days, hours, minutes, or "ending soon".
std::string SeasonLeftText(std::int64_t nowUtcSeconds, int resetDay);

}  // namespace lumenfort
