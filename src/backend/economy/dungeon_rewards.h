#pragma once

#include <string>
#include <vector>

#include "rules/balance/balance_tables.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {

// What one cleared run of a dungeon floor gives, before events and boosters: the same gold, ingredients,
// memory piece and potions that the game's dungeon screens show for the floor.

enum class DungeonKind { kNormal, kHard, kSpecial };

struct RunReward {
  int exp = 0;  // the account's
  int gold = 0;
  int gem = 0;
  std::vector<IngredientModel> ingredients;
  std::vector<MemoryPieceModel> memoryPieces;
  int bigPotions = 0;
  int normalPotions = 0;
  int smallPotions = 0;
};

// The experience that one potion of each size gives when a special floor pays its experience in potions.
inline constexpr int kBigPotionExp = 1500;
inline constexpr int kNormalPotionExp = 300;
inline constexpr int kSmallPotionExp = 60;

// Hard stage k fights on normal floor 5k.
inline constexpr int kHardFloorStep = 5;

// The ingredient a floor's reward pattern and tier name: the first family always at tier 1.
std::string RewardIngredientId(const DungeonRewardPatternInfoModel& pattern, const std::string& rewardPattern,
                               int tier);

// Throws BalanceError for a floor outside the tables.
RunReward FloorReward(const BalanceTables& tables, DungeonKind kind, int dungeonIndex, int floorIndex);

}  // namespace lumenfort::backend
