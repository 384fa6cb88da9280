/*
 * Copies the stored texts of a login, and of later re-reads, into the gateway's settings, user and
 * guild. StoredTexts wraps a map of texts and offers two ways to treat an absent key: fall back to
 * a given value, or leave the target as it was. ReadTitleData has to run before ReadPlayerData,
 * which merges the player's quest progress into the quest list that the title data fills.
 * ReadPlayerInfo re-reads a smaller part of the player's data into the same user and guild, so
 * these must exist by then.
 */
#include "net/gateway/login_data_reader.h"

#include <array>
#include <type_traits>

#include "base/log.h"
#include "base/text.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

constexpr std::size_t kMineFloorCount = 5;
constexpr std::string_view kServerTag = "Server";
constexpr std::string_view kPushOffTag = "PushOff";
// The server id is the last two characters of its tag.
constexpr std::size_t kServerIdLength = 2;

// One of the payload's maps of stored texts, read by the kinds that the keys hold.
class StoredTexts {
 public:
  // Keeps a reference, not a copy, so the map has to outlive this reader.
  explicit StoredTexts(const TextMap& texts) : texts_(texts) {}

  // The pointer leads into the map itself. Null means the key is absent; a key stored with an
  // empty text is still found.
  const std::string* Find(const std::string& key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
  }
  bool Has(const std::string& key) const { return Find(key) != nullptr; }

  // The fallback stands in for an absent key only; a text that is present goes through the
  // conversion whatever it holds.
  int IntOr(const std::string& key, int fallback) const {
    const std::string* text = Find(key);
    return text ? IntOfText(key, *text) : fallback;
  }
  bool FlagOr(const std::string& key, bool fallback) const {
    const std::string* text = Find(key);
    return text ? FlagOfText(key, *text) : fallback;
  }
  // Overwrites `target` only when the key is present.
  void Int(const std::string& key, int& target) const { target = IntOr(key, target); }
  void Flag(const std::string& key, bool& target) const { target = FlagOr(key, target); }
  // A record or list read from its JSON text, into a fresh value; absent keys leave `target` alone.
  template <typename T>
  void Parsed(const std::string& key, T& target) const {
    // The target is assigned after the whole text has been parsed, so a parse that throws leaves
    // it unchanged.
    if (const std::string* text = Find(key)) target = FromJsonText<T>(*text);
  }
  template <typename T>
  T ParsedOr(const std::string& key, T fallback) const {
    // `fallback` is this method's own copy, so overwriting it does not touch the caller's value.
    Parsed(key, fallback);
    return fallback;
  }

 private:
  const TextMap& texts_;
};

// The order matters: ReadBalanceTables picks the texts by index, so a key moved here would land in
// another table.
const std::array<std::string, 6> kBalanceKeys = {
    "balance_growth_json",    "balance_dungeon_normal_json", "balance_dungeon_special_json",
    "balance_character_json", "balance_skill_json",          "balance_dungeon_monster_json"};

// Rebuilds the list of mine floors from the settings. Both checks come before the list is cleared,
// so a fault leaves the former floors in place.
void ReadMineFloors(ServerNetworkManager& gateway) {
  // Tests the settings held by the gateway, not the key, so settings from an earlier read are
  // enough when this title data carries none.
  if (!gateway.setting) throw DataFault("the title data has no \"setting_json\"");
  const std::vector<int>& sizes = gateway.setting->MineSize;
  if (sizes.size() < kMineFloorCount) throw DataFault("\"MineSize\" has fewer than five floors");
  gateway.MineFloorList.clear();
  for (std::size_t floor = 1; floor <= kMineFloorCount; ++floor) {
    MineFloorModel row;
    row.Floor = static_cast<int>(floor);
    // Floors count from 1 and the sizes from 0: with sizes 1, 2, 3, 3, 4, floor 2 takes sizes[1]
    // and allows 2 teams. Sizes after the fifth are ignored.
    row.MaxAllowedTeamNumber = sizes[floor - 1];
    gateway.MineFloorList.push_back(row);
  }
}

