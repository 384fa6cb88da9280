#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/arena_models.h"

// The player's guild: members, applications, chat, guild battles and the guild raid.
namespace lumenfort {

// A member or an applicant. The battle and raid counts are of the day in their time stamp (whole days
// since 1970) and show as 0 once the server's day has moved past it.
struct GuildMemberModel {
  std::string Id;
  std::string Name;  // with its tail
  int Level = 0;
  int Score = 0;
  int LastTimeStamp = 0;
  int TotalDonate = 0;
  int RaidScore = 0;
  int ScoreCount = 0;
  int ScoreTimeStamp = 0;
  int RaidCount = 0;
  int RaidTimeStamp = 0;
  RECORD(GuildMemberModel, Id, Name, Level, Score, LastTimeStamp, TotalDonate, RaidScore, ScoreCount,
         ScoreTimeStamp, RaidCount, RaidTimeStamp)
};

struct GuildMemberListModel {
  std::vector<GuildMemberModel> GuildMemberList;
  RECORD(GuildMemberListModel, GuildMemberList)
};

struct ApplicantListModel {
  std::vector<GuildMemberModel> ApplicantList;
  RECORD(ApplicantListModel, ApplicantList)
};

// The guilds the player applied to.
struct ApplyGuildListModel {
  std::vector<std::string> ApplyGuildList;
  RECORD(ApplyGuildListModel, ApplyGuildList)
};

struct GuildMessageModel {
  std::string Id;  // the sender's backend id
  std::string Name;
  std::string Message;
  int TimeStamp = 0;
  RECORD(GuildMessageModel, Id, Name, Message, TimeStamp)
};

struct GuildRaidLogModel {
  std::string Name;
  int Damage = 0;
  int TimeStamp = 0;
  RECORD(GuildRaidLogModel, Name, Damage, TimeStamp)
};

// The guild raid: the boss, its rewards, the shares of the last boss still to claim, and who fought it.
struct GuildRaidModel {
  int CurrentSeason = 0;
  std::string BossId;
  int BossTraitIndex = 0;
  int BossHP = 0;
  int BossMaxHP = 0;
  int BossRewardToken = 0;
  int BossRewardGold = 0;
  int LastBossRewardToken = 0;
  int LastBossRewardGold = 0;
  int LastBossRewardHalfToken = 0;
  int LastBossRewardHalfGold = 0;
  int LastBossRewardQuarterToken = 0;
  int LastBossRewardQuarterGold = 0;
  std::vector<std::string> UsedCharacterIdList;  // already sent against the boss today
  int BossRaidLeftTime = 0;                      // seconds
  std::vector<GuildRaidLogModel> GuildRaidLogList;
  int BossTier = 1;
  RECORD(GuildRaidModel, CurrentSeason, BossId, BossTraitIndex, BossHP, BossMaxHP, BossRewardToken,
         BossRewardGold, LastBossRewardToken, LastBossRewardGold, LastBossRewardHalfToken,
         LastBossRewardHalfGold, LastBossRewardQuarterToken, LastBossRewardQuarterGold, UsedCharacterIdList,
         BossRaidLeftTime, GuildRaidLogList, BossTier)
};

struct RecommendationGuildModel {
  std::string GuildId;
  std::string GuildNotice;
  std::string GuildName;
  int GuildRanking = 0;
  int GuildScore = 0;
  bool IsPrivate = false;
  int GuildMemberCount = 0;
  RECORD(RecommendationGuildModel, GuildId, GuildNotice, GuildName, GuildRanking, GuildScore, IsPrivate,
         GuildMemberCount)
};

struct RecommendationGuildListModel {
  std::vector<RecommendationGuildModel> GuildList;
  RECORD(RecommendationGuildListModel, GuildList)
};

// The player's guild, empty while the player is in none. The guild's id is also its master's backend id.
struct GuildModel {
  std::string GuildId;
  std::string GuildMasterId;
  int GuildLevel = 0;
  int GuildExp = 0;
  int GuildNextExp = 0;
  std::string GuildName;
  bool IsPrivate = false;  // joining needs the master's acceptance
  std::string Notice;
  GuildMemberListModel GuildMemberData;
  ApplicantListModel ApplicantData;
  ApplyGuildListModel ApplyGuildInfo;
  int DailyLimitLikeLeft = 0;
  int DailyLimitDonateLeft = 0;
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  int CurrentSeason = 0;
  RecommendationGuildListModel RecommendGuildInfo;
  int Position = 0;
  int Score = 0;
  int DailyLimitMaxCount = 3;
  int DailyLimitLeft = 0;
  GuildRaidModel GuildRaidData;
  bool DidAskUpgradeBossTier = false;
  int DailyLimitRaidMaxCount = 3;
  int DailyLimitRaidLeft = 0;
  std::vector<GuildMessageModel> GuildMessageList;
  int LastLeaveGuildTimeStamp = 0;
  int CurrentServerTimeStamp = 0;
  RECORD(GuildModel, GuildId, GuildMasterId, GuildLevel, GuildExp, GuildNextExp, GuildName, IsPrivate, Notice,
         GuildMemberData, ApplicantData, ApplyGuildInfo, DailyLimitLikeLeft, DailyLimitDonateLeft,
         ArenaOpponentList, CurrentSeason, RecommendGuildInfo, Position, Score, DailyLimitMaxCount,
         DailyLimitLeft, GuildRaidData, DidAskUpgradeBossTier, DailyLimitRaidMaxCount, DailyLimitRaidLeft,
         GuildMessageList, LastLeaveGuildTimeStamp, CurrentServerTimeStamp)
};

// The guild rules of the title data: battle rewards, the founding price and the raid boss's trait power.
struct GuildConfigModel {
  std::vector<int> GuildBattleRewardInfo;
  int CreateGuildPrice = 0;
  int GuildRaidBossTraitPower = 0;
  RECORD(GuildConfigModel, GuildBattleRewardInfo, CreateGuildPrice, GuildRaidBossTraitPower)
};

}  // namespace lumenfort
