#include <algorithm>
#include <array>

#include "backend/economy/holdings.h"
#include "backend/errors.h"
#include "backend/guild/guild_store.h"
#include "backend/rivals/rivals.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "backend/storage/accounts.h"
#include "base/json.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

// --- The guild raid: every member fights one boss a week, three times a day, each hero once a day. The
// boss pays a chest to every member as it falls below three quarters of its hit points (a tenth of its
// reward), below half (a fifth) and at the kill (all of it). The master may raise the next boss's tier
// once the boss is down. The rivals among the members strike too, as the hours pass. ---

constexpr int kMaxTeamUnits = 400;
constexpr int kRaidsPerDay = 3;
constexpr std::int64_t kMaxDamage = 2'000'000'000;
constexpr std::int64_t kBaseBossHp = 1'000'000;
constexpr std::int64_t kBaseRewardToken = 100;
constexpr std::int64_t kBaseRewardGold = 20'000;
constexpr std::int64_t kDaysPerSeason = 7;
constexpr int kTraitCount = 3;
constexpr std::array<const char*, 3> kBosses = {"boss_001", "boss_002", "boss_003"};
const std::string kPendingKey = "guild_raid_pending";
// Rivals in a guild raid as real members would: each lived hour one may strike, for a share in thousandths
// of the boss's full hit points that is split among the guild's rivals. However many they are, together
// they take about a quarter of the boss a day, so that it stands for the players through most of the week.
const std::string kRivalsHourKey = "rivalsHour";
constexpr int kRivalStrikeOdds = 8;
constexpr int kRivalLeastShare = 40;
constexpr int kRivalMostShare = 140;
constexpr std::int64_t kMostHoursLived = 24 * kDaysPerSeason;

// A damage stage: the chest keys it fills, the share of the reward in percent and the hit points (in
// quarters of the full) at or below which it is won.
struct Stage {
  const char* tokenKey;
  const char* goldKey;
  int percent;
  int quartersLeft;
};
constexpr std::array<Stage, 3> kStages = {{
    {"lastBossRewardQuarterToken", "lastBossRewardQuarterGold", 10, 3},
    {"lastBossRewardHalfToken", "lastBossRewardHalfGold", 20, 2},
    {"lastBossRewardToken", "lastBossRewardGold", 100, 0},
}};

std::int64_t SeasonOf(std::int64_t now) {
  return DayOf(now) / kDaysPerSeason;
}

struct Boss {
  std::int64_t maxHp;
  std::int64_t token;
  std::int64_t gold;
};
Boss BossOfTier(const Title& title, std::int64_t tier) {
  const SettingModel& settings = title.settings;
  return {kBaseBossHp + (tier - 1) * settings.GuildRaidBossHpIncrement,
          kBaseRewardToken + (tier - 1) * settings.GuildRaidRewardTokenIncrement,
          kBaseRewardGold + (tier - 1) * settings.GuildRaidRewardGoldIncrement};
}

// The guild's raid of the current season, a new boss when the season has turned.
Json& CurrentRaid(Json& guild, const Title& title, std::int64_t now) {
  Json& raid = guild["raid"];
  const std::int64_t season = SeasonOf(now);
  if (raid.is_object() && raid.value("season", std::int64_t{-1}) == season) return raid;
  const std::int64_t tier = raid.is_object() ? raid.value("nextTier", std::int64_t{1}) : 1;
  raid = {{"season", season}, {"tier", tier},
          {"nextTier", tier}, {"hp", BossOfTier(title, tier).maxHp},
          {"asked", false},   {"log", Json::array()}};
  return raid;
}

// Books one member's hit on the boss: the log, and the chest of every stage the hit passed for every
// member. Answers the damage dealt, no more than the hit points left.
std::int64_t Strike(Json& guild, Json& raid, const Boss& boss, const std::string& name, std::int64_t damage,
                    std::int64_t now) {
  const std::int64_t before = raid["hp"];
  const std::int64_t dealt = std::min(damage, before);
  const std::int64_t after = before - dealt;
  raid["hp"] = after;
  raid["log"].push_back({{"Name", name}, {"Damage", dealt}, {"TimeStamp", now / kSecondsPerHour}});
  for (const Stage& stage : kStages) {
    const std::int64_t line = boss.maxHp * stage.quartersLeft / 4;
    if (!(before > line && after <= line)) continue;
    for (auto& [id, counts] : guild["members"].items()) {
      Json& chest = counts["chest"];
      if (!chest.is_object()) chest = Json::object();
      chest[stage.tokenKey] = chest.value(stage.tokenKey, std::int64_t{0}) + boss.token * stage.percent / 100;
      chest[stage.goldKey] = chest.value(stage.goldKey, std::int64_t{0}) + boss.gold * stage.percent / 100;
    }
  }
  return dealt;
}

