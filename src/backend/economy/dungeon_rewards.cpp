/*
 * Works out the reward of one cleared dungeon floor from the balance tables, without touching any
 * player. Gold and experience grow linearly with the floor. Special floors pay experience as
 * potions, while normal and hard floors pay account experience and ingredients, and hard ones add
 * a memory piece.
 */
#include "backend/economy/dungeon_rewards.h"

#include <fmt/core.h>

namespace lumenfort::backend {
namespace {

const std::string kFirstFamily = "ingredient_01";

std::string HardReward(const DungeonTicketRewardInfoModel& row, int stage) {
  return stage == 1 ? row.Hard1Reward() : stage == 2 ? row.Hard2Reward() : row.Hard3Reward();
}

}  // namespace

std::string RewardIngredientId(const DungeonRewardPatternInfoModel& pattern, const std::string& rewardPattern,
                               int tier) {
  const std::string base = rewardPattern == "IG1"   ? pattern.Ingredient1()
                           : rewardPattern == "IG2" ? pattern.Ingredient2()
                           : rewardPattern == "IG3" ? pattern.Ingredient3()
                                                    : "";
  // The first family ignores the tier: "ingredient_01" at tier 3 is still "ingredient_01_01",
  // while "ingredient_04" becomes "ingredient_04_03".
  if (base == kFirstFamily) return base + "_01";
  return fmt::format("{}_{:02}", base, tier);
}

RunReward FloorReward(const BalanceTables& tables, DungeonKind kind, int dungeonIndex, int floorIndex) {
  RunReward reward;
  if (kind == DungeonKind::kSpecial) {
    const DungeonTicketRewardInfoModel& row = tables.GetDungeonSpecialTicketRewardInfo(dungeonIndex);
    reward.gold = row.StartGold() + floorIndex * row.GoldIncrease();
    const int exp = row.StartExp() + floorIndex * row.ExpIncrease();
    // Split from the largest potion down: 2000 experience gives 1 big, 1 normal and 3 small
    // potions, and the last 20 are lost. The account's own experience stays 0 here.
    if (exp >= 1) {
      reward.bigPotions = exp / kBigPotionExp;
      const int rest = exp % kBigPotionExp;
      reward.normalPotions = rest / kNormalPotionExp;
      reward.smallPotions = rest % kNormalPotionExp / kSmallPotionExp;
    }
    return reward;
  }
  // Hard stage 2 is paid as floor 10, for gold and experience as well as for the ingredient
  // pattern. The memory piece below is chosen by the stage number itself.
  const int floor = kind == DungeonKind::kHard ? kHardFloorStep * floorIndex : floorIndex;
  const DungeonTicketRewardInfoModel& row = tables.GetDungeonMainTicketRewardInfo(dungeonIndex);
  const DungeonRewardPatternInfoModel& pattern = tables.GetDungeonMainRewardPatternInfo(floor);
  reward.gold = row.StartGold() + floor * row.GoldIncrease();
  reward.exp = row.StartExp() + floor * row.ExpIncrease();
  for (const auto& [family, tier] : {std::pair{row.Reward1Pattern(), row.Reward1Tier()},
                                     std::pair{row.Reward2Pattern(), row.Reward2Tier()},
                                     std::pair{row.Reward3Pattern(), row.Reward3Tier()}}) {
    // Each slot adds its own entry, so two slots naming the same ingredient give two entries of 1,
    // not one of 2.
    reward.ingredients.push_back({RewardIngredientId(pattern, family, tier), 1});
  }
  if (kind == DungeonKind::kHard) reward.memoryPieces.push_back({HardReward(row, floorIndex), 1});
  return reward;
}

}  // namespace lumenfort::backend
