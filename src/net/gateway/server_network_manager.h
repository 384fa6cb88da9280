#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "net/gateway/gateway_services.h"
#include "rules/balance/title_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/daily_models.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/mine_models.h"
#include "rules/models/notice_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/temple_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class BackendClient;
class AccountRequests;
class DungeonRequests;
class GrowthRequests;
class AdventureRequests;
class DailyRequests;
class InventoryRequests;
class MailRequests;
class PurchaseRequests;
class RewardRequests;
class AdRequests;
class SignInRequests;
class SummonRequests;
class TokenShopRequests;
class ArenaRequests;
class ChampionArenaRequests;
class RankingRequests;
class TowerRequests;
class GuildRequests;
class GuildRaidRequests;
class GuildBattleRequests;
class MineRequests;
struct DungeonRewardPatternInfoModel;

// A date-time that every real one follows: the first moment of year 1, in seconds since 1970.
inline constexpr double kSmallestDateTime = -62'135'596'800.0;

// The game's one client of the backend and the holder of everything the backend told it: the player's
// account, holdings, shop, mail, guild, arenas and the title's settings and tables. Screens read these
// models; the request families below change them when answers arrive, each answer in a later frame.
//
// The gateway is small on purpose: it owns the cached state and hands out one object per family of
// requests (`ServerNetworkManager::Instance()->SignIn().Login(...)`). How a request is sent, logged and
// answered is written once, in script_request.h. Answers that arrive after the gateway is gone are dropped.
class ServerNetworkManager : public engine::Component {
 public:
  // `client` and `services` must outlive the gateway, which hands the backend title id to the client.
  ServerNetworkManager(BackendClient& client, GatewayServices& services, std::string titleId);
  ~ServerNetworkManager() override;

  // The gateway of the loaded scenes, found once and then kept; none when there is none.
  static ServerNetworkManager* Instance();

  SignInRequests& SignIn() { return *signIn_; }
  AccountRequests& Account() { return *account_; }
  InventoryRequests& Stock() { return *stock_; }
  DungeonRequests& Dungeon() { return *dungeon_; }
  GrowthRequests& Growth() { return *growth_; }
  SummonRequests& Summon() { return *summon_; }
  MailRequests& Mail() { return *mail_; }
  PurchaseRequests& Purchase() { return *purchase_; }
  TokenShopRequests& TokenShop() { return *tokenShop_; }
  RewardRequests& Rewards() { return *rewards_; }
  AdRequests& Ads() { return *ads_; }
  DailyRequests& Daily() { return *daily_; }
  AdventureRequests& Adventure() { return *adventure_; }
  ArenaRequests& ArenaBattles() { return *arena_; }
  ChampionArenaRequests& ChampionBattles() { return *championArena_; }
  RankingRequests& Rankings() { return *rankings_; }
  TowerRequests& Tower() { return *tower_; }
  GuildRequests& Guilds() { return *guilds_; }
  GuildRaidRequests& GuildRaid() { return *guildRaid_; }
  GuildBattleRequests& GuildBattles() { return *guildBattles_; }
  MineRequests& Mine() { return *mine_; }

  BackendClient& Client() { return client_; }
  GatewayServices& Services() { return services_; }
  // The phase text of the publisher's table for a step of the login.
  void SetLoginPhase(std::string_view key);

  // A character at its starting growth (start star, level 1, no gear, skills at 1); none without a
  // growth row.
  CharacterPtr GetDefaultCharacterInstance(std::string_view characterId) const;
  // The ingredient that a dungeon floor of this reward pattern ("IG1" to "IG3") and tier gives.
  static std::string GetRewardIngredientId(const DungeonRewardPatternInfoModel& rewardPatternInfo,
                                           std::string_view rewardPattern, int rewardTier);

  // Wraps an answer's step so that it does nothing once the gateway is destroyed.
  template <typename Step>
  auto WhileAlive(Step step) {
    return
        [self = engine::Handle<ServerNetworkManager>(this), step = std::move(step)](const auto&... values) {
          if (self) step(values...);
        };
  }