// Lets the rivals among the guild's members strike the boss through the whole hours since they last did,
// seeded by the guild and the hour so that the same hours bring the same hits.
void LetRivalsRaid(SQLite::Database& connection, const std::string& guildId, Json& guild, const Title& title,
                   std::int64_t now) {
  Json& raid = CurrentRaid(guild, title, now);
  const std::int64_t hour = now / kSecondsPerHour;
  const std::int64_t lived = raid.value(kRivalsHourKey, hour);
  raid[kRivalsHourKey] = hour;
  std::vector<std::string> rivals;
  for (const auto& [id, counts] : guild["members"].items()) {
    PlayerStore member(connection, id);
    if (IsRival(member)) rivals.push_back(id);
  }
  const Boss boss = BossOfTier(title, raid["tier"]);
  for (std::int64_t step = std::max(lived, hour - kMostHoursLived); step < hour; ++step) {
    for (const std::string& rival : rivals) {
      if (raid["hp"].get<std::int64_t>() <= 0) return;
      std::uint64_t seed = static_cast<std::uint64_t>(step);
      for (const char c : guildId + rival) seed = seed * 131 + static_cast<unsigned char>(c);
      Random random(seed);
      if (random.Range(0, kRivalStrikeOdds) != 0) continue;
      const std::int64_t damage = boss.maxHp * random.Range(kRivalLeastShare, kRivalMostShare + 1) / 1000 /
                                  static_cast<std::int64_t>(rivals.size());
      const std::int64_t dealt =
          Strike(guild, raid, boss, Accounts(connection).DisplayName(rival), damage, step * kSecondsPerHour);
      // Who strikes was about at that hour.
      Json& row = guild["members"][rival];
      row["RaidScore"] = row.value("RaidScore", std::int64_t{0}) + dealt;
      row["LastTimeStamp"] = std::max(row.value("LastTimeStamp", std::int64_t{0}), step);
    }
  }
}

struct Member {
  std::string guildId;
  Json guild;
  std::string id;
  Json& Row() { return guild["members"][id]; }
};

Member RequireMember(ScriptCall& call) {
  const std::string guildId = GuildOf(call.player);
  auto guild = GuildStore(call.player.Connection()).Find(guildId);
  if (!guild) throw Refusal("not_in_guild");
  LetRivalsRaid(call.player.Connection(), guildId, *guild, call.title, call.now);
  return {guildId, std::move(*guild), call.player.Id()};
}
void Save(ScriptCall& call, const Member& member) {
  GuildStore(call.player.Connection()).Save(member.guildId, member.guild);
}

// The heroes the player has sent against a boss today.
std::vector<std::string> UsedToday(Json& row, std::int64_t now) {
  if (row.value("raidUsedDay", std::int64_t{-1}) != DayOf(now)) return {};
  return row.value("raidUsed", std::vector<std::string>{});
}
int RaidsToday(const Json& row, std::int64_t now) {
  return row.value("RaidTimeStamp", std::int64_t{-1}) == DayOf(now) ? row.value("RaidCount", 0) : 0;
}

Json GuildRaidRefresh(ScriptCall& call) {
  Member member = RequireMember(call);
  const Json& raid = CurrentRaid(member.guild, call.title, call.now);
  const std::int64_t tier = raid["tier"];
  const Boss boss = BossOfTier(call.title, tier);
  const std::int64_t season = raid["season"];
  Json answer = {{"currentSeason", season},
                 {"bossId", kBosses[static_cast<std::size_t>(season) % kBosses.size()]},
                 {"bossTraitIndex", season % kTraitCount + 1},
                 {"bossHP", raid["hp"]},
                 {"bossMaxHP", boss.maxHp},
                 {"bossRewardToken", boss.token},
                 {"bossRewardGold", boss.gold}};
  const Json chest = member.Row().value("chest", Json::object());
  for (const Stage& stage : kStages) {
    answer[stage.tokenKey] = chest.value(stage.tokenKey, 0);
    answer[stage.goldKey] = chest.value(stage.goldKey, 0);
  }
  answer["usedCharacterIdList"] = DumpJson(UsedToday(member.Row(), call.now));
  answer["bossRaidLeftTime"] = (season + 1) * kDaysPerSeason * kSecondsPerDay - call.now;
  answer["bossRaidRecord"] = DumpJson(raid["log"]);
  answer["dailyLimitLeft"] = kRaidsPerDay - RaidsToday(member.Row(), call.now);
  answer["bossTier"] = tier;
  answer["didAskUpgradeBossTier"] = raid["asked"];
  Save(call, member);
  return answer;
}

