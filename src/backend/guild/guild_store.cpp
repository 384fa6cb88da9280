/*
 * Keeps each guild as a JSON record in the world values, with derived keys beside it that find a
 * guild by name, give its name by id and list the guilds with room. Save and Remove take the old
 * derived keys away before they touch the record, and Save then writes new ones. The lists are
 * built from the records on first need, so methods that use them call EnsureLists first. The free
 * functions handle the player's side, the guild id and the applications in the read-only data, and
 * TakeIntoGuild changes both sides together.
 */
#include "backend/guild/guild_store.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>

#include "backend/rivals/world_values.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

const std::string kPrefix = "guild/";
const std::string kNamePrefix = "guild_name/";
const std::string kIdNamePrefix = "guild_name_of/";
const std::string kRoomPrefix = "guild_room/";  // then "0/" for open and "1/" for private guilds
const std::string kListsKey = "guild_lists_built";
const std::string kGuildKey = "guild_id";
const std::string kApplyKey = "apply_guild_list";
constexpr std::int64_t kSecondsPerHour = 3600;

std::string RoomKey(bool isPrivate, const std::string& guildId) {
  return kRoomPrefix + (isPrivate ? "1/" : "0/") + guildId;
}

void DeleteKey(SQLite::Database& connection, const std::string& key) {
  SQLite::Statement remove(connection, "DELETE FROM world WHERE key = ?");
  remove.bind(1, key);
  remove.exec();
}

// The keys from `prefix` onwards that begin with it, in order, at most `count`.
std::vector<std::string> KeysFrom(SQLite::Database& connection, const std::string& prefix,
                                  std::size_t count) {
  // SQL's substr counts from 1: "guild_room/0/" has 13 characters, so the guild id starts at 14.
  // The lower bound on the key skips everything sorted before the prefix, and the substr test
  // drops what follows its last match.
  SQLite::Statement select(connection,
                           "SELECT substr(key, ?1) FROM world WHERE key >= ?2 AND substr(key, 1, ?3) = ?2 "
                           "ORDER BY key LIMIT ?4");
  SQLite::bind(select, static_cast<int>(prefix.size()) + 1, prefix, static_cast<int>(prefix.size()),
               static_cast<std::int64_t>(count));
  std::vector<std::string> keys;
  while (select.executeStep()) keys.push_back(select.getColumn(0).getString());
  return keys;
}

}  // namespace

std::optional<Json> GuildStore::Find(const std::string& guildId) {
  // GuildOf gives an empty id for a player without a guild, which ends here as no guild.
  if (guildId.empty()) return std::nullopt;
  const auto text = WorldValues(connection_).Get(kPrefix + guildId);
  if (!text) return std::nullopt;
  return ParseJson(*text);
}

void GuildStore::Save(const std::string& guildId, const Json& guild) {
  EnsureLists();
  // The order matters: Unlist reads the stored record to learn the old name, so it must run before
  // the new record replaces it. Otherwise a renamed guild would still be found under its former
  // name.
  Unlist(guildId);
  WorldValues(connection_).Set(kPrefix + guildId, DumpJson(guild));
  List(guildId, guild);
}

void GuildStore::Remove(const std::string& guildId) {
  EnsureLists();
  Unlist(guildId);
  DeleteKey(connection_, kPrefix + guildId);
}

std::optional<std::string> GuildStore::IdOfName(const std::string& name) {
  EnsureLists();
  return WorldValues(connection_).Get(kNamePrefix + name);
}

std::string GuildStore::NameOf(const std::string& guildId) {
  EnsureLists();
  return WorldValues(connection_).Get(kIdNamePrefix + guildId).value_or("");
}

std::vector<std::string> GuildStore::WithRoom(std::size_t count) {
  EnsureLists();
  // Open guilds come first and private ones only fill up the rest: for a count of 5 with two open
  // guilds, up to three private ones follow.
  std::vector<std::string> ids = KeysFrom(connection_, kRoomPrefix + "0/", count);
  if (ids.size() < count) {
    const std::vector<std::string> closed = KeysFrom(connection_, kRoomPrefix + "1/", count - ids.size());
    ids.insert(ids.end(), closed.begin(), closed.end());
  }
  return ids;
}

