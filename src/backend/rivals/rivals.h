#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"

namespace lumenfort::backend {

// The simulated players that a new world starts with, so that a lone player finds opponents and rankings.
// They are ordinary accounts on every virtual server, from beginners to the strongest, each with a name,
// owned heroes at their growth, teams of 4 and 12, temples, an adventure group and a place on the boards.
// They never sign in; instead they act when a real player's refresh lets time pass (the mode's rules
// decide what they do), and every new champion season gives them fresh ratings.
//
// The house account is the champion arena's stand-in opponent: it has no key, keeps strong teams and never
// stands on a board.

inline constexpr int kRivalsPerServer = 100;
inline constexpr const char* kHousePlayerId = "0000000000000000";

// Seeds the rivals and the house account once per world; later calls change nothing. Runs inside the
// caller's transaction.
void SeedRivals(SQLite::Database& connection, const Title& title, std::int64_t now);

// The house account alone (a world without rivals still has it).
void SeedHouseAccount(SQLite::Database& connection, const Title& title, std::int64_t now);

bool IsRival(PlayerStore& player);

// Rivals on a board near the player, nearest first, at most `count`.
std::vector<std::string> RivalsNear(SQLite::Database& connection, const std::string& statistic,
                                    const std::string& playerId, int count);

// Gives every rival on the champion board a new rating for a new season.
void RerateRivals(SQLite::Database& connection, const std::string& statistic, std::int64_t season);

}  // namespace lumenfort::backend
