#include "app/saves/play_forward.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/saves/save_session.h"
#include "base/clock.h"
#include "base/json.h"
#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/user_model.h"

namespace lumenfort::saves {

namespace {

constexpr int kSittingsPerDay = 8;
// The daily quest of normal floors, and the floors it asks for.
constexpr std::string_view kFloorsQuest = "quest_001";
constexpr int kFloorsToday = 10;
constexpr int kSpecialDungeons = 2;
constexpr int kTopStars = 3;
constexpr int kArenaBattlesPerDay = 5;
constexpr int kArenaLossEvery = 3;  // one battle in three is lost, for a record of both
constexpr int kArenaBoardRows = 10;
constexpr int kGuildBattleDamage = 4000;
// The last days, on which the guild's battles are fought: a week and a day, so that a week that they
// scored in closes and pays its rewards.
constexpr int kGuildBattleDays = 8;
constexpr int kTeamPlaces = 4;
constexpr std::string_view kTenSummons = "bundle_gacha_normal_10";
constexpr std::string_view kOneSummon = "bundle_gacha_normal_01";
constexpr std::string_view kSummonTicket = "ticket_gacha";
constexpr std::string_view kSkipTicket = "ticket_skip";
// The gold bundle that also brings skip tickets, since the sweeps use up every ticket a day gives.
constexpr std::string_view kSkipTicketBundle = "bundle_gold_02";
constexpr std::string_view kGemPack = "bundle_gem_03";
// The ads watched at each sitting, while the day's views last; those that pay gems are left, so that the
// summons follow the seed.
constexpr std::array<std::string_view, 3> kWatchedAds = {"FreeExp", "ShopGold", "BattleGold"};
constexpr int kMostSweeps = 25;
constexpr std::string_view kGearPrefix = "gear_";
constexpr std::string_view kArenaBoard = "arena_default";
constexpr std::string_view kNotEnoughFeathers = "not_enough_feather";
constexpr std::string_view kDailyLimit = "exceeded_daily_limit";
// Gold kept back from buying potions, so that the save still has gold to spend.
constexpr std::int64_t kGoldReserve = 20'000;

// Potions and their bundles, largest first.
constexpr std::array<std::string_view, 3> kPotionsBigFirst = {"exp_potion_big", "exp_potion_normal",
                                                              "exp_potion_small"};
constexpr std::array<std::string_view, 3> kPotionBundles = {"bundle_exp_potion_03", "bundle_exp_potion_02",
                                                            "bundle_exp_potion_01"};

bool IsRefused(const Json& result, std::string_view reason) {
  return result.value("error", false) && result.value("reasonOfError", std::string()) == reason;
}

// Whether the start of a run was paid: false when the feathers ran short, and an error for any other
// refusal, which a save never plays through.
bool IsPaid(const Json& start, std::string_view call) {
  if (IsRefused(start, kNotEnoughFeathers)) return false;
  if (start.value("error", false))
    throw SaveError(fmt::format("{}: refused, {}", call, start.value("reasonOfError", std::string())));
  return true;
}

class ForwardPlayer {
 public:
  ForwardPlayer(SaveSession& session, ManualClock& clock, const SavePlan& plan, const BalanceTables& balance,
                int mineMinLevel)
      : session_(session), clock_(clock), plan_(plan), balance_(balance), mineMinLevel_(mineMinLevel) {
    const TextMap data = session_.ReadOnlyData();
    const auto team = data.find("character_slot_dungeon");
    if (team == data.end()) throw SaveError("the new player has no dungeon team");
    team_ = team->second;
  }

  void Play() {
    JoinGuild();
    if (!plan_.boosterCode.empty()) session_.RedeemCoupon(std::string(plan_.boosterCode));
    for (int day = 0; day < plan_.days; ++day) {
      for (int sitting = 0; sitting < kSittingsPerDay; ++sitting) {
        PlaySitting(day, sitting);
        clock_.Advance(static_cast<double>(kSecondsPerDay) / kSittingsPerDay);
      }
    }
    KeepPotions();
    KeepSkipTickets();
    if (!plan_.keptCode.empty()) session_.RedeemCoupon(std::string(plan_.keptCode));
    while (plan_.keepsTenSummon && Currency("GE") < PriceOf(kTenSummons, "GE"))
      session_.Script("grantStorePurchase", {{"itemId", std::string(kGemPack)}});
    ReportTodaysFloors();
  }

