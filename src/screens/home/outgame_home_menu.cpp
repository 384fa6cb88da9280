/*
 * Turns the home screen's menu calls into calls on the running game's services. Popup and account
 * actions pass a lambda to WithController, which hands it the controller; the lambda then picks
 * the action group that owns the screen, such as Arena(), Purchases() or Rewards(). Ads, questions
 * and the scene reload go to their own singletons instead, and analytics events go to the callback
 * given at construction, so these do not depend on the controller. The two getters that ask the
 * controller start from a default and return it when no answer can be had.
 */
#include "screens/home/outgame_home_menu.h"

#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
#include "outgame/account_actions.h"
#include "outgame/arena_actions.h"
#include "outgame/dungeon_actions.h"
#include "outgame/growth_actions.h"
#include "outgame/guild_actions.h"
#include "outgame/login_flow.h"
#include "outgame/mine_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"
#include "outgame/reward_actions.h"
#include "outgame/tower_actions.h"
#include "sdk/native/social_platform_manager.h"
#include "sdk/vantoric_ads.h"

namespace lumenfort {

void OutgameHomeMenu::LogEvent(std::string_view event) {
  // Calling an empty std::function throws std::bad_function_call, so a menu built without an
  // analytics callback drops the event here.
  if (logEvent_) logEvent_(event);
}

// Without an ads instance nothing is shown and onWatched is dropped uncalled, so a caller must not
// wait for it to restore its state.
void OutgameHomeMenu::ShowAd(std::string_view adId,
                             std::function<void(int cooldown, int viewsLeft)> onWatched) {
  // The id is copied into a string of its own because a string_view does not keep its characters
  // alive.
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance())
    ads->ShowAd(std::string(adId), sdk::VantoricAds::ViewsCallback(std::move(onWatched)));
}

// With no ads instance onInfo gets no call at all, which differs from an answer of 0 views.
void OutgameHomeMenu::GetAdInfo(std::string_view adId, std::function<void(int viewsLeft)> onInfo) {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance())
    ads->GetAdInfo(std::string(adId), [onInfo = std::move(onInfo)](const AdItem& item) {
      // Of the whole item the caller sees just Times: an item with Times 3 arrives as onInfo(3).
      if (onInfo) onInfo(item.Times);
    });
}

void OutgameHomeMenu::ShowToast(std::string_view text, bool isImportant) {
  // The lambda captures the parameters by reference, so it must run before this method returns and
  // must not be stored for later.
  WithController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameHomeMenu::ShowQuestion(std::string_view text, std::function<void()> onYes) {
  // The question goes to the UI manager, so it needs no controller. The second callback is empty:
  // only onYes carries an effect. With no UI manager, onYes is dropped.
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        text, std::move(onYes), [] {}, false, false);
}

void OutgameHomeMenu::ShowSelectArenaPopup() {
  WithController([](OutgameController& root) { root.Arena().ShowSelectArenaPopup(); });
}

// All three values are plain ints, so a swapped pair would still compile; keep the order current
// rating, previous best, gem through both calls.
void OutgameHomeMenu::ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) {
  WithController(
      [&](OutgameController& root) { root.Arena().ShowArenaPopup(eloRating, previousBestEloRating, gem); });
}

void OutgameHomeMenu::ShowChampionArenaPopup() {
  WithController([](OutgameController& root) { root.Arena().ShowChampionArenaPopup(); });
}

void OutgameHomeMenu::ShowOptionPopup() {
  WithController([](OutgameController& root) { root.Login().ShowOptionPopup(); });
}

void OutgameHomeMenu::ShowNormalGachaPopup() {
  WithController([](OutgameController& root) { root.Purchases().ShowNormalGachaPopup(); });
}

void OutgameHomeMenu::ShowSpecialGachaPopup() {
  WithController([](OutgameController& root) { root.Purchases().ShowSpecialGachaPopup(); });
}

void OutgameHomeMenu::ShowShopPopup(int tabId, bool showLastItems) {
  WithController([&](OutgameController& root) { root.Purchases().ShowShopPopup(tabId, showLastItems); });
}

void OutgameHomeMenu::ShowCharacterListPopup() {
  WithController([](OutgameController& root) { root.Growth().ShowCharacterListPopup(); });
}

void OutgameHomeMenu::ShowCharacterInfoPopup(std::string_view characterId, bool isReOpen) {
  WithController([&](OutgameController& root) {
    root.Growth().ShowCharacterInfoPopup(std::string(characterId), isReOpen);
  });
}

