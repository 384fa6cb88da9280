#pragma once

#include <string>
#include <vector>

#include "base/record.h"

// Daily rewards, daily quests and the daily entry limits of hard floors and special dungeons.
namespace lumenfort {

struct DailyRewardModel {
  std::string ItemId;
  std::string ItemCode;
  int ItemCount = 0;
  RECORD(DailyRewardModel, ItemId, ItemCode, ItemCount)
};

// The daily-reward calendar, one entry per day in order.
struct DailyRewardListModel {
  std::vector<DailyRewardModel> DailyRewardList;
  RECORD(DailyRewardListModel, DailyRewardList)
};

struct DailyQuestRewardModel {
  std::string ItemId;
  std::string ItemCode;
  int ItemCount = 0;
  RECORD(DailyQuestRewardModel, ItemId, ItemCode, ItemCount)
};

// The player's progress on one quest today.
struct DailyQuestProgressModel {
  std::string Id;
  int CurrentValue = 0;
  bool IsComplete = false;  // the reward was received
  RECORD(DailyQuestProgressModel, Id, CurrentValue, IsComplete)
};

struct DailyQuestProgressModelList {
  std::vector<DailyQuestProgressModel> DailyProgressList;
  RECORD(DailyQuestProgressModelList, DailyProgressList)
};

// One daily quest: what it counts, how many make it complete, its reward and the player's progress.
struct DailyQuestModel {
  enum class QuestType {
    NORMAL_DUNGEON = 0,
    HARD_DUNGEON = 1,
    SPECIAL_DUNGEON_1 = 2,
    SPECIAL_DUNGEON_2 = 3,
    ARENA = 4,
    GUILD_ARENA = 5,
    GUILD_RAID = 6,
  };

  std::string QuestId;
  QuestType Type = QuestType::NORMAL_DUNGEON;
  int GoalValue = 0;
  DailyQuestRewardModel Reward;
  DailyQuestProgressModel QuestProgressInfo;
  RECORD(DailyQuestModel, QuestId, Type, GoalValue, Reward, QuestProgressInfo)
};

// Entries allowed and used today of one hard floor (by its clear id) or special dungeon (by its number).
struct DailyLimitAndUseCountModel {
  std::string ProgressId;
  int AllowedCount = 0;
  int UsedCount = 0;
  RECORD(DailyLimitAndUseCountModel, ProgressId, AllowedCount, UsedCount)
};

struct DailyLimitAndUseCountListModel {
  std::vector<DailyLimitAndUseCountModel> DailyLimitAndUseCountList;
  RECORD(DailyLimitAndUseCountListModel, DailyLimitAndUseCountList)
};

}  // namespace lumenfort
