/*
 * Fills a new world with guilds and mine teams made of rivals, and later catches guilds up with
 * the hours gone by. LetRivalsChat and LetRivalsApply compare the current whole hour with a mark
 * kept in the guild and play the hours between, at most the last kMostHoursLived. Their draws are
 * seeded from the guild id and the hour, so a replay of the same state gives the same outcome.
 * Both change the guild Json in place and rely on the caller to save it, while
 * LetRivalMastersAnswer and the seeding save guilds themselves.
 */
#include "backend/guild/rival_guilds.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "backend/guild/guild_seasons.h"
#include "backend/guild/guild_store.h"
#include "backend/leaderboards.h"
#include "backend/rivals/rivals.h"
#include "backend/rivals/world_values.h"
#include "backend/scripts/arena_rules.h"
#include "backend/storage/accounts.h"
#include "backend/storage/player_store.h"
#include "base/json.h"
#include "base/random.h"

namespace lumenfort::backend {
namespace {

const std::string kSeededKey = "rival_guilds_seeded";
constexpr std::int64_t kMiningSeconds = 12 * kSecondsPerHour;

// `line` is the one chat message the guild starts with, written under its master's name.
struct RivalGuild {
  const char* name;
  bool isPrivate;
  int members;  // with the master
  const char* notice;
  const char* line;
};
// Members are dealt out in this order, 12 + 6 + 14 + 9 + 15 = 56 rivals in all. Seeding does not
// check the sizes against kGuildMaxMembers, so an entry must not exceed it; the last one is
// exactly full.
constexpr std::array<RivalGuild, 5> kGuilds = {{
    {"Lantern Keepers", false, 12, "Raid every day!", "Boss is down to half, keep going"},
    {"Dusk Wardens", false, 6, "New members welcome", "Who is up for the guild battle?"},
    {"Ember Hall", false, 14, "Donate gold each day", "Thanks for the donations"},
    {"Silver Oath", true, 9, "Apply and tell us your level", "Accepted two more today"},
    {"Night Crowns", true, 15, "Top guild. Full for now", "Good fight everyone"},
}};
// What rivals say in their guild's chat, and how often: one chance in kChatOdds each hour.
constexpr std::array<const char*, 8> kChatLines = {"Raid is up, hit it before the reset",
                                                   "Donated my gold for today",
                                                   "Who is up for the guild battle?",
                                                   "Nice work on the boss everyone",
                                                   "Back from the mine, floor three is full",
                                                   "Anyone need help with the tower?",
                                                   "Thanks for the likes",
                                                   "Good luck in the arena tonight"};
constexpr int kChatOdds = 6;
constexpr std::int64_t kMostHoursLived = 24;
constexpr int kHoursPerDay = 24;
const std::string kLivedKey = "rivalsLivedHour";
// A mark apart from kLivedKey, because chat and applications are caught up by separate calls; with
// a shared mark the first call would use up the other's hours.
const std::string kAppliedKey = "rivalsAppliedHour";
const std::string kApplyKey = "apply_guild_list";

// Rival teams per floor from 1 to 5; the top floor is filled to its size below.
constexpr std::array<int, 5> kMineTeams = {8, 4, 3, 2, -1};

// Gives exactly four entries, with "" for a slot that is not set; the mine seeding indexes
// heroes[0] to heroes[3] on that ground.
std::vector<std::string> HeroesOf(PlayerStore& player) {
  const Json team = ParseJson(player.Data(DataStore::kReadOnly, "character_slot_arena").value_or("{}"));
  std::vector<std::string> heroes;
  for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) heroes.push_back(team.value(slot, ""));
  return heroes;
}

// Every rival member looks in once a day, at an hour of the day of its own, and is seen then: its stamp
// moves to the last such hour in [from, to). A whole day lived sees every one of them.
void LetRivalsLookIn(const std::string& guildId, Json& guild, const std::vector<std::string>& rivals,
                     std::int64_t from, std::int64_t to) {
  // Nothing to do when no whole hour has passed, which includes a guild's first visit, when both
  // ends are the current hour.
  if (from >= to) return;
  for (const std::string& rival : rivals) {
    std::uint64_t seed = 0;
    // The seed holds no date, so a rival keeps the same hour of the day in this guild from one day
    // to the next. The unsigned seed may wrap around, which is well defined.
    for (const char c : guildId + rival) seed = seed * 131 + static_cast<unsigned char>(c);
    const std::int64_t hourOfDay = Random(seed).Range(0, kHoursPerDay);
    // Steps back from the last hour lived to the nearest one that falls on hourOfDay. With to =
    // 100 and hourOfDay = 5: 99 - 5 = 94, 94 % 24 = 22, and 99 - 22 = 77, which is hour 5 of its
    // day. Adding kHoursPerDay before the second remainder keeps the step from going negative.
    const std::int64_t seen = to - 1 - ((to - 1 - hourOfDay) % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
    if (seen < from) continue;
    Json& row = guild["members"][rival];
    // The larger stamp wins, so a rival who spoke in the chat later than this hour is not moved
    // back.
    row["LastTimeStamp"] = std::max(row.value("LastTimeStamp", std::int64_t{0}), seen);
  }
}

}  // namespace

bool LetRivalsChat(SQLite::Database& connection, const std::string& guildId, Json& guild, std::int64_t now) {
  std::vector<std::string> rivals;
  for (const auto& [memberId, row] : guild["members"].items()) {
    PlayerStore member(connection, memberId);
    if (IsRival(member)) rivals.push_back(memberId);
  }
  // Leaves before the mark is written, so a guild without rivals is neither changed nor saved on
  // this account.
  if (rivals.empty()) return false;
  const std::int64_t hour = now / kSecondsPerHour;
  const bool isFirst = !guild.contains(kLivedKey);
  // Without a mark the guild counts as lived up to now: no past is made up, and only the new mark
  // is left to save.
  const std::int64_t lived = guild.value(kLivedKey, hour);
  guild[kLivedKey] = hour;
  Json& messages = guild["messages"];
  // The current hour is left out, as it is not over yet; it is played on a later visit. With a
  // mark of 1000 and an hour of 1030, the steps run from 1006 to 1029.
  for (std::int64_t step = std::max(lived, hour - kMostHoursLived); step < hour; ++step) {
    std::uint64_t seed = static_cast<std::uint64_t>(step);
    for (const char c : guildId) seed = seed * 131 + static_cast<unsigned char>(c);
    // The order of the draws is part of the result: whether anyone speaks, who, which line, which
    // second of the hour. Adding or moving a draw changes what every hour still to be played
    // brings.
    Random random(seed);
    if (random.Range(0, kChatOdds) != 0) continue;
    const std::string& speaker =
        rivals[static_cast<std::size_t>(random.Range(0, static_cast<int>(rivals.size())))];
    messages.push_back({{"Id", speaker},
                        {"Name", Accounts(connection).DisplayName(speaker)},
                        {"Message", kChatLines[static_cast<std::size_t>(random.Range(0, kChatLines.size()))]},
                        {"TimeStamp", step * kSecondsPerHour + random.Range(0, kSecondsPerHour)}});
    // Each pass adds a single line, so dropping a single line is enough to hold the limit.
    if (messages.size() > kGuildKeptMessages) messages.erase(messages.begin());
    // Who speaks was about at that hour.
    Json& row = guild["members"][speaker];
    // Member stamps count whole hours, while a message's "TimeStamp" counts seconds.
    row["LastTimeStamp"] = std::max(row.value("LastTimeStamp", std::int64_t{0}), step);
  }
  // Runs after the chat over the same capped span; both only ever raise a stamp.
  LetRivalsLookIn(guildId, guild, rivals, std::max(lived, hour - kMostHoursLived), hour);
  return isFirst || lived != hour;
}

bool LetRivalsApply(SQLite::Database& connection, const std::string& guildId, Json& guild, std::int64_t now) {
  // These early returns leave the mark as it was. A guild that turns private again is therefore
  // caught up from its old mark, within the limit of kMostHoursLived.
  if (!guild.value("isPrivate", false)) return false;
  // The guild id is its master's player id, so it opens the master's own store.
  PlayerStore master(connection, guildId);
  if (IsRival(master)) return false;
  const std::int64_t hour = now / kSecondsPerHour;
  const bool isFirst = !guild.contains(kAppliedKey);
  const std::int64_t lived = guild.value(kAppliedKey, hour);
  // Set before any limit is looked at, so hours in which the guild was full or had enough
  // applicants are spent and bring nobody later.
  guild[kAppliedKey] = hour;
  Json& applicants = guild["applicants"];
  const auto waits = [&](const std::string& id) {
    return std::ranges::find(applicants, Json(id)) != applicants.end();
  };
  std::vector<std::string> free;
  for (const LeaderboardEntry& entry : Leaderboards(connection).Top("power_player_total", 0, kMaxBoardRows)) {
    PlayerStore rival(connection, entry.playerId);
    if (IsRival(rival) && GuildOf(rival).empty() && !waits(entry.playerId)) free.push_back(entry.playerId);
  }
  // Sorted by id so that a pick does not hang on the order of the board, which shifts as power
  // changes.
  std::ranges::sort(free);
  for (std::int64_t step = std::max(lived, hour - kMostHoursLived); step < hour && !free.empty(); ++step) {
    // Applicants of every kind count towards the limit, real players too. With one waiting and
    // three hours to play, two rivals join the queue and the third hour ends the loop.
    if (applicants.size() >= kRivalApplicantsWaiting || guild["members"].size() >= kGuildMaxMembers) break;
    std::uint64_t seed = static_cast<std::uint64_t>(step);
    for (const char c : guildId) seed = seed * 131 + static_cast<unsigned char>(c);
    Random random(seed);
    const auto pick = free.begin() + random.Range(0, static_cast<int>(free.size()));
    PlayerStore rival(connection, *pick);
    Json applied = ParseJson(rival.Data(DataStore::kReadOnly, kApplyKey).value_or("{}"));
    // The application is noted on both sides, in the rival's list and in the guild's applicants.
    // The rival's side is stored at once, so the two agree only if the caller saves the guild.
    applied["ApplyGuildList"].push_back(guildId);
    rival.SetData(DataStore::kReadOnly, kApplyKey, DumpJson(applied));
    applicants.push_back(*pick);
    // Taken out so that a later hour of the same visit cannot pick this rival again; `pick` is
    // invalid from here on.
    free.erase(pick);
  }
  return isFirst || lived != hour;
}

void LetRivalMastersAnswer(SQLite::Database& connection, const std::string& playerId, std::int64_t now) {
  PlayerStore player(connection, playerId);
  std::vector<std::string> applied = Applications(player);
  if (applied.empty() || !GuildOf(player).empty()) return;
  const std::int64_t hour = now / kSecondsPerHour;
  GuildStore store(connection);
  // Collects the applications that stay open. Whatever is passed over without being added here
  // leaves the player's list at the end.
  std::vector<std::string> waiting;
  for (const std::string& guildId : applied) {
    auto guild = store.Find(guildId);
    PlayerStore master(connection, guildId);
    // An application to a guild that is not found, or whose master is no rival, stays in the list
    // untouched.
    if (!guild || !IsRival(master)) {
      waiting.push_back(guildId);
      continue;
    }
    // Only an application the guild still holds is answered; any other is dropped from the player's list.
    const Json& applicants = (*guild)["applicants"];
    if (std::ranges::find(applicants, Json(playerId)) == applicants.end()) continue;
    Json& asked = (*guild)[kAskedHoursKey];
    if (!asked.contains(playerId)) {
      // Asked before the guilds noted the hour: this hour counts as the asking one.
      asked[playerId] = hour;
      store.Save(guildId, *guild);
    }
    // Asked in hour 500, the player is answered from hour 501 on, even if only minutes lie
    // between.
    if (asked[playerId].get<std::int64_t>() >= hour) {
      waiting.push_back(guildId);
      continue;
    }
    if ((*guild)["members"].size() >= kGuildMaxMembers) {
      WithdrawApplication(*guild, playerId);
      store.Save(guildId, *guild);
      continue;
    }
    TakeIntoGuild(connection, guildId, *guild, playerId, now);
    store.Save(guildId, *guild);
    // Returns without writing `waiting`: joining has already withdrawn the other applications, and
    // writing the list would bring them back.
    return;
  }
  // Entries are only ever left out, never added, so equal sizes mean an unchanged list and no
  // write.
  if (waiting.size() != applied.size()) SetApplications(player, waiting);
}

void SeedRivalGuildsAndMine(SQLite::Database& connection, const Title& title, std::int64_t now) {
  WorldValues world(connection);
  if (world.Get(kSeededKey)) return;
  // Marked ahead of the work; the caller's transaction keeps the mark and the seeded data together
  // if a later step throws.
  world.Set(kSeededKey, "1");
  Leaderboards boards(connection);
  // The guilds are open to every server, and the guild battle matches players of one server: the members
  // come from every server in turn, so that a newcomer on any of them meets guild-battle opponents.
  std::vector<std::vector<std::string>> ofServer;
  // Server 1 goes by an empty id and the others by two digits, such as "02". At least one server
  // is listed, which the mine below needs for ofServer.front().
  for (int server = 1; server <= std::max(1, title.virtualServerCount); ++server) {
    const std::string serverId = server == 1 ? "" : fmt::format("{:02}", server);
    std::vector<std::string>& ids = ofServer.emplace_back();
    for (const LeaderboardEntry& entry :
         boards.Top(ScopedStatistic("power_player_total", serverId), 0, kMaxBoardRows))
      ids.push_back(entry.playerId);
    std::ranges::sort(ids);  // a mix of strengths in every guild
  }
  std::vector<std::string> members;
  // Takes the first id of each server, then the second of each, and so on. Lists {a, b} and {c}
  // give a, c, b. A round that adds nobody means that all lists are used up.
  for (std::size_t place = 0;; ++place) {
    const std::size_t before = members.size();
    for (const std::vector<std::string>& ids : ofServer)
      if (place < ids.size()) members.push_back(ids[place]);
    if (members.size() == before) break;
  }

  std::size_t next = 0;
  for (const RivalGuild& rival : kGuilds) {
    // Stops at the first guild that cannot be filled, even if a smaller one further on would fit.
    if (next + static_cast<std::size_t>(rival.members) > members.size()) break;
    // The first member dealt becomes master, and their id becomes the guild's key.
    const std::string masterId = members[next];
    Json guild = {
        {"name", rival.name},        {"isPrivate", rival.isPrivate}, {"notice", rival.notice},   {"exp", 0},
        {"members", Json::object()}, {"applicants", Json::array()},  {"messages", Json::array()}};
    std::int64_t score = 0;
    for (int n = 0; n < rival.members; ++n, ++next) {
      const std::string id = members[next];
      // Runs from 1000 to 17000 and starts over after 17 members. The first guild gets 1000 to
      // 12000, which makes its score 78000.
      const std::int64_t damage = 1000 * static_cast<std::int64_t>(next % 17 + 1);
      score += damage;
      guild["members"][id] = {
          {"TotalDonate", 0}, {"Score", damage}, {"LastTimeStamp", now / kSecondsPerHour}};
      PlayerStore member(connection, id);
      member.SetData(DataStore::kReadOnly, "guild_id", masterId);
      boards.SetValue(GuildPlayerBoardOf(member), id, damage);
    }
    guild["messages"].push_back({{"Id", masterId},
                                 {"Name", Accounts(connection).DisplayName(masterId)},
                                 {"Message", rival.line},
                                 {"TimeStamp", now}});
    // The guild's score is the sum of its members' scores, and the same number goes on the guild
    // board, so the two agree from the start.
    guild["score"] = score;
    guild["board"] = "arena_guild";
    boards.SetValue("arena_guild", masterId, score);
    GuildStore(connection).Save(masterId, guild);
  }

  const std::vector<std::string>& rivals = ofServer.front();
  // Runs on across the floors, so no rival is placed twice: the first four floors take 8 + 4 + 3 +
  // 2 = 17 rivals and the top floor begins with the 18th.
  std::size_t miner = 0;
  for (int floor = 1; floor <= static_cast<int>(kMineTeams.size()); ++floor) {
    const auto& sizes = title.settings.MineSize;
    int teams = kMineTeams[static_cast<std::size_t>(floor - 1)];
    // The top floor takes its size from the title's settings, or stays empty when they list no
    // size for it.
    if (teams < 0)
      teams =
          static_cast<std::size_t>(floor - 1) < sizes.size() ? sizes[static_cast<std::size_t>(floor - 1)] : 0;
    for (int n = 0; n < teams && miner < rivals.size(); ++n, ++miner) {
      // Miners are taken from the end of the sorted list, while the guilds were filled from its
      // front.
      PlayerStore player(connection, rivals[rivals.size() - 1 - miner]);
      const std::vector<std::string> heroes = HeroesOf(player);
      Json team = {{"floor", floor}, {"since", now},     {"ends", now + kMiningSeconds},
                   {"banked", 0.0},  {"heroes", heroes}, {"log", Json::array()}};
      Json mine = {{"teams", Json::array({team})}};
      // A mine holds four teams; the three unused ones are stored with floor 0.
      for (int empty = 1; empty < 4; ++empty) mine["teams"].push_back({{"floor", 0}, {"log", Json::array()}});
      player.SetData(DataStore::kInternal, "mine", DumpJson(mine));
      player.SetData(
          DataStore::kReadOnly, "mine_team_1",
          DumpJson(
              Json{{"Slot1", heroes[0]}, {"Slot2", heroes[1]}, {"Slot3", heroes[2]}, {"Slot4", heroes[3]}}));
      boards.SetValue("mine_floor_" + std::to_string(floor), player.Id(), 1);
    }
  }
}

}  // namespace lumenfort::backend
