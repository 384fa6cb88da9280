/*
 * Gathers user, inventory, limits, events and tower state from the gateway into one struct for
 * reading.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort {

// Many members are plain pointers into `gateway` and `balance` and own nothing. Take a new cache
// when needed instead of keeping one, since it must not outlive either object or the data they
// hold.
DungeonCache DungeonCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance) {
  // An empty event holder becomes a null pointer, so readers have to test for it.
  const auto& events = gateway.HotTimeEventInfo();
  return {.user = gateway.User().get(),
          .inventory = gateway.Inventory().get(),
          .balance = &balance,
          .dungeonRewards = &gateway.DungeonRewardList(),
          .hardDailyLimits = &gateway.DungeonHardDailyLimitAndUseList(),
          .specialDailyLimits = &gateway.DungeonSpecialDailyLimitAndUseList(),
          .hotTimeEvents = events ? &*events : nullptr,
          .tower = &gateway.TowerBalanceInfo(),
          .temple = gateway.TempleData(),
          .lastClearTowerFloor = gateway.LastClearTowerFloor(),
          .usedSubRewardBoosterTicket = gateway.UsedSubRewardBoosterTicket(),
          .isUseRewardBoosterTicket = gateway.IsUseRewardBoosterTicket(),
          .adventureGroupLevel = gateway.AdventureGroup().Level};
}

}  // namespace lumenfort
