/*
 * Answers, from the clear records held in the account, how many stars a dungeon floor has and
 * whether it may be entered. The star getters share one lookup by clear id, the availability
 * checks ask for the stars of the floor before, and the highest open dungeon comes from asking
 * those checks dungeon by dungeon. No answer is cached.
 */
#include "rules/models/user_model.h"

#include <algorithm>

#include "base/format.h"
#include "rules/models/nickname.h"

namespace lumenfort {
namespace {

// A floor without a row gives 0, the same as a row with 0 stars.
int StarOf(const DungeonClearInfoListModel& clears, int dungeonIndex, int floorIndex) {
  const std::string id = DungeonClearId(dungeonIndex, floorIndex);
  const auto row = std::ranges::find(clears.ClearInfoList, id, &DungeonClearInfoModel::Id);
  return row == clears.ClearInfoList.end() ? 0 : row->Star;
}

constexpr int kHardFloorStep = 5;  // hard floor h needs normal floor 5h

}  // namespace

std::string DungeonClearId(int dungeonIndex, int floorIndex) {
  return TwoDigits(dungeonIndex) + "_" + TwoDigits(floorIndex);
}

std::string UserModel::NickNameWithoutTail() const {
  return lumenfort::NickNameWithoutTail(NickName);
}

int UserModel::GetDungeonStarNormal(int dungeonIndex, int floorIndex) const {
  return StarOf(DungeonNormalClearInfo, dungeonIndex, floorIndex);
}

int UserModel::GetDungeonStarHard(int dungeonIndex, int floorIndex) const {
  return StarOf(DungeonHardClearInfo, dungeonIndex, floorIndex);
}

int UserModel::GetDungeonStarSpecial(int dungeonIndex, int floorIndex) const {
  return StarOf(DungeonSpecialClearInfo, dungeonIndex, floorIndex);
}

// Floor 1 looks back across the dungeon border: 2-1 needs stars on 1-15, while 2-4 needs them on
// 2-3.
bool UserModel::CheckDungeonAvailNormal(int d, int f) const {
  if (f > kNormalFloorCount || d < 0 || f < 0) return false;
  if (d == 1 && f == 1) return true;
  const int previousDungeon = f == 1 ? d - 1 : d;
  const int previousFloor = f == 1 ? kNormalFloorCount : f - 1;
  return GetDungeonStarNormal(previousDungeon, previousFloor) > 0;
}

// Hard 3-1 needs stars on hard 2-3 and normal 3-5 open, which means stars on normal 3-4.
bool UserModel::CheckDungeonAvailHard(int d, int f) const {
  if (f > kHardFloorCount || d < 0 || f < 0) return false;
  if (d == 1 && f == 1) return CheckDungeonAvailNormal(1, kHardFloorStep);
  const int previousDungeon = f == 1 ? d - 1 : d;
  const int previousFloor = f == 1 ? kHardFloorCount : f - 1;
  if (GetDungeonStarHard(previousDungeon, previousFloor) <= 0) return false;
  return CheckDungeonAvailNormal(d, kHardFloorStep * f);
}

int UserModel::GetHighestAvailDungeonIndex(bool ishard) const {
  int highest = 0;
  for (int d = 1; d <= kHighestMapDungeonIndex; ++d) {
    if (!(ishard ? CheckDungeonAvailHard(d, 1) : CheckDungeonAvailNormal(d, 1))) break;
    highest = d;
  }
  // Hard 1-1 can be closed, which leaves 0 here; the result is still 1.
  return std::max(highest, 1);
}

}  // namespace lumenfort
