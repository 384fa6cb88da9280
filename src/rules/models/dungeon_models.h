#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/items_and_mail.h"

// The player's dungeon records: cleared floors, what a floor rewards, what skipped runs gave, and the timed
// bonus events.
namespace lumenfort {

// One cleared floor: its clear id (dungeon and floor, two digits each, joined by "_") and best stars.
struct DungeonClearInfoModel {
  std::string Id;
  int Star = 0;  // above 0 means cleared
  RECORD(DungeonClearInfoModel, Id, Star)
};

// Every cleared floor of one dungeon kind: normal, hard or special.
struct DungeonClearInfoListModel {
  std::vector<DungeonClearInfoModel> ClearInfoList;
  RECORD(DungeonClearInfoListModel, ClearInfoList)
};

// What a clear of one floor gives, as the dungeon screens show it before a run.
struct DungeonRewardCacheModel {
  bool IsHard = false;
  bool IsSpecial = false;
  int DungeonIndex = 0;
  int FloorIndex = 0;
  int Gold = 0;
  std::string rewardIngredient1;
  std::string rewardIngredient2;
  std::string rewardIngredient3;
  std::string rewardMemoryPiece;  // hard floors only
  int rewardBigPotion = 0;
  int rewardNormalPotion = 0;
  int rewardSmallPotion = 0;
  RECORD(DungeonRewardCacheModel, IsHard, IsSpecial, DungeonIndex, FloorIndex, Gold, rewardIngredient1,
         rewardIngredient2, rewardIngredient3, rewardMemoryPiece, rewardBigPotion, rewardNormalPotion,
         rewardSmallPotion)
};

// What one skipped run gave.
struct DungeonSkipRewardModel {
  int ExpReward = 0;
  int GoldReward = 0;
  int GemReward = 0;
  IngredientListModel IngredientReward;
  MemoryPieceListModel MemoryPieceReward;
  RECORD(DungeonSkipRewardModel, ExpReward, GoldReward, GemReward, IngredientReward, MemoryPieceReward)
};

struct DungeonSkipRewardListModel {
  std::vector<DungeonSkipRewardModel> DungeonClearRewardList;
  RECORD(DungeonSkipRewardListModel, DungeonClearRewardList)
};

// A timed bonus event; its weight multiplies the rewards and is shown on its badge.
struct HotTimeEventInfoModel {
  std::string EventId;
  bool IsOn = false;
  int StartTimeStamp = 0;  // seconds since 1970
  int EndTimeStamp = 0;
  int Weight = 0;
  RECORD(HotTimeEventInfoModel, EventId, IsOn, StartTimeStamp, EndTimeStamp, Weight)
};

}  // namespace lumenfort
