#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort {

// The kind of a virtual server, which picks its name text.
enum class VirtualServerType { GLOBAL = 0, KOREAN = 1, JAPANESE = 2, CHINESE = 3 };

// The title's switches and tunables, read once per login from "setting_json". Its keys are these field
// names letter for letter, odd spellings included; a key the text lacks keeps the default here. The client
// never writes it. A few fields (the ad keys, the beta flag, the review version, the rate-table links, the
// ad ratios, the store-closing version) are carried but acted on by nothing.
struct SettingModel {
  std::string AndroidRewardedAdKey;
  std::string iOSRewardedAdKey;
  bool IsMaintenance = false;
  bool IsBeta = false;
  int VirtualServerCount = 1;
  std::vector<bool> VirtualServerAvailList;  // per server from 0: open for joining
  std::vector<bool> VirtualServerNewList;    // per server: shown as new
  std::vector<VirtualServerType> VirtualServerTypeList;
  std::string MinAndroidVersion;  // dotted versions
  std::string MiniOSVersion;
  std::string ReviewingiOSVersoin;
  int MaxLevel = 0;  // of characters and of skills
  int MaxRank = 0;   // of characters and of gear upgrades
  int GuildMaxLevel = 10;
  int GuildRaidBossMaxTier = 0;
  int LimitGuildDonate = 1;
  int MaxGuildDonateValue = 1000000;
  std::string PickUpGachaCharacterId;
  std::string PickUpGachaCharacterColor;  // an HTML colour
  int PickUpGachaCharacterStar = 3;
  std::string SummonTableLinkKo;
  std::string SummonTablePickUpLinkKo;
  std::string SummonTableLinkEn;
  std::string SummonTablePickUpLinkEn;
  std::vector<std::vector<int>> AdMediationRatioiOS;
  std::vector<std::vector<int>> AdMediationRatioAndroid;
  int RefundlOfferMinLevel = 0;
  int RefundlOfferMinGem = 0;
  int RefundOfferPossibility = 0;  // percent: a draw from 0 to 99 must not exceed it
  int RefundOfferDuration = 0;     // seconds
  int RefundOfferCoolTime = 0;     // seconds after an offer ends
  int GuildReJoinCoolTime = 0;     // seconds
  int GuildRaidBossHpIncrement = 0;
  int GuildRaidRewardTokenIncrement = 0;
  int GuildRaidRewardGoldIncrement = 0;
  int GuildRaidTraitIncrement = 0;  // added once above tier 10 and twice above tier 15
  int GuildRaidTimeDecrement = 0;   // seconds off the raid battle, once for tiers 11 to 15, twice above
  std::string CloseStoreEditionVersion;
  std::vector<int> MineSize;  // team places of mine floors 1 to 5
  int MineMinLevel = 0;
  int ArenaTopPlayerRank = 10;  // positions counted from 0 below this are top players
  int MaxGrowthSupportLevel = 50;
  int SupplyBoxPeriod = 10800;  // seconds
  int SupplyBoxGoldRewardAmount = 1500;
  int SupplyBoxGoldAdsRewardAmount = 3000;
  int SupplyBoxFeatherRewardAmount = 15;
  int SupplyBoxFeatherAdsRewardAmount = 30;
  int MaxNoticeListCount = 4;
  int ChampionArenaStartingSeason = 0;
  std::vector<int> ChampionArenaRewardGemList;  // seven gem rewards by rank band
  int ChamptionArenaResetDay = 1;               // weekday, 0 Sunday to 6 Saturday
  bool IsChampionArenaOpen = false;
  RECORD(SettingModel, AndroidRewardedAdKey, iOSRewardedAdKey, IsMaintenance, IsBeta, VirtualServerCount,
         VirtualServerAvailList, VirtualServerNewList, VirtualServerTypeList, MinAndroidVersion,
         MiniOSVersion, ReviewingiOSVersoin, MaxLevel, MaxRank, GuildMaxLevel, GuildRaidBossMaxTier,
         LimitGuildDonate, MaxGuildDonateValue, PickUpGachaCharacterId, PickUpGachaCharacterColor,
         PickUpGachaCharacterStar, SummonTableLinkKo, SummonTablePickUpLinkKo, SummonTableLinkEn,
         SummonTablePickUpLinkEn, AdMediationRatioiOS, AdMediationRatioAndroid, RefundlOfferMinLevel,
         RefundlOfferMinGem, RefundOfferPossibility, RefundOfferDuration, RefundOfferCoolTime,
         GuildReJoinCoolTime, GuildRaidBossHpIncrement, GuildRaidRewardTokenIncrement,
         GuildRaidRewardGoldIncrement, GuildRaidTraitIncrement, GuildRaidTimeDecrement,
         CloseStoreEditionVersion, MineSize, MineMinLevel, ArenaTopPlayerRank, MaxGrowthSupportLevel,
         SupplyBoxPeriod, SupplyBoxGoldRewardAmount, SupplyBoxGoldAdsRewardAmount,
         SupplyBoxFeatherRewardAmount, SupplyBoxFeatherAdsRewardAmount, MaxNoticeListCount,
         ChampionArenaStartingSeason, ChampionArenaRewardGemList, ChamptionArenaResetDay, IsChampionArenaOpen)
};

}  // namespace lumenfort