  // --- The cached server state ---
  int testingServerScriptRevision = -1;
  std::string AuthKey;
  bool isLoggedIn = false;
  std::string PushToken;
  bool isFailedBefore = false;
  std::shared_ptr<SettingModel> setting;
  std::optional<std::vector<HotTimeEventInfoModel>> hotTimeEventInfo;
  std::shared_ptr<CatalogModel> catalog = std::make_shared<CatalogModel>();
  int tokenShopRefreshPrice = 0;
  DailyRewardListModel dailyRewardTable;
  HiddenCharacterModel hiddenCharacter;
  SummonLevelBenefitModel summonLevelBenefitInfo;
  int pickupCharacterExchagePrice = 0;
  std::shared_ptr<UserModel> user;
  bool isDefaultSettingsAppplied = false;
  bool isUseRewardBoosterTicket = false;
  std::shared_ptr<GuildModel> guild;
  std::shared_ptr<GuildConfigModel> guildConfig;
  PostListModel post;
  std::shared_ptr<InventoryModel> inventory = std::make_shared<InventoryModel>();
  std::vector<std::string> purchasedGemPackageList;
  std::vector<std::string> receivedGrowthSupportFristRewardList;
  std::vector<std::string> receivedGrowthSupportSecondRewardList;
  double nextAvailableWeeklyPackageTimeSeconds = kSmallestDateTime;
  double nextAvailableWeeklyBoosterPackageTimeSeconds = kSmallestDateTime;
  double nextAvailableMonthlyPackageTimeSeconds = kSmallestDateTime;
  int lastSupplyBoxTimeStamp = 0;
  int usedSubRewardBoosterTicket = 0;
  ArenaModel arena;
  ChampionArenaModel championArena;
  std::vector<ChampionArenaLogModel> ChampionArenaBattleRecord;
  DailyLimitAndUseCountListModel dungeonSpecialDailyLimitAndUseList;
  DailyLimitAndUseCountListModel dungeonHardDailyLimitAndUseList;
  std::vector<DungeonRewardCacheModel> dungeonRewardList;
  int tutorialProgress = 1;
  LeaderboardModel leaderboard;
  std::vector<DailyQuestModel> dailyQuestList;
  AdventureGroupBalanceModel adventureGroupBalanceData;
  AdventureGroupModel adventureGroup;
  std::vector<MineModel> mineList;
  int MineCooldownLeft = 0;
  std::vector<std::string> MineUsedCharacterIdList;
  std::vector<MineFloorModel> MineFloorList;
  float lastMineRefreshedLocalTime = -1;
  TempleBalanceModel templeBalanceInfo;
  std::shared_ptr<TempleListModel> templeData = std::make_shared<TempleListModel>();
  TowerInfoModel towerBalanceInfo;
  int lastClearTowerFloor = 0;
  std::vector<NoticeModel> noticeList;
  std::vector<std::string> recentMatchList;
  std::string loginChainPhaseText;

