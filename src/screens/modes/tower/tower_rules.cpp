/*
 * Works out, from plain numbers and tables, which floors of the tower are open, how far its list
 * scrolls and how strong a floor's enemies are.
 */
#include "screens/modes/tower/tower_rules.h"

#include <algorithm>

namespace lumenfort {

namespace {
// Floors the view shows at once above the one brought to its foot.
constexpr int kFloorsAboveInView = 3;
}  // namespace

std::vector<TowerFloorRowState> TowerFloorRows(int maxFloor, int lastClearFloor) {
  std::vector<TowerFloorRowState> rows;
  // With floor 4 cleared last, 5 is neither locked nor clear, and 6 up is locked.
  for (int floor = maxFloor; floor >= 1; --floor)
    rows.push_back(
        {.floorIndex = floor, .isLocked = floor > lastClearFloor + 1, .isClear = floor <= lastClearFloor});
  return rows;
}

float TowerFocusDistance(int floorIndex, int maxFloorIndex, float rowHeight, float spacing,
                         float maxItemOffset) {
  // Of 10 floors, floor 9 gives min(9, 7) = 7, hence six rows and six gaps.
  const int k = std::min(floorIndex, maxFloorIndex - kFloorsAboveInView);
  float distance = rowHeight * static_cast<float>(k - 1) + spacing * static_cast<float>(k - 1);
  if (floorIndex == maxFloorIndex) distance += maxItemOffset;
  return distance;
}

int EnemyTotalPower(const Characters& enemies, int buff, const BalanceTables& tables) {
  int total = 0;
  for (const CharacterPtr& enemy : enemies)
    if (enemy) total += enemy->GetCurrentPowerWithBuffs(buff, 0, nullptr, {}, tables);
  return total;
}

}  // namespace lumenfort