 private:
  // The share of a goal that is reached by the end of `day`.
  int ShareBy(int goal, int day) const { return goal * (day + 1) / plan_.days; }

  void PlaySitting(int day, int sitting) {
    // The feathers that time gave wait until the game asks for them, as its ticker does.
    session_.Script("featherRecharging");
    WatchAds();
    ClimbTower(ShareBy(plan_.towerFloors, day));
    const bool isArenaDay = day >= plan_.days - plan_.arenaDays;
    if (isArenaDay && sitting < kArenaBattlesPerDay) FightArena(sitting);
    if (day >= plan_.days - kGuildBattleDays && sitting == 0) FightForGuild();
    if (sitting == 0) CollectTheDay();
    bool hasFeathers = AdvanceCampaign(ShareBy(plan_.clearedDungeons * kNormalFloorCount, day));
    if (hasFeathers) hasFeathers = ClearHardStages();
    if (hasFeathers) hasFeathers = ClearSpecialFloors(day);
    if (hasFeathers && day == plan_.days - 1 && sitting == kSittingsPerDay - 1) hasFeathers = PlayEvening();
    if (hasFeathers && day >= plan_.days - plan_.chaseDays) hasFeathers = ChasePieces();
    while (hasFeathers && clearedFloors_ > 0) hasFeathers = ReplayBestFloor();
    if (sitting == 0) {
      // The arena's rivals strike back by a chance that follows the account's own id; the arena's gems are
      // kept out of the summons, so that the heroes do not change with the arena's rules.
      if (!isArenaDay) Summon();
      FeedHeroes();
      RaiseGear();
    }
    // The day ends with a look at the guild's chat and raid, through which its other members live their
    // day as they do for a player who looks in daily: they talk, strike the boss and are seen about.
    if (sitting == kSittingsPerDay - 1) {
      session_.Script("guildMessageRefresh");
      session_.Script("guildRaidRefresh");
    }
  }

  Json RunStart(const std::string& name, Json arguments, int sweeps = 0) {
    arguments["currentCharacterSlotInfo"] = team_;
    arguments["isSkip"] = sweeps > 0;
    arguments["playCount"] = std::max(sweeps, 1);
    return session_.TryScript(name, arguments);
  }

  // One dungeon battle, won with every star; false when the feathers ran out.
  bool WinFloor(int dungeon, int floor, bool hard, bool boosted = false) {
    return PlayFloor(dungeon, floor, hard, boosted) == Run::kWon;
  }

  enum class Run { kWon, kNoFeathers, kNoEntries };

  Run PlayFloor(int dungeon, int floor, bool hard, bool boosted) {
    const Json start = RunStart("dungeonStart", {{"selectedDungeonIndex", dungeon},
                                                 {"selectedFloorIndex", floor},
                                                 {"isHard", hard},
                                                 {"isNewWingPolicy", true}});
    if (IsRefused(start, kDailyLimit)) return Run::kNoEntries;
    if (!IsPaid(start, "dungeonStart")) return Run::kNoFeathers;
    session_.Script("dungeonEnd", {{"clearedDungeonIndex", dungeon},
                                   {"clearedFloorIndex", floor},
                                   {"isHard", hard},
                                   {"isClear", true},
                                   {"isUseBooster", boosted},
                                   {"star", kTopStars}});
    return Run::kWon;
  }

  // What is left of the day's entries of each chased stage that is already cleared; false when the
  // feathers ran out.
  bool ChasePieces() {
    for (const PieceChase& stage : plan_.chases) {
      if (stage.dungeon <= 0 || hardStages_ < (stage.dungeon - 1) * kHardFloorCount + stage.stage) continue;
      for (Run run = Run::kWon; run == Run::kWon;) {
        run = PlayFloor(stage.dungeon, stage.stage, true, stage.boosted);
        if (run == Run::kNoFeathers) return false;
      }
    }
    return true;
  }

  bool PlayEvening() {
    for (int run = 0; run < plan_.eveningRuns; ++run)
      if (!WinFloor(plan_.eveningDungeon, plan_.eveningFloor, false)) return false;
    return true;
  }

