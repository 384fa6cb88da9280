/*
 * Gathers the gateway's current pointers, lists and levels into one DeployCache. The cache owns
 * none of the objects it points at, so fetch a new one for each use instead of keeping it.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/characters/deploy/deploy_links.h"

namespace lumenfort {

DeployCache DeployCacheOf(ServerNetworkManager& gateway) {
  return {.user = gateway.user.get(),
          .inventory = gateway.inventory.get(),
          .catalog = gateway.catalog.get(),
          .balance = &gateway.Services().Balance(),
          .guild = gateway.guild.get(),
          .mineUsedCharacterIdList = gateway.MineUsedCharacterIdList,
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.templeData.get(),
          .templeBuffValues = gateway.templeBalanceInfo.BuffValueTable};
}

}  // namespace lumenfort
