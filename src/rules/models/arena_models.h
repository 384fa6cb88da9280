#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

// The arena, the champion arena and the rankings. Positions count from 1; a rating of 1500 is the start.
namespace lumenfort {

// A player in a ranking or offered as an opponent, with what buffs their team in battle.
struct LeaderboardParticipantModel {
  std::string BackendId;
  std::string NickName;  // as stored, with its tail
  std::string ServerId;
  std::string GuildId;
  std::string GuildName;
  int GuildPosition = 0;
  int GuildScore = 0;
  int GuildLevel = 0;
  int AdventureGroupLevel = 0;
  std::optional<TempleListModel> TempleData;
  int Position = 0;
  int ScoreValue = 1500;             // rating, power or score
  Characters CharacterInstanceList;  // the stored team, once fetched
  bool isListed = false;             // already chosen for the current opponent list
  RECORD(LeaderboardParticipantModel, BackendId, NickName, ServerId, GuildId, GuildName, GuildPosition,
         GuildScore, GuildLevel, AdventureGroupLevel, TempleData, Position, ScoreValue, CharacterInstanceList,
         isListed)

  std::string NickNameWithoutTail() const;
};

struct ArenaModel {
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  int Position = 0;
  int EloRating = 1500;
  int RewardRate = 0;
  int DailyLimitMaxCount = 5;
  int DailyLimitLeft = 0;
  int CooldownLeft = 0;          // seconds until the next battle
  int ResetPriceDailyLimit = 0;  // gems to restore the daily limit
  int ResetPriceCooldown = 0;    // gems to end a cooldown, here and in the mine
  RECORD(ArenaModel, ArenaOpponentList, Position, EloRating, RewardRate, DailyLimitMaxCount, DailyLimitLeft,
         CooldownLeft, ResetPriceDailyLimit, ResetPriceCooldown)
};

struct ChampionArenaModel {
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  int CurrentSeason = 0;
  int Position = 0;
  int EloRating = 1500;
  int DailyLimitMaxCount = 5;
  int DailyLimitLeft = 0;
  RECORD(ChampionArenaModel, ArenaOpponentList, CurrentSeason, Position, EloRating, DailyLimitMaxCount,
         DailyLimitLeft)
};

// One champion-arena battle as the player's log shows it.
struct ChampionArenaLogModel {
  std::string Name;
  bool Win = false;
  bool IsDefense = false;
  int EloChange = 0;
  int TimeStamp = 0;
  int Season = 0;
  RECORD(ChampionArenaLogModel, Name, Win, IsDefense, EloChange, TimeStamp, Season)
};

struct LeaderboardModel {
  std::vector<LeaderboardParticipantModel> ArenaRankingList;
  std::vector<LeaderboardParticipantModel> PlayerPowerRankingList;
  std::vector<LeaderboardParticipantModel> GuildArenaRankingList;
  std::vector<LeaderboardParticipantModel> ChampionArenaRankingList;
  RECORD(LeaderboardModel, ArenaRankingList, PlayerPowerRankingList, GuildArenaRankingList,
         ChampionArenaRankingList)
};

}  // namespace lumenfort
