/*
 * Passes the ad rows' requests on to the ad manager, which is looked up again on each call, and
 * turns its answers into AdState. Without a manager, state queries answer with zeros and the
 * setters do nothing. Analytics take another way, through logEvent_, and are dropped when it is
 * empty.
 */
#include "screens/shop/outgame_ad_menu.h"

#include "sdk/vantoric_ads.h"

namespace lumenfort {

void OutgameAdMenu::GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) {
  sdk::VantoricAds* ads = sdk::VantoricAds::Instance();
  if (!ads) {
    if (callback) callback({});
    return;
  }
  ads->GetAdInfo(adId, [callback = std::move(callback)](const AdItem& item) {
    if (callback) callback({.times = item.Times, .coolDown = item.CoolDown});
  });
}

// The manager reports the cooldown first and the views second, so the fields are filled by name:
// (600, 3) becomes 3 views and 600 seconds. Without a manager the callback is not run, unlike in
// GetAdInfo.
void OutgameAdMenu::ShowAd(const std::string& adId, std::function<void(AdState)> callback) {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance())
    ads->ShowAd(adId,
                sdk::VantoricAds::ViewsCallback([callback = std::move(callback)](int cooldown, int times) {
                  if (callback) callback({.times = times, .coolDown = cooldown});
                }));
}

void OutgameAdMenu::SetRewardGold(int gold) {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) ads->rewardGold = gold;
}

int OutgameAdMenu::StoredAdCoolDown(const std::string& adId) const {
  const sdk::VantoricAds* ads = sdk::VantoricAds::Instance();
  return ads ? ads->StoredCoolDown(adId) : 0;
}

void OutgameAdMenu::StoreAdCoolDown(const std::string& adId, int seconds) {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) ads->StoreCoolDown(adId, seconds);
}

void OutgameAdMenu::CheckRedPointState() {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) ads->CheckRedPointState();
}

void OutgameAdMenu::LogEvent(std::string_view event) {
  if (logEvent_) logEvent_(event);
}

}  // namespace lumenfort
