/*
 * Looks up a tower floor's monsters by scanning the rows, so the table needs no order.
 */
#include "rules/balance/title_tables.h"

#include <algorithm>

namespace lumenfort {

const TowerMobInfoModel* TowerInfoModel::MonsterRowOfFloor(int floor) const {
  const auto row = std::ranges::find(MonsterTable, floor, &TowerMobInfoModel::Floor);
  return row == MonsterTable.end() ? nullptr : &*row;
}

}  // namespace lumenfort
