/*
 * Gathers the gateway's models and the balance tables' character lookup into one HomeCache for the
 * screens to read.
 */
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"
#include "screens/home/home_menu.h"

namespace lumenfort {

HomeCache CacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance) {
  // Most fields are pointers into the gateway's own models and the lookup refers to the balance
  // tables, so both must outlive the cache. Callers fetch it anew for each use; the two numbers at
  // the end are copies.
  return {.user = gateway.User().get(),
          .inventory = gateway.Inventory().get(),
          .setting = gateway.Setting(),
          .post = &gateway.Post(),
          .adventureGroup = &gateway.AdventureGroup(),
          .mines = &gateway.MineList(),
          .notices = &gateway.NoticeList(),
          .dailyQuests = &gateway.DailyQuestList(),
          .receivedGrowthFirst = &gateway.ReceivedGrowthSupportFristRewardList(),
          .receivedGrowthSecond = &gateway.ReceivedGrowthSupportSecondRewardList(),
          .summonBenefits = &gateway.SummonLevelBenefitInfo(),
          .characterVisual = [&balance](std::string_view id) { return balance.GetCharacterVisual(id); },
          .tutorialProgress = gateway.TutorialProgress(),
          .supplyBoxLeftSecond = gateway.SupplyBoxLeftSecond()};
}

}  // namespace lumenfort
