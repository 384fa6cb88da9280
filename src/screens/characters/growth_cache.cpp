#include "screens/characters/growth_cache.h"

#include "net/gateway/server_network_manager.h"

namespace lumenfort {

GrowthCache GatewayGrowthCache(ServerNetworkManager& gateway) {
  return {.inventory = gateway.inventory.get(),
          .user = gateway.user.get(),
          .catalog = gateway.catalog.get(),
          .setting = gateway.setting.get(),
          .tables = &gateway.Services().Balance(),
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.templeData.get(),
          .templeBuffValues = gateway.templeBalanceInfo.BuffValueTable,
          .hiddenCharacters = &gateway.HiddenCharacter().HiddenCharacterList,
          .dungeonRewards = &gateway.DungeonRewardList()};
}

}  // namespace lumenfort
