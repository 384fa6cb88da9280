#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/shop/shop_links.h"

namespace lumenfort {

// The shop's menu in the running game: each action goes to the controller of the loaded menu scene, and
// does nothing while there is none. The publisher's ads, its daily gold limit, the picture lookup and the
// analytics are handed in by the scene assembly; without them the shop shows its ads as used up.
class OutgameShopMenu final : public ShopMenu {
 public:
  struct Publisher {
    std::function<int()> goldBundleTimes;
    std::function<void(const std::string& adId, std::function<void(AdState)>)> getAdInfo;
    std::function<void(const std::string& adId, std::function<void(AdState)>)> showAd;
    std::function<void(int gold)> setRewardGold;
    std::function<int(const std::string& adId)> storedAdCoolDown;
    std::function<void(const std::string& adId, int seconds)> storeAdCoolDown;
    std::function<void()> checkRedPointState;
    std::function<bool(std::string_view path)> hasPicture;
    std::function<void(std::string_view event)> logEvent;
  };
  explicit OutgameShopMenu(Publisher publisher) : publisher_(std::move(publisher)) {}

  int RealTimeSeconds() const override;
  int TimeArenaTokenShopRefreshForOtherReasons() const override;
  int TimeGuildTokenShopRefreshForOtherReasons() const override;
  void PurchaseNormalPackage(const std::string& id) override;
  void PurchaseSubscriptionPackage(const std::string& id) override;
  void PurchaseGrowthPackage(const std::string& id) override;
  void PurchaseGemPackage(const std::string& id) override;
  void PurchaseFeatherBundle(const std::string& id) override;
  void PurchaseGoldBundle(const std::string& id) override;
  void PurchaseExpPotionBundle(const std::string& id) override;
  void PurchaseSkipTicketBundle(const std::string& id) override;
  void GetTokenShopInfo(const std::string& tokenId, Action onSuccess) override;
  void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                             int tokenPrice, Action onSuccess) override;
  void RefreshTokenShop(const std::string& tokenId, Action onSuccess) override;
  int GoldBundleTimes() const override;
  void GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) override;
  void ShowAd(const std::string& adId, std::function<void(AdState)> callback) override;
  void SetRewardGold(int gold) override;
  int StoredAdCoolDown(const std::string& adId) const override;
  void StoreAdCoolDown(const std::string& adId, int seconds) override;
  void CheckRedPointState() override;
  bool HasPicture(std::string_view path) const override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowGenericInfo(std::string_view text) override;
  void LogEvent(std::string_view event) override;
  void CloseScreensUnderShop() override;
  void ShowHomeMenu() override;
  void ShowShopPopup(int tabId, bool showLastItems) override;
  void ShowSpecialGachaPopup() override;
  void SetTimeForHidePromotionPackage() override;
  void SetTimeForHidePromotionPickUp() override;

 private:
  Publisher publisher_;
};

}  // namespace lumenfort
