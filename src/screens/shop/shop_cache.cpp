/*
 * Gathers what the shop screens draw into one ShopCache, taking pointers to the gateway's models,
 * copies of its counters and time windows, and two lookups into the balance tables.
 */
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"
#include "screens/shop/shop_links.h"

namespace lumenfort {

// The pointers do not keep the models alive and both lambdas hold balance by reference, so the
// gateway's data and the tables must outlive the result. The windows are fixed at the call; fresh
// times need a new snapshot.
ShopCache ShopCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance) {
  return {.user = gateway.User().get(),
          .inventory = gateway.Inventory().get(),
          .catalog = gateway.Catalog().get(),
          .purchasedGemPackageList = &gateway.PurchasedGemPackageList(),
          .windows = {.weekly = gateway.LeftAvailableWeeklyPackageTimeSeconds(),
                      .weeklyBooster = gateway.LeftAvailableWeeklyBoosterPackageTimeSeconds(),
                      .monthly = gateway.LeftAvailableMonthlyPackageTimeSeconds()},
          .tokenShopRefreshPrice = gateway.TokenShopRefreshPrice(),
          .tutorialProgress = gateway.TutorialProgress(),
          .starPieces =
              [&balance](int star) {
                // A star outside the table needs nothing more.
                try {
                  return balance.GetStarUpInfo(star).MP;
                } catch (const BalanceError&) {
                  return 0;
                }
              },
          .characterVisual = [&balance](std::string_view id) { return balance.GetCharacterVisual(id); }};
}

}  // namespace lumenfort
