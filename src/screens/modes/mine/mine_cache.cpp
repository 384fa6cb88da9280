/*
 * Fills a MineCache with pointers into the gateway's own lists and models and with copies of its
 * plain numbers, so gems added through `mines` land in the gateway's list and the result must not
 * outlive the gateway.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/mine/mine_links.h"

namespace lumenfort {

MineCache MineCacheOf(ServerNetworkManager& gateway) {
  return {.user = gateway.user.get(),
          .inventory = gateway.inventory.get(),
          .balance = &gateway.Services().Balance(),
          .setting = gateway.Setting(),
          .mines = &gateway.mineList,
          .floors = &gateway.MineFloorList,
          .mineCooldownLeft = gateway.MineCooldownLeft,
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.TempleData(),
          .templeBuffValues = gateway.TempleBalanceInfo().BuffValueTable};
}

}  // namespace lumenfort
