#pragma once

#include <optional>
#include <vector>

#include "rules/models/user_model.h"

namespace lumenfort {

// Floors of one dungeon in each kind of map.
inline constexpr int kSpecialFloorCount = 7;
inline constexpr int kSpecialDungeonCount = 2;
// Player levels that open the hard map and the two special dungeons.
inline constexpr int kHardMapLevel = 5;
inline constexpr int kSpecialMapLevel = 10;

int FloorCount(bool isHard, bool isSpecial);

// One floor row of the map: its stars and whether it is still closed. A floor with stars is never closed,
// nor is any special floor.
struct FloorRowState {
  int floorIndex = 0;
  int clearStar = 0;
  bool isLocked = false;
};
std::vector<FloorRowState> FloorRows(const UserModel& user, int dungeonIndex, bool isHard, bool isSpecial);

// The dungeon a mode's button opens: the one last played in that mode, else the highest open one.
int FirstDungeonOfMode(const UserModel& user, bool isHard, std::optional<int> recentDungeon);

// The paging buttons of a numbered map. The next one shows while this dungeon's first normal floor is
// open, up to dungeon 7; the same check asks for the dungeon's first-visit story.
struct MapPaging {
  bool showPrevious = false;
  bool showNext = false;
  bool isOpen = false;
};
MapPaging PagingOf(const UserModel& user, int dungeonIndex);

}  // namespace lumenfort
