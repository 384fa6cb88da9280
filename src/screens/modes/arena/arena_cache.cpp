/*
 * Gathers the gateway's models into one ArenaCache for a single drawing. The pointers and the span
 * own nothing, so the result must not outlive the gateway's data; adventureGroupLevel is a copy.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/arena/arena_links.h"

namespace lumenfort {

ArenaCache ArenaCacheOf(ServerNetworkManager& gateway) {
  return {.user = gateway.user.get(),
          .inventory = gateway.inventory.get(),
          .balance = &gateway.Services().Balance(),
          .setting = gateway.Setting(),
          .arena = &gateway.Arena(),
          .championArena = &gateway.ChampionArena(),
          .leaderboard = &gateway.Leaderboard(),
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.TempleData(),
          .templeBuffValues = gateway.TempleBalanceInfo().BuffValueTable};
}

}  // namespace lumenfort
