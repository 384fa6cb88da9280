#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/models/shop_models.h"

namespace lumenfort {

class OutgameController;

// What the shop and the summoning screens buy with in-game currency: the feather, gold and experience
// potion bundles, the summons paid with gems or tickets, the summon that ends the refund offer, the pickup
// hero claimed with summoning points, and the three token shops. Also opens those screens.
//
// Each purchase checks the cached balance first and sends nothing the player cannot pay for.
class PurchaseActions {
 public:
  // The summon offers of the two summoning screens.
  static constexpr std::string_view kNormalSingle = "bundle_gacha_normal_01";
  static constexpr std::string_view kNormalTen = "bundle_gacha_normal_10";
  static constexpr std::string_view kSpecialSingle = "bundle_gacha_special_01";
  static constexpr std::string_view kSpecialTen = "bundle_gacha_special_10";

  explicit PurchaseActions(OutgameController& root) : root_(root) {}

  // Only gold and gems can be paid from the cached balance.
  bool IsValidatedUserCurrency(int price, GoodsPriceType priceType) const;
  // Asks to buy `givingCreditInfo`; confirming covers the screen and runs `onSuccess`.
  void ShowConfirmMessageBeforePurchase(const std::string& givingCreditInfo, std::function<void()> onSuccess);
  void PurchaseFeatherBundle(const std::string& id);
  void PurchaseGoldBundle(const std::string& id);
  void PurchaseExpPotionBundle(const std::string& id);
  // Skip tickets are paid with feathers.
  void PurchaseSkipTicketBundle(const std::string& id);

  // A summon offer; the reveal that follows runs `onComplete` when the player closes it.
  void Gacha(const std::string& gachaId, std::function<void()> onComplete);
  // Registers the gem cash-back of the refund offer, then summons ten pickup heroes.
  void RefundGacha();
  void ClaimPickupCharacter(std::function<void()> onSuccess);

  // `tokenId` is "Arena", "Gacha" or "Guild".
  void GetTokenShopInfo(const std::string& tokenId, std::function<void()> onSuccess);
  void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                             int tokenPrice, std::function<void()> onSuccess);
  void RefreshTokenShop(const std::string& tokenId, std::function<void()> onSuccess);

  void ShowNormalGachaPopup();
  void ShowSpecialGachaPopup();
  void ShowSummonLevelInfoPopup();
  void ShowShopPopup(int tabId, bool showLastItems);

  // Whole seconds of real time since start-up when the arena or guild token shop last changed by a
  // request; the shop holds its refresh button back for a moment after it.
  int TimeArenaTokenShopRefreshForOtherReasons = 0;
  int TimeGuildTokenShopRefreshForOtherReasons = 0;

 private:
  struct BundleFamily;
  template <typename Bundle>
  void PurchaseBundle(const BundleFamily& family, const std::vector<Bundle>& list, const std::string& id);
  void StampTokenShop(std::string_view tokenId);

  OutgameController& root_;
};

}  // namespace lumenfort
