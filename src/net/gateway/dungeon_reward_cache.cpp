/*
 * Turns the balance tables into one flat list of reward rows: normal floors first, then hard
 * stages, then special floors. Main floors and hard stages share one row builder, and special
 * floors have their experience changed into potions by PotionsForExp. Nothing is kept between
 * calls, so the result depends on the tables alone.
 */
#include "net/gateway/dungeon_reward_cache.h"

#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/user_model.h"

namespace lumenfort {
namespace {

// Hard stage 2 takes the rewards of normal floor 2 * 5 = 10.
constexpr int kFloorsPerHardStage = 5;
constexpr int kSpecialDungeonCount = 2;
constexpr int kSpecialFloorCount = 7;

// Each size is worth five of the next smaller one, so taking the biggest first leaves the least
// unpaid and uses the fewest potions.
constexpr int kBigPotionExp = 1500;
constexpr int kNormalPotionExp = 300;
constexpr int kSmallPotionExp = 60;

// A main-dungeon floor's gold and ingredients, which its hard stage shares.
DungeonRewardCacheModel MainFloorRow(const BalanceTables& tables, int dungeon, int floor) {
  // The ticket row belongs to the dungeon and sets gold, patterns and tiers; the pattern row
  // belongs to the floor and settles which ingredient a pattern stands for there.
  const DungeonTicketRewardInfoModel& ticket = tables.GetDungeonMainTicketRewardInfo(dungeon);
  const DungeonRewardPatternInfoModel& pattern = tables.GetDungeonMainRewardPatternInfo(floor);
  const auto ingredient = [&](const std::string& rewardPattern, int tier) {
    return ServerNetworkManager::GetRewardIngredientId(pattern, rewardPattern, tier);
  };
  // Floor 1 already has one increase on top of the start: with a start of 100 and an increase of
  // 20 it gives 120, and floor 5 gives 200.
  return {.DungeonIndex = dungeon,
          .FloorIndex = floor,
          .Gold = ticket.StartGold() + floor * ticket.GoldIncrease(),
          .rewardIngredient1 = ingredient(ticket.Reward1Pattern(), ticket.Reward1Tier()),
          .rewardIngredient2 = ingredient(ticket.Reward2Pattern(), ticket.Reward2Tier()),
          .rewardIngredient3 = ingredient(ticket.Reward3Pattern(), ticket.Reward3Tier())};
}

}  // namespace

// With 2000 experience: one big potion leaves 500, one normal leaves 200, three small ones take
// 180, and the last 20 are dropped. Zero or negative experience gives no potions.
PotionReward PotionsForExp(int exp) {
  PotionReward potions;
  if (exp < 1) return potions;
  potions.big = exp / kBigPotionExp;
  const int rest = exp % kBigPotionExp;
  if (rest == 0) return potions;
  potions.normal = rest / kNormalPotionExp;
  const int smallRest = rest % kNormalPotionExp;
  if (smallRest != 0) potions.small = smallRest / kSmallPotionExp;
  return potions;
}

std::vector<DungeonRewardCacheModel> BuildDungeonRewardCache(const BalanceTables& tables) {
  std::vector<DungeonRewardCacheModel> rows;
  for (int dungeon = 1; dungeon <= kMainDungeonCount; ++dungeon) {
    for (int floor = 1; floor <= kNormalFloorCount; ++floor)
      rows.push_back(MainFloorRow(tables, dungeon, floor));
  }
  for (int dungeon = 1; dungeon <= kMainDungeonCount; ++dungeon) {
    const DungeonTicketRewardInfoModel& ticket = tables.GetDungeonMainTicketRewardInfo(dungeon);
    // Indexed by stage - 1. The three names must keep pace with kHardFloorCount; a higher count
    // would leave the added stages with an empty memory piece.
    const std::string memoryPieces[kHardFloorCount] = {ticket.Hard1Reward(), ticket.Hard2Reward(),
                                                       ticket.Hard3Reward()};
    for (int stage = 1; stage <= kHardFloorCount; ++stage) {
      DungeonRewardCacheModel row = MainFloorRow(tables, dungeon, stage * kFloorsPerHardStage);
      row.IsHard = true;
      // Written after the row is built, because MainFloorRow has put the normal floor there: stage
      // 3 comes back as floor 15 and must be stored as 3.
      row.FloorIndex = stage;
      row.rewardMemoryPiece = memoryPieces[stage - 1];
      rows.push_back(std::move(row));
    }
  }
  for (int dungeon = 1; dungeon <= kSpecialDungeonCount; ++dungeon) {
    const DungeonTicketRewardInfoModel& ticket = tables.GetDungeonSpecialTicketRewardInfo(dungeon);
    for (int floor = 1; floor <= kSpecialFloorCount; ++floor) {
      // Experience grows by floor as gold does, but only the potions are stored, so the part too
      // small for a potion does not show in the row.
      const PotionReward potions = PotionsForExp(ticket.StartExp() + floor * ticket.ExpIncrease());
      rows.push_back({.IsSpecial = true,
                      .DungeonIndex = dungeon,
                      .FloorIndex = floor,
                      .Gold = ticket.StartGold() + floor * ticket.GoldIncrease(),
                      .rewardBigPotion = potions.big,
                      .rewardNormalPotion = potions.normal,
                      .rewardSmallPotion = potions.small});
    }
  }
  return rows;
}

}  // namespace lumenfort
