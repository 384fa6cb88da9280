/*
 * Ties the request families to one gateway object and computes answers from the state they cache
 * on it. Construction hands each family a reference back to the gateway, and screens reach it
 * through the static lookup, which searches the current world and remembers the result. The timing
 * methods subtract the world clock from timestamps kept in the public fields, so they follow the
 * fields without any update step.
 */
#include "net/gateway/server_network_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/ad_requests.h"
#include "net/gateway/adventure_requests.h"
#include "net/gateway/arena_requests.h"
#include "net/gateway/champion_arena_requests.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/growth_requests.h"
#include "net/gateway/guild_battle_requests.h"
#include "net/gateway/guild_raid_requests.h"
#include "net/gateway/guild_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/mine_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/sign_in_requests.h"
#include "net/gateway/summon_requests.h"
#include "net/gateway/token_shop_requests.h"
#include "net/gateway/tower_requests.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

// The handle is returned by reference so that Instance can refill it in place.
engine::Handle<ServerNetworkManager>& CachedInstance() {
  static engine::Handle<ServerNetworkManager> instance;
  return instance;
}

constexpr int kTierWithTwoDigits = 10;

}  // namespace

// The families receive *this while the gateway is still being built. The cached fields, client_
// and services_ are declared before them and so are already initialised, but the constructor body
// has not run yet.
ServerNetworkManager::ServerNetworkManager(BackendClient& client, GatewayServices& services,
                                           std::string titleId)
    : client_(client),
      services_(services),
      signIn_(std::make_unique<SignInRequests>(*this)),
      account_(std::make_unique<AccountRequests>(*this)),
      stock_(std::make_unique<InventoryRequests>(*this)),
      dungeon_(std::make_unique<DungeonRequests>(*this)),
      growth_(std::make_unique<GrowthRequests>(*this)),
      summon_(std::make_unique<SummonRequests>(*this)),
      mail_(std::make_unique<MailRequests>(*this)),
      purchase_(std::make_unique<PurchaseRequests>(*this)),
      tokenShop_(std::make_unique<TokenShopRequests>(*this)),
      rewards_(std::make_unique<RewardRequests>(*this)),
      ads_(std::make_unique<AdRequests>(*this)),
      daily_(std::make_unique<DailyRequests>(*this)),
      adventure_(std::make_unique<AdventureRequests>(*this)),
      arena_(std::make_unique<ArenaRequests>(*this)),
      championArena_(std::make_unique<ChampionArenaRequests>(*this)),
      rankings_(std::make_unique<RankingRequests>(*this)),
      tower_(std::make_unique<TowerRequests>(*this)),
      guilds_(std::make_unique<GuildRequests>(*this)),
      guildRaid_(std::make_unique<GuildRaidRequests>(*this)),
      guildBattles_(std::make_unique<GuildBattleRequests>(*this)),
      mine_(std::make_unique<MineRequests>(*this)) {
  client_.SetTitleId(std::move(titleId));
}

// Defaulted here because destroying the unique_ptr members needs the complete request classes,
// which the header only forward-declares.
ServerNetworkManager::~ServerNetworkManager() = default;

ServerNetworkManager* ServerNetworkManager::Instance() {
  engine::Handle<ServerNetworkManager>& instance = CachedInstance();
  // The handle tests false once its gateway is destroyed, so a new scene's gateway is picked up by
  // another search. A failed search leaves it empty, and the next call searches again.
  if (!instance) {
    const engine::World* world = engine::World::Current();
    instance = world ? world->FindComponent<ServerNetworkManager>() : nullptr;
  }
  return instance.Get();
}

void ServerNetworkManager::SetLoginPhase(std::string_view key) {
  loginChainPhaseText = services_.PublisherText(key);
}

// Each call builds a new object, so a caller such as ReadStoredTeam may change its sub-star
// without touching the inventory.
CharacterPtr ServerNetworkManager::GetDefaultCharacterInstance(std::string_view characterId) const {
  const CharacterGrowthInfoModel* growth = services_.Balance().GetCharacterGrowth(characterId);
  if (!growth) return nullptr;
  return std::make_shared<CharacterInstanceModel>(
      std::string(characterId),
      GrowthInfoModel{.Star = growth->StartStar(), .SubStar = 0, .Rank = 0, .Level = 1, .Exp = 0},
      SlotInfoModel{}, SkillGrowthInfoModel{.Skill1Level = 1, .Skill2Level = 1, .Skill3Level = 1});
}

// Appends the tier, padded to two digits, to the ingredient that the pattern selects. With "IG2"
// and a second ingredient "ingredient_05", tier 3 gives "ingredient_05_03" and tier 12 gives
// "ingredient_05_12".
std::string ServerNetworkManager::GetRewardIngredientId(
    const DungeonRewardPatternInfoModel& rewardPatternInfo, std::string_view rewardPattern, int rewardTier) {
  std::string base;
  if (rewardPattern == "IG1") base = rewardPatternInfo.Ingredient1();
  if (rewardPattern == "IG2") base = rewardPatternInfo.Ingredient2();
  if (rewardPattern == "IG3") base = rewardPatternInfo.Ingredient3();
  // This ingredient ignores the tier: tier 7 still gives "ingredient_01_01".
  if (base == "ingredient_01") return base + "_01";
  return base + (rewardTier < kTierWithTwoDigits ? "_0" : "_") + std::to_string(rewardTier);
}

double ServerNetworkManager::Now() const {
  const engine::World* world = engine::World::Current();
  // Without a world the clock reads 0, so the package methods below then return the stored
  // timestamps themselves.
  return world ? world->WallClock().Now() : 0;
}

// The toggle is not cleared when the last ticket goes, so it takes effect again as soon as the
// count rises above 0.
bool ServerNetworkManager::IsUseRewardBoosterTicket() const {
  return inventory && inventory->BoosterTicket.Count > 0 && isUseRewardBoosterTicket;
}

// With a stored time of 1000, a clock at 940 gives 60 and a clock at 1030 gives -30. The field
// starts at kSmallestDateTime, so the result is far below 0 until a real time is stored.
double ServerNetworkManager::LeftAvailableWeeklyPackageTimeSeconds() const {
  return nextAvailableWeeklyPackageTimeSeconds - Now();
}

double ServerNetworkManager::LeftAvailableWeeklyBoosterPackageTimeSeconds() const {
  return nextAvailableWeeklyBoosterPackageTimeSeconds - Now();
}

double ServerNetworkManager::LeftAvailableMonthlyPackageTimeSeconds() const {
  return nextAvailableMonthlyPackageTimeSeconds - Now();
}

// With a last claim at 1000, a period of 600 and a clock at 1450.9, the clock is cut to 1450 and
// 150 seconds remain; at 1700 the difference of -100 becomes 0.
int ServerNetworkManager::SupplyBoxLeftSecond() const {
  const auto now = static_cast<std::int64_t>(std::trunc(Now()));
  // The 64-bit period makes the whole sum below 64-bit, so timestamp plus period cannot overflow
  // an int. Without settings the period counts as 0.
  const std::int64_t period = setting ? setting->SupplyBoxPeriod : 0;
  return static_cast<int>(std::max<std::int64_t>(0, lastSupplyBoxTimeStamp + period - now));
}

}  // namespace lumenfort
