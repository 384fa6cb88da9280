#include "screens/modes/dungeon/dungeon_texts.h"

#include <fmt/format.h>

#include "base/format.h"
#include "core/ui/shell_services.h"

namespace lumenfort {

namespace {
constexpr int kHoursPerDay = 24;
}  // namespace

std::string EntityText(std::string_view key) {
  return ShellText(LanguageDataType::ENTITY, key);
}
std::string VantoricText(std::string_view key) {
  return ShellText(LanguageDataType::VANTORIC, key);
}

std::string DungeonNameKey(int dungeonIndex, bool isSpecial) {
  return (isSpecial ? "special_" : "dungeon_") + TwoDigits(dungeonIndex);
}

std::string DailyResetTime(int utcOffsetSeconds) {
  // West of UTC the whole offset goes round the clock: UTC-3:30 turns over at 20:30 local time.
  int offset = utcOffsetSeconds;
  if (offset < 0) offset += kHoursPerDay * kSecondsPerHour;
  const int rest = offset % kSecondsPerHour;
  return fmt::format("{:02}:{:02}:{:02}", offset / kSecondsPerHour, rest / kSecondsPerMinute,
                     rest % kSecondsPerMinute);
}

}  // namespace lumenfort
