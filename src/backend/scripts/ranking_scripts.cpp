#include "backend/leaderboards.h"
#include "backend/scripts/arena_rules.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

const std::string kPowerBoard = "power_player_total";

// The game reports the total power of the player's heroes; the board ranks it on the player's server.
Json UpdatePlayerPower(ScriptCall& call) {
  const std::int64_t power = call.arguments.Integer("power", 0, kMaxAmount);
  Leaderboards(call.player.Connection())
      .SetValue(ScopedStatistic(kPowerBoard, ServerIdOf(call.player)), call.player.Id(), power);
  return Json::object();
}

// The guild battle ranking. Until the player belongs to a guild there is no own line: rank -1.
Json GetGuildArenaRank(ScriptCall& call) {
  (void)call;
  return {{"guildRankList", "[]"}, {"guildNameList", "[]"}, {"myGuildRank", -1}};
}

}  // namespace

void AddRankingScripts(ScriptRegistry& registry) {
  registry.Add("updatePlayerPower", UpdatePlayerPower);
  registry.Add("getGuildArenaRank", GetGuildArenaRank);
}

}  // namespace lumenfort::backend