  bool AdvanceCampaign(int floorsDue) {
    while (clearedFloors_ < floorsDue) {
      const int dungeon = clearedFloors_ / kNormalFloorCount + 1;
      const int floor = clearedFloors_ % kNormalFloorCount + 1;
      if (!WinFloor(dungeon, floor, false)) return false;
      ++clearedFloors_;
    }
    return true;
  }

  // The hard stages of the dungeons whose normal floors are all cleared.
  bool ClearHardStages() {
    const int openDungeons = std::min(plan_.hardDungeons, clearedFloors_ / kNormalFloorCount);
    while (hardStages_ < openDungeons * kHardFloorCount) {
      if (!WinFloor(hardStages_ / kHardFloorCount + 1, hardStages_ % kHardFloorCount + 1, true)) return false;
      ++hardStages_;
    }
    return true;
  }

  // What each day hands out: the calendar's reward and the mail's attachments.
  void CollectTheDay() {
    session_.TryScript("requestDailyReward", {{"isMemoryPieceFull", false}});
    session_.TryScript("requestAttachedItemAll", Json());
  }

  bool ClearSpecialFloors(int day) {
    const int due = ShareBy(plan_.specialFloors * kSpecialDungeons, day);
    while (specialFloors_ < due && specialDay_ != day) {
      const int dungeon = specialFloors_ % kSpecialDungeons + 1;
      const int floor = specialFloors_ / kSpecialDungeons + 1;
      const Json start =
          RunStart("dungeonSpecialStart", {{"selectedDungeonIndex", dungeon}, {"selectedFloorIndex", floor}});
      if (!IsPaid(start, "dungeonSpecialStart")) return false;
      session_.Script("dungeonSpecialEnd", {{"clearedDungeonIndex", dungeon},
                                            {"clearedFloorIndex", floor},
                                            {"isClear", true},
                                            {"star", kTopStars}});
      ++specialFloors_;
      if (specialFloors_ % kSpecialDungeons == 0) specialDay_ = day;
    }
    return true;
  }

  // The feathers left over go to the highest floor cleared, for its experience and gold.
  // Swept with skip tickets while they last, as many runs at once as the feathers pay for.
  bool ReplayBestFloor() {
    const int dungeon = (clearedFloors_ - 1) / kNormalFloorCount + 1;
    const int floor = (clearedFloors_ - 1) % kNormalFloorCount + 1;
    const BackendInventory inventory = session_.Inventory();
    const int tickets = UsesIn(inventory, kSkipTicket);
    const auto feathers = inventory.currencies.find("FE");
    const std::int64_t held = feathers == inventory.currencies.end() ? 0 : feathers->second;
    const int perRun = balance_.GetDungeonMainTicketRewardInfo(dungeon).RT;
    const int runs =
        static_cast<int>(std::min<std::int64_t>({kMostSweeps, tickets, held / std::max(perRun, 1)}));
    if (runs <= 0) return tickets == 0 && WinFloor(dungeon, floor, false);
    const Json place = {{"selectedDungeonIndex", dungeon}, {"selectedFloorIndex", floor}, {"isHard", false}};
    Json start = place;
    start["isNewWingPolicy"] = true;
    if (!IsPaid(RunStart("dungeonStart", start, runs), "dungeonStart")) return false;
    Json end = place;
    end["playCount"] = runs;
    end["isUseBooster"] = false;
    session_.Script("dungeonEndSkipped", end);
    return true;
  }

  // The player comes back on a day whose ten normal floors are already fought, as a battle reports each
  // to the daily quests, so that the quest for them waits to be claimed. The save's days end the day
  // before a scripted run starts; the report is made on the run's day.
  void ReportTodaysFloors() {
    clock_.Advance(static_cast<double>(kSecondsPerDay));
    session_.Script("updateDailyQuestProgress",
                    {{"questId", std::string(kFloorsQuest)}, {"addedValue", kFloorsToday}});
  }

  void ClimbTower(int floorsDue) {
    while (towerFloors_ < floorsDue) {
      session_.Script("towerStart", {{"currentCharacterSlotInfo", team_}, {"floor", towerFloors_ + 1}});
      session_.Script("towerEnd", {{"isWin", true}});
      ++towerFloors_;
    }
  }

