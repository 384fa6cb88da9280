#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/team_models.h"

namespace lumenfort {

// The dungeon campaign: eight main dungeons of fifteen normal floors and three hard floors each; hard floor
// h needs normal floor 5h open. The dungeon map opens on one of the first seven.
constexpr int kMainDungeonCount = 8;
constexpr int kNormalFloorCount = 15;
constexpr int kHardFloorCount = 3;
constexpr int kHighestMapDungeonIndex = 7;

// The clear id of a floor: dungeon and floor with at least two digits each, joined by "_" (3, 7 gives 03_07).
std::string DungeonClearId(int dungeonIndex, int floorIndex);

// The player's account: identity, level, summoning level, cleared floors, the team of every battle mode and
// a few counters. It answers which dungeon floors are open and how many stars each has.
struct UserModel {
  std::string ServerId;  // two characters; empty until a virtual server is chosen
  std::string BackendId;
  std::string NickName;  // as stored, with its tail
  int Level = 1;
  int Exp = 0;
  int NextExp = 0;
  bool IsMaxLevel = false;
  DungeonClearInfoListModel DungeonNormalClearInfo;
  DungeonClearInfoListModel DungeonHardClearInfo;
  DungeonClearInfoListModel DungeonSpecialClearInfo;
  CharacterSlotModel DungeonSlotInfo;
  CharacterSlotModel ArenaSlotInfo;
  CharacterSlotModel ArenaDefenceSlotInfo;
  ThreeTeamCharacterSlotModel ArenaChampionSlotInfo;
  ThreeTeamCharacterSlotModel ArenaChampionDefenceSlotInfo;
  CharacterSlotModel ArenaGuildSlotInfo;
  CharacterSlotModel GuildRaidSlotInfo;  // not stored; emptied each time a raid battle starts
  CharacterSlotModel MineSlot1Info;
  CharacterSlotModel MineSlot2Info;
  CharacterSlotModel MineSlot3Info;
  CharacterSlotModel MineSlot4Info;
  CharacterSlotModel TowerSlotInfo;
  CharacterSlotModel TradeSlot1Info;  // reserved
  CharacterSlotModel TradeSlot2Info;  // reserved
  int DailyRewardCount = 0;
  int EloRating = 0;                // reserved: the ratings in use are the arenas' own
  int EloVersion = 0;               // reserved
  std::int64_t EloRefreshTime = 0;  // reserved, in seconds
  int SummonLevel = 0;
  int SummonExp = 0;
  int GachaPointLevel = 0;
  bool RegisteredGemCashback = false;
  int RefundOfferLeftTime = 0;  // seconds; the offer ends at 0
  bool IsRefundOfferOn = false;
  RECORD(UserModel, ServerId, BackendId, NickName, Level, Exp, NextExp, IsMaxLevel, DungeonNormalClearInfo,
         DungeonHardClearInfo, DungeonSpecialClearInfo, DungeonSlotInfo, ArenaSlotInfo, ArenaDefenceSlotInfo,
         ArenaChampionSlotInfo, ArenaChampionDefenceSlotInfo, ArenaGuildSlotInfo, GuildRaidSlotInfo,
         MineSlot1Info, MineSlot2Info, MineSlot3Info, MineSlot4Info, TowerSlotInfo, TradeSlot1Info,
         TradeSlot2Info, DailyRewardCount, EloRating, EloVersion, EloRefreshTime, SummonLevel, SummonExp,
         GachaPointLevel, RegisteredGemCashback, RefundOfferLeftTime, IsRefundOfferOn)

  std::string NickNameWithoutTail() const;

  // The best stars of a floor, 0 when it is not cleared.
  int GetDungeonStarNormal(int dungeonIndex, int floorIndex) const;
  int GetDungeonStarHard(int dungeonIndex, int floorIndex) const;
  int GetDungeonStarSpecial(int dungeonIndex, int floorIndex) const;

  // Whether a floor may be entered: the first normal floor always, any other once the floor before it is
  // cleared; a hard floor also needs the normal floor five times its number open.
  bool CheckDungeonAvailNormal(int dungeonIndex, int floorIndex) const;
  bool CheckDungeonAvailHard(int dungeonIndex, int floorIndex) const;

  // The last dungeon of the unbroken run from dungeon 1 whose first floor is open: at least 1, at most 7.
  int GetHighestAvailDungeonIndex(bool ishard) const;
};

}  // namespace lumenfort
