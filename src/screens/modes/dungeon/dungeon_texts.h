#pragma once

#include <string>
#include <string_view>

#include "core/ui/shell_services.h"

namespace lumenfort {

// The texts of the dungeon and tower screens, by table; the interface's own table is the shell's `UiText`.
std::string EntityText(std::string_view key);
std::string VantoricText(std::string_view key);

// "dungeon_03" or "special_01": the name key of a dungeon, also the key of its first-visit story.
std::string DungeonNameKey(int dungeonIndex, bool isSpecial);

// The local clock time at which the next server day begins (servers roll over at 00:00 UTC): the device's
// offset from UTC, taken round the clock when it lies west of UTC, as "08:00:00".
std::string DailyResetTime(int utcOffsetSeconds);

}  // namespace lumenfort
