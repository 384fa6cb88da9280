#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/balance/character_rows.h"
#include "rules/models/inventory_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "screens/shop/ad_row_links.h"
#include "screens/shop/shop_rules.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the shop and the offer popups draw. Every pointer is set once
// the player is signed in; a screen draws nothing from a cache without a catalogue.
struct ShopCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const CatalogModel* catalog = nullptr;
  // The gem offers whose first-purchase bonus was already given.
  const std::vector<std::string>* purchasedGemPackageList = nullptr;
  PackageWindows windows;
  int tokenShopRefreshPrice = 0;
  int tutorialProgress = 0;
  StarPieces starPieces;
  // A hero's visual row, none for an unknown id.
  std::function<const CharacterVisualInfoModel*(std::string_view characterId)> characterVisual;
};

ShopCache ShopCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the shop and the offer popups ask of the menu: its controller's purchase and offer actions, the
// publisher's ads and daily gold limit, and the home screen beneath. Each operation keeps the
// controller's name; the scene assembly hands the screens the menu that runs them.
class ShopMenu : public AdRowMenu {
 public:
  using Action = std::function<void()>;

  // Whole seconds of real time since start-up, and the token shops' last change by a request.
  virtual int RealTimeSeconds() const = 0;
  virtual int TimeArenaTokenShopRefreshForOtherReasons() const = 0;
  virtual int TimeGuildTokenShopRefreshForOtherReasons() const = 0;

  virtual void PurchaseNormalPackage(const std::string& id) = 0;
  virtual void PurchaseSubscriptionPackage(const std::string& id) = 0;
  virtual void PurchaseGrowthPackage(const std::string& id) = 0;
  virtual void PurchaseGemPackage(const std::string& id) = 0;
  virtual void PurchaseFeatherBundle(const std::string& id) = 0;
  virtual void PurchaseGoldBundle(const std::string& id) = 0;
  virtual void PurchaseExpPotionBundle(const std::string& id) = 0;
  // Skip tickets are paid with feathers.
  virtual void PurchaseSkipTicketBundle(const std::string& id) = 0;

  virtual void GetTokenShopInfo(const std::string& tokenId, Action onSuccess) = 0;
  virtual void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                                     int tokenPrice, Action onSuccess) = 0;
  virtual void RefreshTokenShop(const std::string& tokenId, Action onSuccess) = 0;

  // Purchases of the limited gold bundle the account has left today.
  virtual int GoldBundleTimes() const = 0;

  // Whether a picture of that resource path exists.
  virtual bool HasPicture(std::string_view path) const = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
  // Closes the popups that the shop replaces: the hero list and sheet, the world map and the mode screens.
  virtual void CloseScreensUnderShop() = 0;
  // The home screen's bars come back, redrawn.
  virtual void ShowHomeMenu() = 0;

  // The offers' ways on: the shop at a tab, and the pickup summon.
  virtual void ShowShopPopup(int tabId, bool showLastItems) = 0;
  virtual void ShowSpecialGachaPopup() = 0;
  virtual void SetTimeForHidePromotionPackage() = 0;
  virtual void SetTimeForHidePromotionPickUp() = 0;
};

struct ShopLinks {
  ShopMenu* menu = nullptr;
  std::function<ShopCache()> cache;

  // The shop's ad rows read the same menu and cache.
  operator AdRowLinks() const {
    AdRowLinks ads{.menu = menu};
    if (cache)
      ads.cache = [read = cache] {
        const ShopCache shop = read();
        return AdRowCache{.user = shop.user, .tutorialProgress = shop.tutorialProgress};
      };
    return ads;
  }
};

}  // namespace lumenfort
