#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "backend/storage/player_store.h"
#include "backend/title/title.h"
#include "base/json_fwd.h"

namespace lumenfort::backend {

// The guild battle's weekly seasons. Damage counts for the member on the players' board and for the guild
// on the guilds' board of the player's server; when a week ends both boards are kept under the season's
// name, every guild records where it finished, and the new week starts from nothing, except that the
// rivals' guilds fight again at once so that the boards are never empty. Each member collects the reward of
// the guild's last finished week once, with the next guild refresh.

// The season of a moment: whole weeks since 1970.
std::int64_t GuildSeasonOf(std::int64_t now);
// The guilds' and the players' boards of the player's server.
std::string GuildBoardOf(PlayerStore& player);
std::string GuildPlayerBoardOf(PlayerStore& player);
// A guild's level from its experience, at most the title's highest.
std::int64_t GuildLevel(const Json& guild, const Title& title);

// Closes the weeks that ended since the last call. Inside the caller's transaction, before it reads a
// guild.
void CloseEndedGuildSeasons(SQLite::Database& connection, std::int64_t now);

// Last week's result of the player's guild, paid to the player once: {"lastWeekPosition" (from 0, absent
// when unranked), "lastWeekScore", "lastWeekRewardToken", "lastWeekRewardGem"}; all 0 when already paid or
// when the guild has no finished week.
Json CollectLastWeek(PlayerStore& player, const Json& guild);

}  // namespace lumenfort::backend
