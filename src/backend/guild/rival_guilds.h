#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "backend/title/title.h"

namespace lumenfort::backend {

// Gives a new world's rivals guilds to find, open and private, with members, a chat line and battle
// scores, and teams in the mine, so that its top floor is full and the floors below have room. Once per
// world, inside the caller's transaction, after the rivals themselves.
void SeedRivalGuildsAndMine(SQLite::Database& connection, const Title& title, std::int64_t now);

}  // namespace lumenfort::backend