void ReadBalanceTables(ServerNetworkManager& gateway, const StoredTexts& title) {
  for (const std::string& key : kBalanceKeys) {
    // All six tables are loaded together or not at all, so new tables are not mixed with old ones.
    // This check also makes the dereferences below valid, since Find returns null for an absent
    // key.
    if (!title.Has(key)) return;
  }
  gateway.Services().Balance().LoadDataFromServer({.balanceGrowth = *title.Find(kBalanceKeys[0]),
                                                   .balanceDungeonMain = *title.Find(kBalanceKeys[1]),
                                                   .balanceDungeonSpecial = *title.Find(kBalanceKeys[2]),
                                                   .balanceCharacter = *title.Find(kBalanceKeys[3]),
                                                   .balanceSkill = *title.Find(kBalanceKeys[4]),
                                                   .balanceDungeon = *title.Find(kBalanceKeys[5])});
}

// A guild value that lands in the guild rules, which must have been read at some login.
void ReadGuildRule(ServerNetworkManager& gateway, const StoredTexts& title, const std::string& key,
                   int GuildConfigModel::*field) {
  if (!title.Has(key)) return;
  // Rules read at an earlier login are enough; the fault comes only when the gateway holds none to
  // write into.
  if (!gateway.guildConfig) throw DataFault("\"" + key + "\" came without \"guild_reward_info\"");
  title.Int(key, (*gateway.guildConfig).*field);
}

void ReadProfileTags(ServerNetworkManager& gateway, const std::vector<std::string>& tags) {
  bool isPushOff = false;
  // Looks through all the tags before the server is sought, because the loop below returns at the
  // first server tag. The flag is set even when no tag matches, which clears one left from another
  // login.
  for (const std::string& tag : tags) isPushOff = isPushOff || Contains(tag, kPushOffTag);
  gateway.Services().SetPushOff(isPushOff);
  for (const std::string& tag : tags) {
    if (!Contains(tag, kServerTag)) continue;
    // A tag that contains "Server" has at least six characters, so the subtraction cannot go below
    // zero.
    const std::string id = tag.substr(tag.size() - kServerIdLength);
    // "Server07" gives "07". A bare "Server" ends in "er", which stands for no id and becomes the
    // empty text. Without a server tag the id stays as it was.
    gateway.user->ServerId = id == "er" ? "" : id;
    return;
  }
}

// The teams that both the login and a later re-read take. A team the backend has never stored is an empty
// one, so that a re-read also undoes picks that were never stored.
void ReadTeams(UserModel& user, const StoredTexts& readOnly, AbsentTeam absent) {
  // Works for team records of different types: the empty team is a default value of whatever type
  // the target has.
  const auto read = [&readOnly, absent](const std::string& key, auto& team) {
    if (absent == AbsentTeam::kKept)
      readOnly.Parsed(key, team);
    else
      team = readOnly.ParsedOr(key, std::decay_t<decltype(team)>{});
  };
  read("character_slot_dungeon", user.DungeonSlotInfo);
  read("character_slot_arena", user.ArenaSlotInfo);
  read("character_slot_arena_defence", user.ArenaDefenceSlotInfo);
  read("character_slot_champion_arena", user.ArenaChampionSlotInfo);
  read("character_slot_champion_arena_defence", user.ArenaChampionDefenceSlotInfo);
  read("character_slot_arena_guild", user.ArenaGuildSlotInfo);
  read("character_slot_mine_1", user.MineSlot1Info);
  read("character_slot_mine_2", user.MineSlot2Info);
  read("character_slot_mine_3", user.MineSlot3Info);
  read("character_slot_mine_4", user.MineSlot4Info);
}

// Attaches stored progress to the quest with the same id. Progress for an id that is not in the
// list is dropped, and if an id occurs twice in the progress, the later entry remains.
void MergeQuestProgress(ServerNetworkManager& gateway, const DailyQuestProgressModelList& progress) {
  for (const DailyQuestProgressModel& entry : progress.DailyProgressList) {
    for (DailyQuestModel& quest : gateway.dailyQuestList) {
      if (quest.QuestId != entry.Id) continue;
      quest.QuestProgressInfo = entry;
      break;
    }
  }
}

}  // namespace

