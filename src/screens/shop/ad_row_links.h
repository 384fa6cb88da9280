#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/models/user_model.h"

namespace lumenfort {

// One rewarded ad as the ad catalogue reports it: views left today and seconds before the next.
struct AdState {
  int times = 0;
  int coolDown = 0;
};

// What a row paid for by a rewarded ad asks of the menu: the publisher's ad manager and the analytics.
// The shop and the summoning popup both carry such rows.
class AdRowMenu {
 public:
  virtual ~AdRowMenu() = default;
  // The ad's state once the ad catalogue has loaded; and an ad shown, whose reward is then claimed, with
  // the new state.
  virtual void GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) = 0;
  virtual void ShowAd(const std::string& adId, std::function<void(AdState)> callback) = 0;
  // The gold the next gold ad asks for; the backend grants no more than its own reckoning.
  virtual void SetRewardGold(int gold) = 0;
  // The local cooldown the ad manager keeps for an ad, in whole seconds.
  virtual int StoredAdCoolDown(const std::string& adId) const = 0;
  virtual void StoreAdCoolDown(const std::string& adId, int seconds) = 0;
  // The ad manager reads its catalogue again and redraws the menu's red points, after a row has changed.
  virtual void CheckRedPointState() {}
  virtual void LogEvent(std::string_view event) = 0;
};

// What an ad row reads of the cached state: the player, for the gold ad's amount, and the tutorial step.
struct AdRowCache {
  const UserModel* user = nullptr;
  int tutorialProgress = 0;
};

struct AdRowLinks {
  AdRowMenu* menu = nullptr;
  std::function<AdRowCache()> cache;
};

}  // namespace lumenfort