  void FightArena(int battle) {
    session_.Script("arenaRefresh");
    const std::string board = std::string(kArenaBoard);
    const std::vector<BackendLeaderboardEntry> rows =
        session_.LeaderboardAroundPlayer(board, kArenaBoardRows);
    const std::string& self = session_.PlayerId();
    const auto opponent = std::ranges::find_if(rows, [&](const auto& row) { return row.playerId != self; });
    if (opponent == rows.end()) throw SaveError("the arena has no one to fight");
    session_.Script("arenaStart",
                    {{"currentCharacterSlotInfo", team_},
                     {"opponentId", opponent->playerId},
                     {"currentCharacterSlotSubStars", DumpJson(Json(std::vector<int>(kTeamPlaces, 0)))}});
    session_.Script("arenaEnd", {{"isWin", battle % kArenaLossEvery != kArenaLossEvery - 1}});
  }

  // The day's guild battles; the guild's first look of the day also pays what its last week earned.
  void FightForGuild() {
    const Json guild = session_.Script("guildArenaRefresh");
    const std::string subStars = DumpJson(Json(std::vector<int>(kTeamPlaces, 0)));
    for (int left = guild.value("dailyLimitLeft", 0); left > 0; --left) {
      session_.Script("guildArenaStart",
                      {{"currentCharacterSlotInfo", team_}, {"currentCharacterSlotSubStars", subStars}});
      session_.Script("guildArenaEnd", {{"damage", kGuildBattleDamage}, {"season", guild["currentSeason"]}});
    }
  }

  void JoinGuild() {
    const Json answer = session_.Script("getGuildRecommendation");
    const Json guilds =
        ParseJson(answer.value("guildList", std::string("{}"))).value("GuildList", Json::array());
    const auto open =
        std::ranges::find_if(guilds, [](const Json& row) { return !row.value("IsPrivate", true); });
    if (open == guilds.end()) throw SaveError("no guild takes new members");
    session_.Script("guildJoin", {{"guildId", (*open)["GuildId"]}});
  }

  // Summons with the tickets held, then ten at once while the gems allow.
  void Summon() {
    for (int ticket = Uses(kSummonTicket); ticket > 0; --ticket)
      session_.Script("gacha", {{"gachaId", std::string(kOneSummon)}});
    if (summons_ >= plan_.summonsOfTen) return;
    const std::int64_t price = PriceOf(kTenSummons, "GE");
    if (Currency("GE") < price) return;
    session_.Script("gacha", {{"gachaId", std::string(kTenSummons)}});
    ++summons_;
  }

  std::int64_t PriceOf(std::string_view itemId, const std::string& currency) {
    if (catalog_.empty()) catalog_ = session_.Catalog();
    const auto entry = std::ranges::find(catalog_, itemId, &BackendCatalogItem::itemId);
    if (entry == catalog_.end() || !entry->prices.contains(currency))
      throw SaveError(fmt::format("the catalogue has no price for {} in {}", itemId, currency));
    return entry->prices.at(currency);
  }

  int Uses(std::string_view itemId) { return UsesIn(session_.Inventory(), itemId); }

  static int UsesIn(const BackendInventory& inventory, std::string_view itemId) {
    const auto item = std::ranges::find(inventory.items, itemId, &BackendItem::itemId);
    return item == inventory.items.end() ? 0 : item->uses.value_or(0);
  }

  std::int64_t Currency(const std::string& code) {
    const BackendInventory inventory = session_.Inventory();
    const auto amount = inventory.currencies.find(code);
    return amount == inventory.currencies.end() ? 0 : amount->second;
  }

  // Feeds the potions held, after buying what the gold allows beyond a reserve: first the heroes that a
  // second mine team would take, up to the level the mine asks for; then the team, and the second team
  // once more with what is left. Within each group the lowest goes first, so that the heroes grow side by
  // side; a feeding fills a hero up to the player's level as far as the potions go.
  void FeedHeroes() {
    BuyPotions(0);
    const std::vector<std::string> team = TeamHeroes();
    const std::vector<std::string> second = SecondMineTeam(team);
    if (FeedUpTo(second, mineMinLevel_) && Feed(team)) Feed(second);
  }

