#include "backend/guild/guild_seasons.h"
#include "backend/guild/guild_store.h"
#include "backend/leaderboards.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

const std::string kPowerBoard = "power_player_total";
constexpr int kGuildRankRows = 50;

// The game reports the total power of the player's heroes; the board ranks it on the player's server.
Json UpdatePlayerPower(ScriptCall& call) {
  const std::int64_t power = call.arguments.Integer("power", 0, kMaxAmount);
  Leaderboards(call.player.Connection())
      .SetValue(ScopedStatistic(kPowerBoard, ServerIdOf(call.player)), call.player.Id(), power);
  return Json::object();
}

// The guild battle ranking of the player's server, one row per guild named by its master, with the guild
// names beside it. Without a guild the player's own line is left out; an unranked guild stands at -1.
Json GetGuildArenaRank(ScriptCall& call) {
  SQLite::Database& connection = call.player.Connection();
  CloseEndedGuildSeasons(connection, call.now);
  Leaderboards boards(connection);
  const std::string board = GuildBoardOf(call.player);
  GuildStore guilds(connection);
  Json rows = Json::array();
  Json names = Json::array();
  for (const LeaderboardEntry& entry : boards.Top(board, 0, kGuildRankRows)) {
    rows.push_back(ToJsonValue(entry));
    names.push_back(guilds.NameOf(entry.playerId));
  }
  Json answer = {{"guildRankList", DumpJson(rows)}, {"guildNameList", DumpJson(names)}, {"myGuildRank", -1}};
  const std::string guildId = GuildOf(call.player);
  if (const auto guild = guilds.Find(guildId)) {
    answer["myGuildId"] = guildId;
    answer["myGuildName"] = guild->value("name", "");
    answer["myGuildLevel"] = GuildLevel(*guild, call.title);
    answer["myGuildScore"] = guild->value("score", 0);
    if (boards.Value(board, guildId)) answer["myGuildRank"] = boards.Position(board, guildId);
  }
  return answer;
}

}  // namespace

void AddRankingScripts(ScriptRegistry& registry) {
  registry.Add("updatePlayerPower", UpdatePlayerPower);
  registry.Add("getGuildArenaRank", GetGuildArenaRank);
}

}  // namespace lumenfort::backend
