#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/storage/player_store.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// The guilds of a world, shared by their members. A guild is keyed by its master's player id, so handing
// the guild over moves it to a new key and rewrites what members and applicants hold of the old one.
//
// A guild is kept as one JSON object: "name", "isPrivate", "notice", "exp", "members" (rows by player id
// with what the guild counts of them), "applicants" (player ids, oldest first) and "messages" (the chat).
// Beside them the store keeps which guild holds each name and which guilds have room, so that founding and
// recommending stay quick in a world of many guilds.
class GuildStore {
 public:
  explicit GuildStore(SQLite::Database& connection) : connection_(connection) {}

  std::optional<Json> Find(const std::string& guildId);
  void Save(const std::string& guildId, const Json& guild);
  void Remove(const std::string& guildId);
  // Every guild's id, in no promised order.
  std::vector<std::string> Ids();
  // The guild of that name, if any, and a guild's name ("" for none), each without reading the guild.
  std::optional<std::string> IdOfName(const std::string& name);
  std::string NameOf(const std::string& guildId);
  // Up to `count` guilds with room for one more member, open ones first, in the order of their ids.
  std::vector<std::string> WithRoom(std::size_t count);

 private:
  // Builds the name and room lists for guilds stored before the store kept them.
  void EnsureLists();
  void List(const std::string& guildId, const Json& guild);
  void Unlist(const std::string& guildId);

  SQLite::Database& connection_;
};

// The most members a guild holds, its master among them.
inline constexpr std::size_t kGuildMaxMembers = 15;

// The guild a player belongs to, "" for none; kept in the player's read-only "guild_id".
std::string GuildOf(PlayerStore& player);

// The guilds a player has asked to join, oldest first; kept in the player's read-only "apply_guild_list".
std::vector<std::string> Applications(PlayerStore& player);
void SetApplications(PlayerStore& player, const std::vector<std::string>& guildIds);

// Takes a player into a guild (saved by the caller, who has checked its room): the player's applications
// to it and to every other guild are withdrawn.
void TakeIntoGuild(SQLite::Database& connection, const std::string& guildId, Json& guild,
                   const std::string& playerId, std::int64_t now);

// Removes a player from a guild's applicants, with the hour they asked in.
void WithdrawApplication(Json& guild, const std::string& playerId);

// Where a guild notes the hour each applicant asked in: player id to whole hours since 1970.
inline const std::string kAskedHoursKey = "askedHours";

}  // namespace lumenfort::backend
