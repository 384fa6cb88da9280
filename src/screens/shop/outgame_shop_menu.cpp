/*
 * Passes the shop's requests on to whichever side serves them and keeps no shop state besides the
 * callbacks in publisher_. Purchases, token shops, toasts and popups go to the controller found at
 * the moment of the call, while ads, the gold limit, the picture lookup and event logging go to
 * functions stored at construction. Either side may be absent: queries then answer 0, false or a
 * default AdState, and actions do nothing. Token shop requests report back through onSuccess,
 * which is moved along to the controller.
 */
#include "screens/shop/outgame_shop_menu.h"

#include <cmath>

#include "engine/scene/world.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"

namespace lumenfort {

namespace {

// Asks for the instance on each call instead of keeping a pointer, so a controller that has gone
// is not used again. The call runs before this returns, which is why the lambdas below may capture
// their parameters by reference.
template <typename Call>
void OnController(Call call) {
  if (OutgameController* controller = OutgameController::Instance()) call(*controller);
}

// Closes the popup when it exists and is shown.
template <typename View>
void CloseIfShown(const engine::Handle<View>& view) {
  if (IsActive(view)) view->Close();
}

}  // namespace

// The clock is cut to whole seconds, so 12.9 gives 12. Without a controller the answer is 0, the
// same as at the very start of the clock.
int OutgameShopMenu::RealTimeSeconds() const {
  const OutgameController* controller = OutgameController::Instance();
  return controller ? static_cast<int>(std::trunc(controller->GetWorld().Time().realTime)) : 0;
}

// A 0 from here can also mean that there is no controller, so it does not prove that no refresh
// was recorded.
int OutgameShopMenu::TimeArenaTokenShopRefreshForOtherReasons() const {
  OutgameController* controller = OutgameController::Instance();
  return controller ? controller->Purchases().TimeArenaTokenShopRefreshForOtherReasons : 0;
}

int OutgameShopMenu::TimeGuildTokenShopRefreshForOtherReasons() const {
  OutgameController* controller = OutgameController::Instance();
  return controller ? controller->Purchases().TimeGuildTokenShopRefreshForOtherReasons : 0;
}

void OutgameShopMenu::PurchaseNormalPackage(const std::string& id) {
  OnController([&](OutgameController& root) { root.Offers().PurchaseNormalPackage(id); });
}
void OutgameShopMenu::PurchaseSubscriptionPackage(const std::string& id) {
  OnController([&](OutgameController& root) { root.Offers().PurchaseSubscriptionPackage(id); });
}
void OutgameShopMenu::PurchaseGrowthPackage(const std::string& id) {
  OnController([&](OutgameController& root) { root.Offers().PurchaseGrowthPackage(id); });
}
void OutgameShopMenu::PurchaseGemPackage(const std::string& id) {
  OnController([&](OutgameController& root) { root.Offers().PurchaseGemPackage(id); });
}
// The bundles go through Purchases(), while the packages above go through Offers().
void OutgameShopMenu::PurchaseFeatherBundle(const std::string& id) {
  OnController([&](OutgameController& root) { root.Purchases().PurchaseFeatherBundle(id); });
}
void OutgameShopMenu::PurchaseGoldBundle(const std::string& id) {
  OnController([&](OutgameController& root) { root.Purchases().PurchaseGoldBundle(id); });
}
void OutgameShopMenu::PurchaseExpPotionBundle(const std::string& id) {
  OnController([&](OutgameController& root) { root.Purchases().PurchaseExpPotionBundle(id); });
}
void OutgameShopMenu::PurchaseSkipTicketBundle(const std::string& id) {
  OnController([&](OutgameController& root) { root.Purchases().PurchaseSkipTicketBundle(id); });
}

// Without a controller onSuccess is dropped and does not run, so a caller must not count on it to
// end a waiting state.
void OutgameShopMenu::GetTokenShopInfo(const std::string& tokenId, Action onSuccess) {
  OnController(
      [&](OutgameController& root) { root.Purchases().GetTokenShopInfo(tokenId, std::move(onSuccess)); });
}

void OutgameShopMenu::PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId,
                                            int itemAmount, int tokenPrice, Action onSuccess) {
  // onSuccess is captured by reference and moved out of the parameter, which works because the
  // lambda runs at most once and before the method returns.
  OnController([&](OutgameController& root) {
    root.Purchases().PurchaseTokenShopItem(tokenId, itemId, itemAmount, tokenPrice, std::move(onSuccess));
  });
}