// An absent key leaves the gateway's former value, so partial title data updates just what it
// carries. Values are written as they are read: a fault part way keeps those before it.
void ReadTitleData(ServerNetworkManager& gateway, const TextMap& titleData) {
  const StoredTexts title(titleData);
  if (const std::string* text = title.Find("setting_json"))
    gateway.setting = std::make_shared<SettingModel>(FromJsonText<SettingModel>(*text));
  // Follows the settings, whose mine sizes it reads, and runs even when this title data brought
  // none.
  ReadMineFloors(gateway);
  if (const std::string* text = title.Find("hot_time_event_info"))
    gateway.hotTimeEventInfo = FromJsonText<std::vector<HotTimeEventInfoModel>>(*text);
  ReadBalanceTables(gateway, title);
  title.Int("price_unlock_arena_daily_limit", gateway.arena.ResetPriceDailyLimit);
  title.Int("price_unlock_arena_cooldown", gateway.arena.ResetPriceCooldown);
  title.Int("price_refresh_token_shop", gateway.tokenShopRefreshPrice);
  title.Parsed("hidden_characters", gateway.hiddenCharacter);
  title.Parsed("balance_gacha_bonus_json", gateway.summonLevelBenefitInfo);
  title.Int("price_exchange_pickup_character", gateway.pickupCharacterExchagePrice);
  if (const std::string* text = title.Find("guild_reward_info"))
    gateway.guildConfig = std::make_shared<GuildConfigModel>(FromJsonText<GuildConfigModel>(*text));
  // These two have to follow the guild rules, which are replaced as a whole above; written
  // earlier, their values would be lost with the old rules.
  ReadGuildRule(gateway, title, "guild_create_price", &GuildConfigModel::CreateGuildPrice);
  ReadGuildRule(gateway, title, "guild_raid_boss_trait_power", &GuildConfigModel::GuildRaidBossTraitPower);
  // Replaces the whole quest list, including any progress merged into it, which then has to be
  // merged again.
  title.Parsed("daily_quest_data", gateway.dailyQuestList);
  title.Parsed("balance_adventure_group_json", gateway.adventureGroupBalanceData);
  title.Parsed("balance_temple_json", gateway.templeBalanceInfo);
  title.Parsed("balance_tower_json", gateway.towerBalanceInfo);
}

