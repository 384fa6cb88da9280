#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "backend/title/title.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// Gives a new world's rivals guilds to find, open and private, with members, a chat line and battle
// scores, and teams in the mine, so that its top floor is full and the floors below have room. Once per
// world, inside the caller's transaction, after the rivals themselves.
void SeedRivalGuildsAndMine(SQLite::Database& connection, const Title& title, std::int64_t now);

// Lets the rivals among a guild's members live through the whole hours since they last did, as a real
// member finds them: now and then one writes a line in the chat, stamped within a whole hour gone by, and
// each looks in once a day at an hour of its own, which is when it was last seen. Seeded by the guild and the
// hour, so the same hours give the same lines; a long absence counts its last day only. Answers whether the
// guild changed, for the caller to save.
bool LetRivalsChat(SQLite::Database& connection, const std::string& guildId, Json& guild, std::int64_t now);

// Lets rivals without a guild ask to join a real player's private guild with room: one each whole hour
// gone by since the guild was last seen, until a few wait. Chosen by the guild and the hour, so the same
// hours bring the same applicants. Answers whether the guild changed, for the caller to save.
bool LetRivalsApply(SQLite::Database& connection, const std::string& guildId, Json& guild, std::int64_t now);

// Lets the rival masters of the guilds a player without a guild has asked to join answer, as they look in
// once each whole hour: an application made in an earlier hour is taken in while the guild has room, and
// turned down when it is full. The first guild to take the player in ends their other applications.
void LetRivalMastersAnswer(SQLite::Database& connection, const std::string& playerId, std::int64_t now);

// The most rival applicants a guild keeps waiting at once.
inline constexpr std::size_t kRivalApplicantsWaiting = 3;

// The most chat lines a guild keeps; the oldest go first.
inline constexpr std::size_t kGuildKeptMessages = 50;

}  // namespace lumenfort::backend