  // --- Properties ---
  bool IsLoggedIn() const { return isLoggedIn; }
  const SettingModel* Setting() const { return setting.get(); }
  const std::optional<std::vector<HotTimeEventInfoModel>>& HotTimeEventInfo() const {
    return hotTimeEventInfo;
  }
  const std::shared_ptr<CatalogModel>& Catalog() const { return catalog; }
  int TokenShopRefreshPrice() const { return tokenShopRefreshPrice; }
  const DailyRewardListModel& DailyRewardTable() const { return dailyRewardTable; }
  const HiddenCharacterModel& HiddenCharacter() const { return hiddenCharacter; }
  const SummonLevelBenefitModel& SummonLevelBenefitInfo() const { return summonLevelBenefitInfo; }
  int PickupCharacterExchagePrice() const { return pickupCharacterExchagePrice; }
  const std::shared_ptr<UserModel>& User() const { return user; }
  const std::shared_ptr<GuildModel>& Guild() const { return guild; }
  const std::shared_ptr<GuildConfigModel>& GuildConfig() const { return guildConfig; }
  const PostListModel& Post() const { return post; }
  const std::shared_ptr<InventoryModel>& Inventory() const { return inventory; }
  const std::vector<std::string>& PurchasedGemPackageList() const { return purchasedGemPackageList; }
  const std::vector<std::string>& ReceivedGrowthSupportFristRewardList() const {
    return receivedGrowthSupportFristRewardList;
  }
  const std::vector<std::string>& ReceivedGrowthSupportSecondRewardList() const {
    return receivedGrowthSupportSecondRewardList;
  }
  int UsedSubRewardBoosterTicket() const { return usedSubRewardBoosterTicket; }
  const ArenaModel& Arena() const { return arena; }
  const ChampionArenaModel& ChampionArena() const { return championArena; }
  const DailyLimitAndUseCountListModel& DungeonSpecialDailyLimitAndUseList() const {
    return dungeonSpecialDailyLimitAndUseList;
  }
  const DailyLimitAndUseCountListModel& DungeonHardDailyLimitAndUseList() const {
    return dungeonHardDailyLimitAndUseList;
  }
  const std::vector<DungeonRewardCacheModel>& DungeonRewardList() const { return dungeonRewardList; }
  int TutorialProgress() const { return tutorialProgress; }
  const LeaderboardModel& Leaderboard() const { return leaderboard; }
  const std::vector<DailyQuestModel>& DailyQuestList() const { return dailyQuestList; }
  const AdventureGroupBalanceModel& AdventureGroupBalanceData() const { return adventureGroupBalanceData; }
  const AdventureGroupModel& AdventureGroup() const { return adventureGroup; }
  const std::vector<MineModel>& MineList() const { return mineList; }
  const TempleBalanceModel& TempleBalanceInfo() const { return templeBalanceInfo; }
  const TempleListModel* TempleData() const { return templeData.get(); }
  const TowerInfoModel& TowerBalanceInfo() const { return towerBalanceInfo; }
  int LastClearTowerFloor() const { return lastClearTowerFloor; }
  const std::vector<NoticeModel>& NoticeList() const { return noticeList; }

  // True only while a booster ticket is held and the player's toggle is on.
  bool IsUseRewardBoosterTicket() const;
  void SetIsUseRewardBoosterTicket(bool isUse) { isUseRewardBoosterTicket = isUse; }
  // Seconds until each package may be bought again; negative once that time has passed.
  double LeftAvailableWeeklyPackageTimeSeconds() const;
  double LeftAvailableWeeklyBoosterPackageTimeSeconds() const;
  double LeftAvailableMonthlyPackageTimeSeconds() const;
  // Seconds until the supply box may be claimed again, never below 0.
  int SupplyBoxLeftSecond() const;

 private:
  double Now() const;

  BackendClient& client_;
  GatewayServices& services_;
  std::unique_ptr<SignInRequests> signIn_;
  std::unique_ptr<AccountRequests> account_;
  std::unique_ptr<InventoryRequests> stock_;
  std::unique_ptr<DungeonRequests> dungeon_;
  std::unique_ptr<GrowthRequests> growth_;
  std::unique_ptr<SummonRequests> summon_;
  std::unique_ptr<MailRequests> mail_;
  std::unique_ptr<PurchaseRequests> purchase_;
  std::unique_ptr<TokenShopRequests> tokenShop_;
  std::unique_ptr<RewardRequests> rewards_;
  std::unique_ptr<AdRequests> ads_;
  std::unique_ptr<DailyRequests> daily_;
  std::unique_ptr<AdventureRequests> adventure_;
  std::unique_ptr<ArenaRequests> arena_;
  std::unique_ptr<ChampionArenaRequests> championArena_;
  std::unique_ptr<RankingRequests> rankings_;
  std::unique_ptr<TowerRequests> tower_;
  std::unique_ptr<GuildRequests> guilds_;
  std::unique_ptr<GuildRaidRequests> guildRaid_;
  std::unique_ptr<GuildBattleRequests> guildBattles_;
  std::unique_ptr<MineRequests> mine_;
};

}  // namespace lumenfort
