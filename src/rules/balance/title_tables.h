#pragma once

#include <string>
#include <vector>

#include "base/record.h"

// The smaller balance tables that arrive as title data texts of their own: summoning levels, adventure
// group, temples, tower and trade. Each text is one of these records in its JSON form.
namespace lumenfort {

// What each summoning level gives. RequiredExp is indexed by the current level itself; every other list
// holds the value of level L at entry L - 1.
struct SummonLevelBenefitModel {
  std::vector<int> RequiredExp;
  std::vector<int> DailySkipTicket;
  std::vector<int> FeatherChargeSpeed;
  std::vector<int> ArenaCooltime;
  std::vector<int> MineBattleCooltime;
  std::vector<int> ArenaTokenChopCooltime;
  std::vector<int> HeroTokenChopCooltime;
  std::vector<int> GuildTokenShopCooltime;
  RECORD(SummonLevelBenefitModel, RequiredExp, DailySkipTicket, FeatherChargeSpeed, ArenaCooltime,
         MineBattleCooltime, ArenaTokenChopCooltime, HeroTokenChopCooltime, GuildTokenShopCooltime)
};

// The adventure group's gem reward per mastered character and the experience its steps give.
struct AdventureGroupBalanceModel {
  int MasterCharacterGemReward = 0;
  int UnlockExpReward = 0;
  int RankUpExpReward = 0;
  int LevelUpExpReward = 0;
  RECORD(AdventureGroupBalanceModel, MasterCharacterGemReward, UnlockExpReward, RankUpExpReward,
         LevelUpExpReward)
};

// Temple statues: their top level, the price of a try, the chances of a level-up and the buff of each level.
struct TempleBalanceModel {
  int TempleMaxLevel = 0;
  int RequireGem = 0;
  std::vector<int> ProbabilityTable;       // entry L + 1: base chance of raising a statue from level L
  std::vector<int> ProbabilityBonusTable;  // entry L + 1: chance added per failed try at level L
  std::vector<int> BuffValueTable;         // entry L: buff of a statue at level L
  RECORD(TempleBalanceModel, TempleMaxLevel, RequireGem, ProbabilityTable, ProbabilityBonusTable,
         BuffValueTable)
};

// The gems and gold shown as a tower floor's reward.
struct TowerRewardInfoModel {
  int Floor = 0;
  int Gem = 0;
  int Gold = 0;
  RECORD(TowerRewardInfoModel, Floor, Gem, Gold)
};

// The four monsters of a tower floor, their common level and the buff they fight with.
struct TowerMobInfoModel {
  int Floor = 0;
  int Buff = 0;
  int Level = 0;
  std::string Slot1;
  int Slot1Rank = 0;
  int Slot1Star = 0;
  std::string Slot2;
  int Slot2Rank = 0;
  int Slot2Star = 0;
  std::string Slot3;
  int Slot3Rank = 0;
  int Slot3Star = 0;
  std::string Slot4;
  int Slot4Rank = 0;
  int Slot4Star = 0;
  RECORD(TowerMobInfoModel, Floor, Buff, Level, Slot1, Slot1Rank, Slot1Star, Slot2, Slot2Rank, Slot2Star,
         Slot3, Slot3Rank, Slot3Star, Slot4, Slot4Rank, Slot4Star)
};

// The tower: its top floor, the reward and the monsters of each floor.
struct TowerInfoModel {
  int MaxFloor = 0;
  std::vector<TowerRewardInfoModel> RewardTable;
  std::vector<TowerMobInfoModel> MonsterTable;
  RECORD(TowerInfoModel, MaxFloor, RewardTable, MonsterTable)

  // The first monster row of the floor; none when the tower has no such floor.
  const TowerMobInfoModel* MonsterRowOfFloor(int floor) const;
};

// One trade region: what unlocks it, and what trading there costs and gives.
struct TradeRegionInfoModel {
  std::string RegionId;
  std::string UnlockClearDungeonId;  // a dungeon clear id
  int LevelPerIngredientCount = 0;
  int MaxIngredientCount = 0;
  int IngredientTier = 0;
  int TradeTime = 0;
  int BasicGoldReward = 0;
  int IngredientPerGoldReward = 0;
  int FinishGemPrice = 0;
  RECORD(TradeRegionInfoModel, RegionId, UnlockClearDungeonId, LevelPerIngredientCount, MaxIngredientCount,
         IngredientTier, TradeTime, BasicGoldReward, IngredientPerGoldReward, FinishGemPrice)
};

struct TradeRegionInfoListModel {
  std::vector<TradeRegionInfoModel> TradeRegionInfoList;
  RECORD(TradeRegionInfoListModel, TradeRegionInfoList)
};

}  // namespace lumenfort
