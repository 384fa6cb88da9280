#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

// The mine: four team places that hold floors and collect gems, the five floors, and who fought there.
namespace lumenfort {

struct MineBattleLogModel {
  std::string Name;
  bool Win = false;
  bool IsDefense = false;
  int Floor = 0;
  int TimeStamp = 0;
  RECORD(MineBattleLogModel, Name, Win, IsDefense, Floor, TimeStamp)
};

// Another player's team on a floor, with what buffs it in battle.
struct MineBattleOpponentModel {
  std::string BackendId;
  std::string NickName;  // as stored, with its tail
  int Floor = 0;
  int TeamNumber = 0;
  int AdventureGroupLevel = 0;
  std::optional<TempleListModel> TempleData;
  Characters CharacterInstanceList;
  RECORD(MineBattleOpponentModel, BackendId, NickName, Floor, TeamNumber, AdventureGroupLevel, TempleData,
         CharacterInstanceList)

  std::string NickNameWithoutTail() const;
};

// One of the player's four mine teams.
struct MineModel {
  bool IsLocked = false;
  int UnlockLevel = 0;  // account level that unlocks it
  bool IsDeployed = false;
  bool IsCompleted = false;  // its mining time is over
  int Floor = 0;
  int MinutesLeft = 0;
  float CollectedGems = 0;
  float RewardRate = 0;
  std::vector<MineBattleLogModel> BattleLog;
  std::vector<MineBattleOpponentModel> MineBattleOpponentList;
  RECORD(MineModel, IsLocked, UnlockLevel, IsDeployed, IsCompleted, Floor, MinutesLeft, CollectedGems,
         RewardRate, BattleLog, MineBattleOpponentList)
};

// One floor, 1 to 5; -1 places and teams until a reader fills it.
struct MineFloorModel {
  int Floor = 0;
  int MaxAllowedTeamNumber = -1;
  int CurrentTeamNumber = -1;
  std::vector<int> CurrentMyTeamList;  // the player's team numbers here
  std::vector<bool> CompleteInfoList;  // per team of the player: finished
  RECORD(MineFloorModel, Floor, MaxAllowedTeamNumber, CurrentTeamNumber, CurrentMyTeamList, CompleteInfoList)
};

}  // namespace lumenfort