  // Feeds each hero, the lowest first, just up to `level`, or the player's level when that is lower;
  // false when the potions ran out.
  bool FeedUpTo(const std::vector<std::string>& heroes, int level) {
    const TextMap data = session_.ReadOnlyData();
    const auto player = data.find("level");
    const int playerLevel = player == data.end() ? 1 : std::stoi(player->second);
    std::vector<std::pair<GrowthInfoModel, std::string>> growths;
    for (const auto& [hero, growth] : HeroGrowths())
      if (std::ranges::find(heroes, hero) != heroes.end()) growths.emplace_back(growth, hero);
    std::ranges::stable_sort(growths, {}, [](const auto& entry) { return entry.first.Level; });
    for (const auto& [growth, hero] : growths) {
      if (growth.Level >= std::min(level, playerLevel)) continue;
      const CharacterInstanceModel character(hero, growth, {}, {});
      // One point past the room below `level` reaches it exactly.
      int need = playerLevel < level ? ExperienceRoom(character, playerLevel, balance_)
                                     : ExperienceRoom(character, level - 1, balance_) + 1;
      const BackendInventory inventory = session_.Inventory();
      std::string_view smallestHeld;
      for (const std::string_view potion : kPotionsBigFirst) {
        const int held = UsesIn(inventory, potion);
        const int exp = PotionExp(potion);
        const int used = std::min(held, need / exp);
        if (used > 0) UsePotions(hero, potion, used);
        need -= used * exp;
        if (held > used) smallestHeld = potion;
      }
      if (need > 0 && smallestHeld.empty()) return false;
      if (need > 0) UsePotions(hero, smallestHeld, 1);
    }
    return true;
  }

  void UsePotions(const std::string& hero, std::string_view potion, int count) {
    session_.Script("usePotion",
                    {{"characterId", hero}, {"potionId", std::string(potion)}, {"usedCount", count}});
  }

  // The experience that one potion gives, from the catalogue.
  int PotionExp(std::string_view potion) {
    if (catalog_.empty()) catalog_ = session_.Catalog();
    const auto entry = std::ranges::find(catalog_, potion, &BackendCatalogItem::itemId);
    const Json data =
        entry == catalog_.end() || entry->customData.empty() ? Json::object() : ParseJson(entry->customData);
    const int exp = std::stoi(data.value("exp", std::string("0")));
    if (exp <= 0) throw SaveError(fmt::format("the catalogue gives no experience for {}", potion));
    return exp;
  }

  // False when the potions ran out.
  bool Feed(const std::vector<std::string>& heroes) {
    std::vector<std::pair<int, std::string>> byLevel;
    const std::map<std::string, int> levels = HeroLevels();
    for (const std::string& hero : heroes)
      if (const auto level = levels.find(hero); level != levels.end())
        byLevel.emplace_back(level->second, hero);
    std::ranges::stable_sort(byLevel, {}, &std::pair<int, std::string>::first);
    for (const auto& [level, hero] : byLevel) {
      const Json fed = session_.TryScript("autoUsePotion", {{"characterId", hero}});
      if (IsRefused(fed, "not_enough_potions")) return false;
    }
    return true;
  }

  std::vector<std::string> TeamHeroes() const {
    std::vector<std::string> heroes;
    const Json team = ParseJson(team_);
    for (const auto& [place, hero] : team.items())
      if (hero.is_string() && !hero.get<std::string>().empty()) heroes.push_back(hero);
    return heroes;
  }

  // The heroes held outside the team that have grown most, then those of most stars: enough for one more
  // team, which thus stays the same from one feeding to the next.
  std::vector<std::string> SecondMineTeam(const std::vector<std::string>& team) {
    std::vector<std::pair<GrowthInfoModel, std::string>> held;
    for (auto& [hero, growth] : HeroGrowths())
      if (std::ranges::find(team, hero) == team.end()) held.emplace_back(growth, hero);
    std::ranges::stable_sort(held, std::greater<>(), [](const auto& entry) {
      return std::pair(entry.first.Level, entry.first.Star);
    });
    std::vector<std::string> heroes;
    for (const auto& [growth, hero] : held)
      if (heroes.size() < static_cast<std::size_t>(kTeamPlaces)) heroes.push_back(hero);
    return heroes;
  }

