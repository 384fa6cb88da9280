#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outgame/views/offer_views.h"
#include "rules/models/inventory_model.h"
#include "rules/models/items_and_mail.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class OutgameController;

// Seconds until the weekly, weekly-booster and monthly packages may be bought again.
struct OfferWindows {
  double weekly = 0;
  double weeklyBooster = 0;
  double monthly = 0;
};

// The normal packages that the package promotion may show, in catalogue order: available, buyable now and
// not bought (the hero of the month by its name, or once its hero is owned).
std::vector<std::string> PromotionCandidates(const CatalogModel& catalog, const InventoryModel& inventory,
                                             const OfferWindows& windows);

// Whether the battle count calls for the special offer: at 10, 50 and each hundred, and at each multiple of
// 31 after a lost battle.
bool IsSpecialOfferCount(int playCount, bool lastBattleLost);

// The special package to offer: available, not bought, the first by id; none when there is none.
std::optional<std::string> SpecialOfferPackage(const CatalogModel& catalog, const InventoryModel& inventory);

// A hide time stored by a promotion's check box has passed once a day has gone by since it.
bool IsOverHideTime(std::optional<double> storedTime, double now);

// Whether the player may be offered the refund offer: high enough in level, low on gems and without the
// cash-back taken before.
bool QualifiesForRefundOffer(const UserModel& user, int gem, const SettingModel& setting);

// The analytics event sent when an offer is delivered; empty for offers without one.
std::string_view PurchaseEventOf(std::string_view itemId);

// How a real-money offer is sold: the platform's store takes the payment and says whether the offer was
// granted. On the desktop nothing is charged: the store asks the player, then grants.
class Store {
 public:
  virtual ~Store() = default;
  // `price` is the price as the player reads it.
  virtual void Purchase(const std::string& itemId, const std::string& name, const std::string& price,
                        std::function<void()> onGranted, std::function<void()> onFailed) = 0;
};

// The platform's store, set up once by the program for every menu it builds; none until then.
void SetPlatformStore(Store* store);
Store* PlatformStore();

// The menu's offers: the promotion and the refund offer after login, the special offer after battles, and
// the delivery of
// every offer the player was granted, which settles its first-purchase token or gem bonus, reloads the
// inventory, redraws the home screen and the shop and confirms the delivery.
class OfferActions {
 public:
  // Shows a rewarded ad under the event name and says whether it was watched to the end.
  using AdShow = std::function<void(const std::string& eventName, std::function<void(bool finished)>)>;

  explicit OfferActions(OutgameController& root) : root_(root) {}

  // The publisher's rewarded ads; without them every ad counts as not available.
  AdShow showAd;

  // The store that sells real-money offers; the platform's store when none is given.
  Store* store = nullptr;
  std::function<void(std::string_view event)> logEvent;
  // Purchases of the limited gold bundle left today, kept by the publisher's panel.
  std::function<int()> goldBundleTimes;
  std::function<void(int)> setGoldBundleTimes;

  void SetTimeForHidePromotionPackage();
  void SetTimeForHidePromotionPickUp();
  bool CheckOverHideTime(std::string_view key) const;
  void CheckPromotionPopup();
  // At login: brings back a refund offer that still runs, and now and then starts a new one for a
  // player who qualifies, once its cool-down since the last one is over.
  void CheckRefundOffer();
  // `playCount` is the battle count just raised.
  void CheckSpecialOffer(int playCount, bool lastBattleLost);

  void PurchaseNormalPackage(const std::string& packageId);
  void PurchaseSubscriptionPackage(const std::string& packageId);
  void PurchaseGrowthPackage(const std::string& packageId);
  void PurchaseGemPackage(const std::string& id);

  // The free gems for a rewarded ad watched to the end, confirmed with their amount.
  void ShowFreeCoinAds();
  void OnShowFreeCoinAds(bool finished);
  void ReceiveFreeCoin();
  void OnReceiveFreeCoin();

  void OnPurchseShopItem(const std::string& itemId);
  void RefreshInventoryAfterPurchasShopItem(const std::string& itemId);

 private:
  void SetHideTime(std::string_view key);
  void BuyFromStore(const std::string& itemId, const std::string& price);

  OutgameController& root_;
};

}  // namespace lumenfort
