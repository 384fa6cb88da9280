/*
 * Gathers what the gateway holds, together with the balance tables, into one RewardCache.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/rewards/reward_links.h"

namespace lumenfort {

// Most fields are borrowed pointers, so the gateway and the tables must outlive the result.
// Without a catalogue both package lists are null, and readers have to check for that.
RewardCache RewardCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance) {
  return {.user = gateway.User().get(),
          .inventory = gateway.Inventory().get(),
          .setting = gateway.Setting(),
          .balance = &balance,
          .post = &gateway.Post(),
          .dailyRewardTable = &gateway.DailyRewardTable(),
          .dailyQuests = &gateway.DailyQuestList(),
          .growthPackages = gateway.Catalog() ? &gateway.Catalog()->GrowthPackageList : nullptr,
          .expPotionBundles = gateway.Catalog() ? &gateway.Catalog()->ExpPotionBundleList : nullptr,
          .receivedGrowthSupportFirst = &gateway.ReceivedGrowthSupportFristRewardList(),
          .receivedGrowthSupportSecond = &gateway.ReceivedGrowthSupportSecondRewardList()};
}

}  // namespace lumenfort