void OutgameShopMenu::RefreshTokenShop(const std::string& tokenId, Action onSuccess) {
  OnController(
      [&](OutgameController& root) { root.Purchases().RefreshTokenShop(tokenId, std::move(onSuccess)); });
}

int OutgameShopMenu::GoldBundleTimes() const {
  return publisher_.goldBundleTimes ? publisher_.goldBundleTimes() : 0;
}

// A caller that waits for the ad state gets an answer even without a publisher function: a default
// AdState, delivered before this returns. The callback is tested first because calling an empty
// std::function throws.
void OutgameShopMenu::GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) {
  if (publisher_.getAdInfo)
    publisher_.getAdInfo(adId, std::move(callback));
  else if (callback)
    callback({});
}

// Unlike GetAdInfo, this does not run the callback when the publisher function is missing.
void OutgameShopMenu::ShowAd(const std::string& adId, std::function<void(AdState)> callback) {
  if (publisher_.showAd) publisher_.showAd(adId, std::move(callback));
}

void OutgameShopMenu::SetRewardGold(int gold) {
  if (publisher_.setRewardGold) publisher_.setRewardGold(gold);
}

int OutgameShopMenu::StoredAdCoolDown(const std::string& adId) const {
  return publisher_.storedAdCoolDown ? publisher_.storedAdCoolDown(adId) : 0;
}

void OutgameShopMenu::StoreAdCoolDown(const std::string& adId, int seconds) {
  if (publisher_.storeAdCoolDown) publisher_.storeAdCoolDown(adId, seconds);
}

void OutgameShopMenu::CheckRedPointState() {
  if (publisher_.checkRedPointState) publisher_.checkRedPointState();
}

// The first operand guards the second: an empty lookup gives false, so the caller sees the picture
// as absent, and is not called.
bool OutgameShopMenu::HasPicture(std::string_view path) const {
  return publisher_.hasPicture && publisher_.hasPicture(path);
}

void OutgameShopMenu::ShowToast(std::string_view text, bool isImportant) {
  OnController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameShopMenu::ShowGenericInfo(std::string_view text) {
  OnController([&](OutgameController& root) { root.ShowGenericInfo(text); });
}

void OutgameShopMenu::LogEvent(std::string_view event) {
  if (publisher_.logEvent) publisher_.logEvent(event);
}

void OutgameShopMenu::CloseScreensUnderShop() {
  OnController([](OutgameController& root) {
    const OutgameViews& views = root.views;
    // The screens the shop covers, in the order it closes them. The growth screen closes without leading
    // back to the roster, which would open again over the shop.
    CloseIfShown(views.characterList);
    // This screen needs its own check because CloseIfShown would call the plain Close.
    if (IsActive(views.characterInfo)) views.characterInfo->CloseWithOutAction();
    CloseIfShown(views.dungeonMap);
    CloseIfShown(views.arena);
    CloseIfShown(views.guild);
    CloseIfShown(views.inbox);
    CloseIfShown(views.option);
    CloseIfShown(views.adventureGroup);
    CloseIfShown(views.mine);
  });
}

void OutgameShopMenu::ShowHomeMenu() {
  OnController([](OutgameController& root) {
    Redraw(root.views.home, [](HomeView& home) {
      home.ShowMainMenu();
      home.Refresh();
    });
  });
}

void OutgameShopMenu::ShowShopPopup(int tabId, bool showLastItems) {
  // The way in that the home screen's shop button takes: the shop covers the home screen's menu.
  OnController([&](OutgameController& root) {
    // Both steps share one lookup of the controller, so without one the shop does not open and the
    // home menu is not hidden either.
    root.Purchases().ShowShopPopup(tabId, showLastItems);
    Redraw(root.views.home, [](HomeView& home) { home.HideMainMenu(false); });
  });
}

void OutgameShopMenu::ShowSpecialGachaPopup() {
  OnController([](OutgameController& root) { root.Purchases().ShowSpecialGachaPopup(); });
}

void OutgameShopMenu::SetTimeForHidePromotionPackage() {
  OnController([](OutgameController& root) { root.Offers().SetTimeForHidePromotionPackage(); });
}

void OutgameShopMenu::SetTimeForHidePromotionPickUp() {
  OnController([](OutgameController& root) { root.Offers().SetTimeForHidePromotionPickUp(); });
}

}  // namespace lumenfort