Json GuildRaidReceiveRewards(ScriptCall& call) {
  Member member = RequireMember(call);
  Json chest = member.Row().value("chest", Json::object());
  if (chest.empty()) throw Refusal("no_reward");
  std::int64_t tokens = 0;
  std::int64_t gold = 0;
  for (const Stage& stage : kStages) {
    tokens += chest.value(stage.tokenKey, std::int64_t{0});
    gold += chest.value(stage.goldKey, std::int64_t{0});
  }
  if (gold > 0) call.player.AddCurrency("GD", gold);
  if (tokens > 0) AddTokens(call.player, "Guild", tokens);
  member.Row().erase("chest");
  Save(call, member);
  return chest;
}

Json GuildRaidStart(ScriptCall& call) {
  const std::vector<std::string> team =
      ReadOwnTeam(call.player, call.arguments.Text("currentCharacterSlotInfo", kMaxTeamUnits), kTeamPlaces);
  ReadSubStars(call.arguments.Text("currentCharacterSlotSubStars", kMaxTeamUnits), kTeamPlaces);
  Member member = RequireMember(call);
  const Json& raid = CurrentRaid(member.guild, call.title, call.now);
  if (raid["hp"].get<std::int64_t>() <= 0) throw Refusal("boss_defeated");
  Json& row = member.Row();
  if (RaidsToday(row, call.now) >= kRaidsPerDay) throw Refusal("exceeded_daily_limit");
  std::vector<std::string> used = UsedToday(row, call.now);
  for (const std::string& hero : team) {
    if (hero.empty()) continue;
    if (std::ranges::find(used, hero) != used.end()) throw Refusal("character_already_used");
    used.push_back(hero);
  }
  row["raidUsed"] = used;
  row["raidUsedDay"] = DayOf(call.now);
  row["RaidCount"] = RaidsToday(row, call.now) + 1;
  row["RaidTimeStamp"] = DayOf(call.now);
  call.player.SetData(DataStore::kInternal, kPendingKey, std::to_string(raid["season"].get<std::int64_t>()));
  Save(call, member);
  return Json::object();
}

// Books the damage of the started battle and hands out the chests of every stage it reached.
Json GuildRaidEnd(ScriptCall& call) {
  const std::int64_t damage = call.arguments.Integer("damage", 0, kMaxDamage);
  const std::int64_t season = call.arguments.Integer("season", 0, kMaxDamage);
  const auto pending = call.player.Data(DataStore::kInternal, kPendingKey);
  if (!pending || pending->empty()) throw Refusal("no_battle_started");
  call.player.SetData(DataStore::kInternal, kPendingKey, "");
  Member member = RequireMember(call);
  Json& raid = CurrentRaid(member.guild, call.title, call.now);
  if (std::to_string(season) != *pending || raid["season"] != season) throw Refusal("season_over");
  const Boss boss = BossOfTier(call.title, raid["tier"]);
  const std::int64_t dealt =
      Strike(member.guild, raid, boss, Accounts(call.player.Connection()).DisplayName(call.player.Id()),
             damage, call.now);
  Json& row = member.Row();
  row["RaidScore"] = row.value("RaidScore", std::int64_t{0}) + dealt;
  row["LastTimeStamp"] = call.now / kSecondsPerHour;
  Save(call, member);
  return Json::object();
}

// The master's answer to raising the next boss's tier, once per defeated boss.
Json UpgradeNextBossTier(ScriptCall& call) {
  const bool isAgree = call.arguments.Flag("isAgree");
  Member member = RequireMember(call);
  if (member.guildId != call.player.Id()) throw Refusal("not_master");
  Json& raid = CurrentRaid(member.guild, call.title, call.now);
  if (raid["hp"].get<std::int64_t>() > 0) throw Refusal("boss_alive");
  if (raid["asked"].get<bool>()) throw Refusal("already_answered");
  raid["asked"] = true;
  if (isAgree)
    raid["nextTier"] = std::min<std::int64_t>(raid["tier"].get<std::int64_t>() + 1,
                                              std::max(1, call.title.settings.GuildRaidBossMaxTier));
  Save(call, member);
  return {{"error", false}};
}

}  // namespace

void AddGuildRaidScripts(ScriptRegistry& registry) {
  registry.Add("guildRaidRefresh", GuildRaidRefresh);
  registry.Add("guildRaidReceiveRewards", GuildRaidReceiveRewards);
  registry.Add("guildRaidStart", GuildRaidStart);
  registry.Add("guildRaidEnd", GuildRaidEnd);
  registry.Add("upgradeNextBossTier", UpgradeNextBossTier);
}

}  // namespace lumenfort::backend
