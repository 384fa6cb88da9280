/*
 * Works out which floors of a dungeon map are locked, which dungeon a mode opens on and which
 * paging buttons show, all read from the player's clear progress without changing it.
 */
#include "screens/modes/dungeon/dungeon_map_rules.h"

namespace lumenfort {

int FloorCount(bool isHard, bool isSpecial) {
  // Special is tested before hard, so a call with both flags set gets the special count.
  if (isSpecial) return kSpecialFloorCount;
  return isHard ? kHardFloorCount : kNormalFloorCount;
}

std::vector<FloorRowState> FloorRows(const UserModel& user, int dungeonIndex, bool isHard, bool isSpecial) {
  std::vector<FloorRowState> rows;
  for (int floor = 1; floor <= FloorCount(isHard, isSpecial); ++floor) {
    const int star = isSpecial ? user.GetDungeonStarSpecial(dungeonIndex, floor)
                     : isHard  ? user.GetDungeonStarHard(dungeonIndex, floor)
                               : user.GetDungeonStarNormal(dungeonIndex, floor);
    const bool isOpen = isHard ? user.CheckDungeonAvailHard(dungeonIndex, floor)
                               : user.CheckDungeonAvailNormal(dungeonIndex, floor);
    rows.push_back({floor, star, star == 0 && !isSpecial && !isOpen});
  }
  return rows;
}

int FirstDungeonOfMode(const UserModel& user, bool isHard, std::optional<int> recentDungeon) {
  return recentDungeon ? *recentDungeon : user.GetHighestAvailDungeonIndex(isHard);
}

MapPaging PagingOf(const UserModel& user, int dungeonIndex) {
  const bool isOpen = user.CheckDungeonAvailNormal(dungeonIndex, 1);
  // The previous button depends on the index alone, while the next one also needs this dungeon to
  // be open. Dungeon 7, when open, can therefore still page on to 8, but 8 offers no further page.
  return {.showPrevious = dungeonIndex != 1,
          .showNext = dungeonIndex <= kHighestMapDungeonIndex && isOpen,
          .isOpen = isOpen};
}

}  // namespace lumenfort