void GuildStore::List(const std::string& guildId, const Json& guild) {
  WorldValues world(connection_);
  world.Set(kNamePrefix + guild.value("name", ""), guildId);
  world.Set(kIdNamePrefix + guildId, guild.value("name", ""));
  // A full guild gets no room key, so WithRoom passes it over until a save with fewer members
  // lists it again.
  if (guild.value("members", Json::object()).size() < kGuildMaxMembers)
    world.Set(RoomKey(guild.value("isPrivate", false), guildId), "");
}

void GuildStore::Unlist(const std::string& guildId) {
  const auto stored = WorldValues(connection_).Get(kPrefix + guildId);
  if (!stored) return;
  const Json guild = ParseJson(*stored);
  const std::string nameKey = kNamePrefix + guild.value("name", "");
  // The name key is deleted only while it still points to this guild, so another guild listed
  // under the same name keeps its entry.
  if (WorldValues(connection_).Get(nameKey) == guildId) DeleteKey(connection_, nameKey);
  DeleteKey(connection_, kIdNamePrefix + guildId);
  // Both keys are deleted, whichever the guild had; deleting an absent key does nothing.
  for (const bool isPrivate : {false, true}) DeleteKey(connection_, RoomKey(isPrivate, guildId));
}

void GuildStore::EnsureLists() {
  WorldValues world(connection_);
  if (world.Get(kListsKey)) return;
  world.Set(kListsKey, "1");
  // Ids collects every id before the loop starts, so the table is not written while a query is
  // still stepping through it. Find and List do not call EnsureLists themselves.
  for (const std::string& guildId : Ids()) {
    if (const auto guild = Find(guildId)) List(guildId, *guild);
  }
}

std::string GuildOf(PlayerStore& player) {
  return player.Data(DataStore::kReadOnly, kGuildKey).value_or("");
}

std::vector<std::string> Applications(PlayerStore& player) {
  const auto text = player.Data(DataStore::kReadOnly, kApplyKey);
  return text ? ParseJson(*text).value("ApplyGuildList", std::vector<std::string>{})
              : std::vector<std::string>{};
}

void SetApplications(PlayerStore& player, const std::vector<std::string>& guildIds) {
  player.SetData(DataStore::kReadOnly, kApplyKey, DumpJson(Json{{"ApplyGuildList", guildIds}}));
}

// Changes only the JSON passed in; the caller has to save it.
void WithdrawApplication(Json& guild, const std::string& playerId) {
  Json& applicants = guild["applicants"];
  applicants.erase(std::remove(applicants.begin(), applicants.end(), Json(playerId)), applicants.end());
  if (guild.contains(kAskedHoursKey)) guild[kAskedHoursKey].erase(playerId);
}

// Withdraws the player's other applications and saves those guilds, but changes `guild` only in
// memory, so the caller must save it for the membership to last. The player's own data is written
// here.
void TakeIntoGuild(SQLite::Database& connection, const std::string& guildId, Json& guild,
                   const std::string& playerId, std::int64_t now) {
  PlayerStore joiner(connection, playerId);
  GuildStore store(connection);
  for (const std::string& appliedId : Applications(joiner)) {
    // The joined guild is skipped because the caller holds its copy, which is updated below.
    if (appliedId == guildId) continue;
    auto applied = store.Find(appliedId);
    if (!applied) continue;
    WithdrawApplication(*applied, playerId);
    store.Save(appliedId, *applied);
  }
  SetApplications(joiner, {});
  WithdrawApplication(guild, playerId);
  // The member starts with zeroed counts, replacing any earlier row. The time is kept in whole
  // hours, so 7300 seconds becomes 2.
  guild["members"][playerId] = {
      {"TotalDonate", 0}, {"Score", 0}, {"RaidScore", 0}, {"LastTimeStamp", now / kSecondsPerHour}};
  joiner.SetData(DataStore::kReadOnly, kGuildKey, guildId);
}

std::vector<std::string> GuildStore::Ids() {
  SQLite::Statement select(connection_, "SELECT substr(key, ?) FROM world WHERE key >= ? AND key < ?");
  select.bind(1, static_cast<int>(kPrefix.size()) + 1);
  select.bind(2, kPrefix);
  // The range from "guild/" up to "guild0" holds just the guild records; keys such as
  // "guild_name/" sort after it, since '_' follows '0'.
  select.bind(3, "guild0");  // '0' follows '/'
  std::vector<std::string> ids;
  while (select.executeStep()) ids.push_back(select.getColumn(0).getString());
  return ids;
}

}  // namespace lumenfort::backend