// Fills the user and guild from a login. Both are dereferenced without a check and have to exist
// before the call.
void ReadPlayerData(ServerNetworkManager& gateway, const std::string& playerId,
                    const BackendLoginPayload& payload) {
  UserModel& user = *gateway.user;
  user.BackendId = playerId;
  Log::Info("   >>>>>> id: {}", playerId);
  user.NickName = payload.displayName;
  Log::Info("   >>>>>> nickname: {}", payload.displayName);

  const StoredTexts readOnly(payload.readOnlyData);
  const StoredTexts playerData(payload.playerData);
  // These values fall back to those of a new player, so nothing is carried over from a player who
  // was logged in before.
  user.Level = readOnly.IntOr("level", 1);
  user.Exp = readOnly.IntOr("exp", 0);
  user.NextExp = readOnly.IntOr("next_exp", 0);
  user.IsMaxLevel = readOnly.FlagOr("is_max_level", false);
  user.SummonLevel = readOnly.IntOr("gacha_level", 1);
  user.SummonExp = readOnly.IntOr("gacha_exp", 0);
  user.GachaPointLevel = readOnly.IntOr("gacha_point_level", 1);
  // Unlike its neighbours, this count keeps its present value when the key is absent.
  readOnly.Int("daily_reward_count", user.DailyRewardCount);
  // Comes from the player data, a separate map from the read-only data that supplies the values
  // around it.
  gateway.tutorialProgress = playerData.IntOr("tutorial_progress", 1);
  ReadProfileTags(gateway, payload.tags);
  gateway.usedSubRewardBoosterTicket = readOnly.IntOr("booster_used_count", 0);
  readOnly.Parsed("dungeon_clear_normal", user.DungeonNormalClearInfo);
  readOnly.Parsed("dungeon_clear_hard", user.DungeonHardClearInfo);
  readOnly.Parsed("dungeon_clear_special", user.DungeonSpecialClearInfo);
  ReadTeams(user, readOnly, AbsentTeam::kEmpty);
  // Read outside ReadTeams, so a later re-read leaves the tower team alone; an absent key keeps
  // the present team here too.
  readOnly.Parsed("character_slot_tower", user.TowerSlotInfo);
  user.RegisteredGemCashback = readOnly.FlagOr("registered_gem_cashback", false);

  GuildModel& guild = *gateway.guild;
  // A player without a stored guild leaves both ids as they were, whereas ReadPlayerInfo empties
  // the guild id in that case.
  if (const std::string* guildId = readOnly.Find("guild_id")) {
    guild.GuildId = *guildId;
    guild.GuildMasterId = *guildId;
  }
  guild.ApplyGuildInfo = readOnly.ParsedOr("apply_guild_list", ApplyGuildListModel{});
  guild.LastLeaveGuildTimeStamp = readOnly.IntOr("last_guild_leave_timestamp", 0);
  gateway.lastSupplyBoxTimeStamp = readOnly.IntOr("last_supply_box_timestamp", 0);
  gateway.post = readOnly.ParsedOr("inbox", PostListModel{});
  // The progress is merged into quests already in the list, so with an empty list it would be
  // lost.
  if (readOnly.Has("daily_quest_progress"))
    MergeQuestProgress(gateway, readOnly.ParsedOr("daily_quest_progress", DailyQuestProgressModelList{}));
  readOnly.Parsed("purchased_gem_bunlde_list", gateway.purchasedGemPackageList);
  readOnly.Parsed("adventure_group_data", gateway.adventureGroup);

  const StoredTexts title(payload.titleData);
  const std::string* temples = readOnly.Find("temple_data");
  // The player's own temples come first, then the title's default. With neither, the pointer
  // becomes null, so code that uses it has to allow for that.
  if (!temples) temples = title.Find("default_temple_data");
  gateway.templeData =
      temples ? std::make_shared<TempleListModel>(FromJsonText<TempleListModel>(*temples)) : nullptr;

  readOnly.Int("tower_floor_progress", gateway.lastClearTowerFloor);
  readOnly.Parsed("growth_support_1_received_reward_list", gateway.receivedGrowthSupportFristRewardList);
  readOnly.Parsed("growth_support_2_received_reward_list", gateway.receivedGrowthSupportSecondRewardList);
  readOnly.Flag("is_default_settings_applied", gateway.isDefaultSettingsAppplied);
}

// Refreshes level, summon, guild id, teams and booster count after a login. It checks for the user
// and guild first, so when either is missing nothing has been written.
void ReadPlayerInfo(ServerNetworkManager& gateway, const TextMap& readOnlyData, AbsentTeam absent) {
  if (!gateway.user || !gateway.guild) throw DataFault("no player has logged in");
  const StoredTexts readOnly(readOnlyData);
  UserModel& user = *gateway.user;
  user.Level = readOnly.IntOr("level", 1);
  user.Exp = readOnly.IntOr("exp", 0);
  user.NextExp = readOnly.IntOr("next_exp", 0);
  user.IsMaxLevel = readOnly.FlagOr("is_max_level", false);
  // An absent key empties the id, so a player who no longer has a guild stops showing the old one.
  // The master's id is not touched.
  gateway.guild->GuildId = readOnly.Find("guild_id") ? *readOnly.Find("guild_id") : "";
  user.SummonLevel = readOnly.IntOr("gacha_level", 1);
  user.SummonExp = readOnly.IntOr("gacha_exp", 0);
  // The caller decides what an absent team means: kKept leaves the picks held in memory, any other
  // value replaces them with an empty team.
  ReadTeams(user, readOnly, absent);
  gateway.usedSubRewardBoosterTicket = readOnly.IntOr("booster_used_count", 0);
}

}  // namespace lumenfort
