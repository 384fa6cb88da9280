/*
 * Turns the title's switch, the player's level and the arena's counters into the lock and the
 * allowance line that a screen shows.
 */
#include "screens/modes/arena/arena_rules.h"

#include "base/format.h"
#include "rules/models/arena_models.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

ChampionArenaLock ChampionArenaLockOf(bool isChampionArenaOpen, int userLevel) {
  // The switch comes before the level, so a player of level 50 still gets the coming-soon text
  // while it is off.
  if (!isChampionArenaOpen) return {true, UiText("message_coming_soon")};
  if (userLevel >= kChampionArenaMinLevel) return {false, {}};
  return {true, Format(UiText("message_avail_after_level"), kChampionArenaMinLevel)};
}

std::string ArenaAvailabilityText(const ArenaModel& arena, int utcOffsetSeconds) {
  const bool cooling = arena.CooldownLeft > 0;
  // With 2 of 5 plays left and a cool-down of 184, the line carries 2, 5 and 184.
  if (arena.DailyLimitLeft == 0) {
    const std::string reset = DailyResetTime(utcOffsetSeconds);
    return cooling ? Format(UiText("arena_time_daily_reset"), reset, arena.CooldownLeft)
                   : Format(UiText("time_daily_reset"), reset);
  }
  return cooling
             ? Format(UiText("arena_availability_info"), arena.DailyLimitLeft, arena.DailyLimitMaxCount,
                      arena.CooldownLeft)
             : Format(UiText("arena_availability_info_now"), arena.DailyLimitLeft, arena.DailyLimitMaxCount);
}

}  // namespace lumenfort