  // Each held hero's growth, by id, in the order the heroes were gained.
  std::vector<std::pair<std::string, GrowthInfoModel>> HeroGrowths() {
    std::vector<std::pair<std::string, GrowthInfoModel>> growths;
    for (const BackendItem& item : session_.Inventory().items) {
      if (!item.customData || !balance_.GetCharacterGrowth(item.itemId)) continue;
      const auto growth = item.customData->find("GrowthInfo");
      if (growth != item.customData->end())
        growths.emplace_back(item.itemId, FromJsonText<GrowthInfoModel>(growth->second));
    }
    return growths;
  }
  std::map<std::string, int> HeroLevels() {
    std::map<std::string, int> levels;
    for (const auto& [hero, growth] : HeroGrowths()) levels[hero] = growth.Level;
    return levels;
  }
  // The rewarded ads that a player watches as the day goes: potions, and gold worth a cleared floor.
  void WatchAds() {
    for (const std::string_view ad : kWatchedAds)
      session_.TryScript("getAdReward", {{"param", std::string(ad)}});
  }

  // Buys potion bundles, largest first, while the gold stays above the reserve; and at least `keep` of
  // each while any gold is left.
  void BuyPotions(int keep) {
    for (const std::string_view bundle : kPotionBundles) {
      const std::int64_t price = PriceOf(bundle, "GD");
      std::int64_t gold = Currency("GD");
      for (int bought = 0; gold >= price && (gold - price >= kGoldReserve || bought < keep); ++bought) {
        session_.Purchase(std::string(bundle), "GD", static_cast<int>(price));
        gold -= price;
      }
    }
  }

  // Raises the team's gear a level at a time, slot by slot, while the ingredients and gold allow; a hero
  // whose six gears stand above its rank ranks up.
  void RaiseGear() {
    const Json team = ParseJson(team_);
    for (const auto& [place, hero] : team.items()) {
      if (!hero.is_string() || hero.get<std::string>().empty()) continue;
      const CharacterGrowthInfoModel* growth = balance_.GetCharacterGrowth(hero.get<std::string>());
      if (!growth) continue;
      const std::vector<std::string> gears = GearIdsOf(*growth);
      Json levels = GearLevels(hero.get<std::string>());
      for (bool raised = true; raised;) {
        raised = false;
        for (std::size_t slot = 0; slot < gears.size(); ++slot) {
          const std::string key = fmt::format("Slot{}", slot + 1);
          const int next = levels.value(key, 0) + 1;
          const Json answer =
              session_.TryScript("upgradeGear", {{"characterId", hero},
                                                 {"itemSlotKey", key},
                                                 {"itemId", gears[slot].substr(kGearPrefix.size())},
                                                 {"itemNextLevel", next}});
          if (answer.value("error", false)) continue;
          levels[key] = next;
          raised = true;
        }
      }
    }
  }

  // The gear levels of a held hero, by slot.
  Json GearLevels(const std::string& hero) {
    for (const BackendItem& item : session_.Inventory().items) {
      if (item.itemId != hero || !item.customData) continue;
      const auto slots = item.customData->find("SlotInfo");
      if (slots != item.customData->end()) return ParseJson(slots->second);
    }
    return Json::object();
  }

  void KeepPotions() { BuyPotions(plan_.potionBundlesKept); }

  void KeepSkipTickets() {
    const std::int64_t price = PriceOf(kSkipTicketBundle, "GE");
    for (int bought = 0; bought < plan_.skipBundlesKept && Currency("GE") >= price; ++bought)
      session_.Purchase(std::string(kSkipTicketBundle), "GE", static_cast<int>(price));
  }

  SaveSession& session_;
  ManualClock& clock_;
  const SavePlan& plan_;
  const BalanceTables& balance_;
  int mineMinLevel_;
  std::string team_;
  int clearedFloors_ = 0;  // normal floors, counted through the dungeons in order
  int hardStages_ = 0;
  int specialFloors_ = 0;
  int specialDay_ = -1;
  int towerFloors_ = 0;
  int summons_ = 0;
  std::vector<BackendCatalogItem> catalog_;
};

}  // namespace

void PlayForward(SaveSession& session, ManualClock& clock, const SavePlan& plan, const BalanceTables& balance,
                 int mineMinLevel) {
  ForwardPlayer(session, clock, plan, balance, mineMinLevel).Play();
}

}  // namespace lumenfort::saves
