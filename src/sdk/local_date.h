#pragma once

#include <string>

namespace lumenfort {
class Clock;
}

namespace lumenfort::sdk {

// The date and hour that a clock on the player's wall shows, for the rules that count by local days.
struct LocalDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23

  // "2026-01-05": one text for each day, to tell days apart.
  std::string DayText() const;
};

LocalDate LocalDateOf(double localSeconds);
LocalDate Today(const Clock& clock);

}  // namespace lumenfort::sdk