void OutgameHomeMenu::RefundGacha() {
  WithController([](OutgameController& root) { root.Purchases().RefundGacha(); });
}

// The reward and progression screens.
void OutgameHomeMenu::ShowInboxPopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowInboxPopup(); });
}

void OutgameHomeMenu::ShowDailyRewardPopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowDailyRewardPopup(); });
}

void OutgameHomeMenu::ShowDailyQuestPopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowDailyQuestPopup(); });
}

void OutgameHomeMenu::ShowAdventureGroupPopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowAdventureGroupPopup(); });
}

void OutgameHomeMenu::ShowTemplePopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowTemplePopup(); });
}

void OutgameHomeMenu::ShowGrowthSupportPopup() {
  WithController([](OutgameController& root) { root.Rewards().ShowGrowthSupportPopup(); });
}

void OutgameHomeMenu::ShowSupplyBoxButtonClicked() {
  WithController([](OutgameController& root) { root.Rewards().ShowSupplyBoxButtonClicked(); });
}

// isHard and isSpecial are neighbouring bools that the compiler cannot tell apart, so their order
// has to match the dungeon action's.
void OutgameHomeMenu::ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial) {
  WithController([&](OutgameController& root) {
    root.Dungeons().ShowDungeonWorldMapPopup(dungeonIndex, isHard, isSpecial);
  });
}

void OutgameHomeMenu::ShowGuildPopupRanking() {
  WithController([](OutgameController& root) { root.Guild().ShowGuildPopupRanking(); });
}

void OutgameHomeMenu::ShowTowerPopup() {
  WithController([](OutgameController& root) { root.Tower().ShowTowerPopup(); });
}

void OutgameHomeMenu::ShowMinePopup(bool resetRefreshForOtherReasons) {
  WithController([&](OutgameController& root) { root.Mine().ShowMinePopup(resetRefreshForOtherReasons); });
}

void OutgameHomeMenu::ShowNoticeButtonClicked() {
  WithController([](OutgameController& root) { root.Account().ShowNoticeButtonClicked(); });
}

void OutgameHomeMenu::RefreshInventory() {
  WithController([](OutgameController& root) { root.Account().RefreshInventory(); });
}

// Returns an empty string when there is no controller or no publisher panel, so callers cannot
// tell these cases from a text that is itself empty.
std::string OutgameHomeMenu::PublisherText(std::string_view key) const {
  std::string text;
  // The result leaves the lambda through the captured local, which works because the lambda has
  // run by the time text is returned.
  WithController([&](OutgameController& root) {
    if (PublisherPanel* publisher = root.Services().publisher)
      text = publisher->PublisherText(std::string(key));
  });
  return text;
}

void OutgameHomeMenu::SelectServer(int serverIndex) {
  WithController([&](OutgameController& root) { root.Login().SelectServer(serverIndex); });
}

void OutgameHomeMenu::SetGDPRAgree() {
  WithController([](OutgameController& root) { root.Login().SetGDPRAgree(); });
}

void OutgameHomeMenu::SetOpeningSeen() {
  WithController([](OutgameController& root) { root.Login().SetOpeningSeen(); });
}

void OutgameHomeMenu::OpenPrivacy() {
  WithController([](OutgameController& root) {
    // openPage is tested first because the services may come without a page opener; the tap then
    // does nothing.
    if (root.Services().openPage) root.Services().openPage(kPrivacyPage);
  });
}

bool OutgameHomeMenu::IsSocialSignedIn() const {
  // Starts as false so that a missing controller reads as signed out.
  bool signedIn = false;
  WithController([&](OutgameController& root) {
    const sdk::GameServices* platform = root.Services().gameServices;
    // The && stops at a null platform before IsAuthenticated is reached, so no game services also
    // means signed out.
    signedIn = platform && platform->IsAuthenticated();
  });
  return signedIn;
}

void OutgameHomeMenu::LogoutSocialService() {
  WithController([](OutgameController& root) {
    if (sdk::SocialPlatformManager* social = root.Services().social) social->LogoutSocialService();
  });
}

// The flag is left unnamed because both of its values take the same path.
void OutgameHomeMenu::LogoutAndReload(bool) {
  // Logout comes before the reload, while the controller that owns the gateway is still the loaded
  // scene's.
  WithController([](OutgameController& root) { root.Gateway().SignIn().Logout(); });
  // Kept outside the lambda so that the menu scene is reloaded even when there was no controller
  // to log out through.
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->LoadOutGame(true, true);
}

}  // namespace lumenfort
