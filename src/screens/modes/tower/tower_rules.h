#pragma once

#include <span>
#include <vector>

#include "rules/models/character_instance_model.h"

namespace lumenfort {

class BalanceTables;

// How a floor row of the tower looks: closed above the floor to fight, cleared up to the last clear.
struct TowerFloorRowState {
  int floorIndex = 0;
  bool isLocked = false;
  bool isClear = false;
};

// Every floor from the top down to the first.
std::vector<TowerFloorRowState> TowerFloorRows(int maxFloor, int lastClearFloor);

// How far the list moves to bring the fought floor to the foot of the view, in layout units: the rows
// below it with their gaps, the last few floors all shown at once, and the top floor a little further.
float TowerFocusDistance(int floorIndex, int maxFloorIndex, float rowHeight, float spacing,
                         float maxItemOffset);

// The enemies' combined power with the floor's buff, as the battle will count it.
int EnemyTotalPower(const Characters& enemies, int buff, const BalanceTables& tables);

}  // namespace lumenfort
