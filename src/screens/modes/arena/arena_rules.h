#pragma once

#include <string>

namespace lumenfort {

struct ArenaModel;

// The level from which the champion arena opens, when the title has it switched on.
inline constexpr int kChampionArenaMinLevel = 40;
// The rating that every arena starts from, also what a row without an opponent is drawn with.
inline constexpr int kStartingRating = 1500;
inline constexpr int kOpponentRowCount = 3;

// Whether the champion arena's button works, and what its lock says when it does not: the title's switch
// first, the player's level second.
struct ChampionArenaLock {
  bool isLocked = false;
  std::string lockText;
};
ChampionArenaLock ChampionArenaLockOf(bool isChampionArenaOpen, int userLevel);

// The arena's allowance line: plays left and the cool-down while plays are left, the local time of the
// next server day once they are used up.
std::string ArenaAvailabilityText(const ArenaModel& arena, int utcOffsetSeconds);

}  // namespace lumenfort
