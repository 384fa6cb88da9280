#pragma once

#include <vector>

#include "rules/models/dungeon_models.h"

namespace lumenfort {

class BalanceTables;

// What every dungeon floor gives for a clear, worked out once from the balance tables so that the dungeon
// screens can show it before a run: the 15 floors of each of the 8 dungeons, then their 3 hard stages (the
// rewards of floors 5, 10 and 15 with a memory piece), then the 7 floors of each of the 2 special dungeons,
// whose experience is paid in potions. Throws BalanceError when the tables lack one of these rows.
std::vector<DungeonRewardCacheModel> BuildDungeonRewardCache(const BalanceTables& tables);

// Special-dungeon experience as potions: big ones first, then normal, then small; a rest below a small
// potion's worth is not paid.
struct PotionReward {
  int big = 0;
  int normal = 0;
  int small = 0;
};
PotionReward PotionsForExp(int exp);

}  // namespace lumenfort
