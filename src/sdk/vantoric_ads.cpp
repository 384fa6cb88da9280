/*
 * Runs rewarded ads from the catalogue to the payout. Update watches the backend login, reads the
 * catalogue once a player is known and counts stored cool-downs down. ShowAd stores the id and
 * callback and starts the ad; the outcome then comes in through GetAdReward, RewardFail or
 * LoadFail, and isShowing_ lets only the first of them settle that ad. A reward is routed by words
 * in its id to a summon, a reward request, a mission or the caller's callback. Backend answers
 * hold a weak reference to alive_, so those meant for an earlier account are dropped.
 */
#include "sdk/vantoric_ads.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "engine/device/preferences.h"
#include "net/backend_client.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/server_network_manager.h"
#include "sdk/ui/vantoric_panel_view.h"

namespace lumenfort::sdk {
namespace {

// The first manager built, which Instance() hands out; null when there is none.
VantoricAds* instance = nullptr;

// The red points show only once the tutorial has taught the menu.
constexpr int kRedPointTutorial = 6;
constexpr float kLoginCheckSeconds = 1;
constexpr std::string_view kCoolDownSuffix = "_CD";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

VantoricAds::VantoricAds(VantoricAdsServices services) : services_(std::move(services)) {
  // A second manager is still constructed but never registered, so Instance() keeps returning the
  // first.
  if (instance) {
    Log::Warning("vt: a second ad manager is not used");
    return;
  }
  instance = this;
}

VantoricAds::~VantoricAds() {
  *alive_ = false;
  // A manager that was never registered must not clear the pointer to the one that is.
  if (instance == this) instance = nullptr;
}

VantoricAds* VantoricAds::Instance() {
  return instance;
}

// Fetched anew through the service at each use and null when there is none, so callers check the
// result.
ServerNetworkManager* VantoricAds::Gateway() const {
  return services_.gateway ? services_.gateway() : nullptr;
}

std::string VantoricAds::Text(std::string_view key) const {
  return services_.text ? services_.text(key) : VantoricText(key);
}

void VantoricAds::LogEvent(const std::string& event) {
  if (services_.native) services_.native->LogEvent(event);
}

void VantoricAds::Alert(const std::string& text) {
  if (menu_) menu_->ShowAlert(text);
}

void VantoricAds::Update(float realSeconds) {
  sinceTick_ += realSeconds;
  // Works in whole seconds and carries the rest over. With 0.4 left and a frame of 2.3 seconds the
  // sum is 2.7: the loop runs twice and keeps 0.7, so a long frame loses no cool-down time. Values
  // stop at 0.
  while (sinceTick_ >= 1) {
    sinceTick_ -= 1;
    if (!services_.preferences) break;
    for (std::string_view key : kCountedDown) {
      const std::int64_t left = services_.preferences->GetInt(key, 0);
      services_.preferences->SetInt(key, left > 0 ? left - 1 : 0);
    }
  }
  sinceLoginCheck_ += realSeconds;
  // Until a catalogue has been read the login is checked at every update; after that, once a
  // second is enough.
  if (sinceLoginCheck_ < kLoginCheckSeconds && isInit_) return;
  sinceLoginCheck_ = 0;
  const bool isLoggedIn = services_.client && services_.client->IsLoggedIn();
  const std::string playerId = isLoggedIn ? services_.client->PlayerId() : "";
  if (playerId != playerId_) {
    // A new account, or none: what was read belongs to the last one.
    if (!playerId_.empty()) ResetForAccount();
    playerId_ = playerId;
  }
  // A failed read clears isReading_ but leaves isInit_ false, so a later update asks again. The
  // isReading_ test prevents a second request while one is under way.
  if (!playerId_.empty() && !isInit_ && !isReading_ && Gateway()) ReadCatalogue(true);
}

// Waiting GetAdInfo callbacks are kept on purpose-neutral terms: they stay in waits_ and are
// answered from the next catalogue that arrives.
void VantoricAds::ResetForAccount() {
  Log::Info("vt: the ad catalogue is read again for the new account");
  adItemList_.clear();
  isInit_ = false;
  isShowing_ = false;
  needShowFreeGem = true;
  battleGoldTimes = 0;
  rewardGold = 0;
  currentId_.clear();
  currentCallback_ = nullptr;
  adsCallback_ = nullptr;
  // An answer still on its way belongs to the last account.
  *alive_ = false;
  // Replacing the pointer makes the weak references held by earlier requests expire, and that is
  // what their callbacks test. isReading_ must be cleared here too, since the dropped answer will
  // no longer do it.
  alive_ = std::make_shared<bool>(true);
  isReading_ = false;
}

// With isFirst set, battleGoldTimes is taken from the "BattleGold" entry, or 0 if there is none.
// Later reads refresh the list but leave that counter alone.
void VantoricAds::ReadCatalogue(bool isFirst) {
  ServerNetworkManager* gateway = Gateway();
  if (!gateway) return;
  isReading_ = true;
  const std::weak_ptr<bool> alive = alive_;
  gateway->Ads().GetAdInfo(
      [this, alive, isFirst](const std::vector<AdItem>& items) {
        if (alive.expired()) return;
        isReading_ = false;
        adItemList_ = items;
        isInit_ = true;
        RedrawRedPoints();
        if (isFirst) {
          const auto battleGold = std::ranges::find(adItemList_, std::string("BattleGold"), &AdItem::ID);
          battleGoldTimes = battleGold == adItemList_.end() ? 0 : battleGold->Times;
        }
        // The list and isInit_ are set before this, so the waiting callbacks find the new entries.
        FlushWaits();
      },
      [this, alive](const std::string& reason) {
        if (alive.expired()) return;
        isReading_ = false;
        Log::Error("vt: getAdInfo failed: {}", reason);
      });
}

// Before the first catalogue the callback waits; afterwards it runs within this call. An id that
// is not in the catalogue gets a default AdItem, so the callback cannot take a known id for
// granted.
void VantoricAds::GetAdInfo(const std::string& id, std::function<void(const AdItem&)> callback) {
  waits_.emplace_back(id, std::move(callback));
  if (isInit_) FlushWaits();
}

void VantoricAds::FlushWaits() {
  std::vector<std::pair<std::string, std::function<void(const AdItem&)>>> waiting;
  // The list is swapped out before the loop, because a callback may call GetAdInfo again and add
  // to waits_ while this loop is running.
  waiting.swap(waits_);
  for (auto& [id, callback] : waiting) {
    const auto item = std::ranges::find(adItemList_, id, &AdItem::ID);
    if (callback) callback(item == adItemList_.end() ? AdItem{} : *item);
  }
}

void VantoricAds::CheckRedPointState() {
  // A call during a read can be dropped, because the answer to that read redraws the points
  // anyway.
  if (!isReading_) ReadCatalogue(false);
}

void VantoricAds::RedrawRedPoints() {
  ServerNetworkManager* gateway = Gateway();
  // Without a menu or gateway, or below tutorial step 6, the points are left as they are.
  if (!menu_ || !gateway || gateway->TutorialProgress() < kRedPointTutorial) return;
  bool summon = false;
  bool shop = false;
  for (const AdItem& item : adItemList_) {
    if (item.Times <= 0) continue;
    if (item.ID == "NormalSummon") {
      // A normal summon needs both views left and a finished cool-down. With 2 views and 30
      // seconds left it adds no point, while a high summon with 1 view does, as its cool-down is
      // not consulted.
      summon = summon || StoredCoolDown(item.ID) <= 0;
    } else if (item.ID == "HighSummon") {
      summon = true;
    } else if (Contains(item.ID, "Skip")) {
      // Skipped before the gold test, so an id that contains both words does not mark the shop.
      continue;
    } else if (Contains(item.ID, "Gold")) {
      // Every gold ad shares the one cool-down stored as "ShopGold_CD".
      shop = shop || StoredCoolDown("ShopGold") <= 0;
    }
  }
  menu_->ShowAdRedPoints(summon, shop, shop);
}

int VantoricAds::StoredCoolDown(const std::string& id) const {
  if (!services_.preferences) return 0;
  return static_cast<int>(services_.preferences->GetInt(id + std::string(kCoolDownSuffix), 0));
}

void VantoricAds::StoreCoolDown(const std::string& id, int seconds) {
  if (services_.preferences) services_.preferences->SetInt(id + std::string(kCoolDownSuffix), seconds);
}

std::string VantoricAds::GetRewardText(const std::string& id) const {
  return Text("notice_" + id);
}

void VantoricAds::ShowAd(const std::string& id) {
  // Clears the callback of an earlier ad, which would otherwise be called with this ad's views.
  currentCallback_ = nullptr;
  Show(id);
}

void VantoricAds::ShowAd(const std::string& id, PlainCallback callback) {
  adsCallback_ = std::move(callback);
  Show(id);
}

void VantoricAds::ShowAd(const std::string& id, ViewsCallback callback) {
  currentCallback_ = std::move(callback);
  Show(id);
}

void VantoricAds::Show(const std::string& id) {
  currentId_ = id;
  // Must be set before the pass holder's shortcut below, because GetAdReward refuses to pay when
  // no ad is showing.
  isShowing_ = true;
  ServerNetworkManager* gateway = Gateway();
  // The 30-day pass takes the ads away: its holder is paid at once.
  if (gateway && gateway->inventory && gateway->inventory->DailyThirty > 0) return GetAdReward();
  if (services_.native) {
    services_.native->ShowRewardAd();
  } else {
    LoadFail();
  }
}

void VantoricAds::GetAdReward() {
  if (!isShowing_) {
    // The network may report a reward twice; each ad shown pays once.
    Log::Warning("vt: a reward came with no ad showing");
    return;
  }
  isShowing_ = false;
  // A local copy, because a callback further down may start another ad and overwrite currentId_.
  const std::string id = currentId_;
  LogEvent("Ads_Success," + id);
  // The first match wins, so the order counts: an id with both "Free" and "Gold" is paid as a free
  // reward, without an amount.
  if (Contains(id, "Summon")) return AdSummon(id);
  if (Contains(id, "Free")) return NormalReward(id, std::nullopt);
  if (Contains(id, "Mission")) {
    const std::size_t bar = id.find('|');
    // The mission is named after the bar, so "Mission|7" passes "7" to the menu. Without a bar
    // nothing is paid.
    if (bar != std::string::npos && menu_) menu_->VantoricMissionReward(id.substr(bar + 1));
    return;
  }
  if (Contains(id, "Gold")) return NormalReward(id, rewardGold);
  // The callback is taken out of the member before it runs, so it can ask for another ad and store
  // a new one.
  if (id == kSupplyBoxAd && adsCallback_) return std::exchange(adsCallback_, nullptr)(ShowResult::kFinished);
}

void VantoricAds::RewardFail() {
  // Logged before the isShowing_ test in EndUnrewarded, so a report that comes after the ad was
  // settled is still logged but raises no alert.
  LogEvent("Ads_Error," + currentId_);
  EndUnrewarded("ad_play_fail");
}

void VantoricAds::LoadFail() {
  LogEvent("Ads_Fail," + currentId_);
  EndUnrewarded("ad_load_fail");
}

void VantoricAds::EndUnrewarded(const char* alertKey) {
  if (!isShowing_) return;
  isShowing_ = false;
  // A supply-box or free-coin caller holds its own loading cover and says why in its own alert.
  if (currentId_ == kSupplyBoxAd && adsCallback_)
    return std::exchange(adsCallback_, nullptr)(ShowResult::kFailed);
  Alert(Text(alertKey));
}

void VantoricAds::OnRewardRequestFailed() {
  if (!menu_) return;
  menu_->HideLoading();
  menu_->ShowAlert(Text("ad_network_fail"));
}

// Without an amount the message is the id's own text; with one, such as 300, the amount goes into
// both the message and the request. The loading cover shown here is taken down when the inventory
// arrives or when either request fails.
void VantoricAds::NormalReward(const std::string& id, std::optional<int> gold) {
  ServerNetworkManager* gateway = Gateway();
  if (!gateway) return;
  if (menu_) menu_->ShowLoading();
  rewardMessage_ = gold ? Format(Text("get_gold"), *gold) : GetRewardText(id);
  const std::weak_ptr<bool> alive = alive_;
  gateway->Ads().GetAdReward(
      id, gold,
      [this, alive, gateway](const AdItem& views) {
        if (alive.expired()) return;
        // Runs as soon as the reward is granted, before the inventory is read again, so the caller
        // cannot expect the new stock yet.
        if (currentCallback_) currentCallback_(views.CoolDown, views.Times);
        gateway->Stock().GetInventory(
            false,
            [this, alive] {
              if (alive.expired() || !menu_) return;
              menu_->HideLoading();
              menu_->RefreshHome();
              menu_->ShowAlert(rewardMessage_);
            },
            [this, alive] {
              if (!alive.expired()) OnRewardRequestFailed();
            });
      },
      [this, alive] {
        if (alive.expired() || !menu_) return;
        menu_->HideLoading();
        menu_->ShowAlert(Text("ad_times_out"));
      },
      [this, alive] {
        if (!alive.expired()) OnRewardRequestFailed();
      });
  // The amount has gone out with the request; clearing it keeps the next gold ad from paying it
  // again.
  if (gold) rewardGold = 0;
}

void VantoricAds::AdSummon(const std::string& id) {
  ServerNetworkManager* gateway = Gateway();
  if (!gateway) return;
  if (menu_) {
    menu_->ShowLoading();
    menu_->CloseNormalGacha();
  }
  const std::weak_ptr<bool> alive = alive_;
  // The results are copied into the inventory callback, because the summon is shown only once the
  // new stock has been read.
  gateway->Ads().GetAdGaCha(
      id,
      [this, alive, gateway](const GachaResultListModel& results, const AdItem& views) {
        if (alive.expired()) return;
        gateway->Stock().GetInventory(
            false,
            [this, alive, results] {
              if (alive.expired() || !menu_) return;
              menu_->HideLoading();
              menu_->RefreshHome();
              menu_->ShowAdSummonResult(results);
              menu_->ReportSummonAchievement();
            },
            [this, alive] {
              if (alive.expired()) return;
              if (menu_) menu_->HideLoading();
              Log::Error("GetInventory was error");
            });
        if (currentCallback_) {
          Log::Info("vt:{},{}", views.Times, views.CoolDown);
          // The callback takes the cool-down first and the remaining views second, the reverse of
          // the log line above.
          currentCallback_(views.CoolDown, views.Times);
        }
      },
      [this, alive] {
        if (!alive.expired() && menu_) menu_->HideLoading();
      });
}

}  // namespace lumenfort::sdk
