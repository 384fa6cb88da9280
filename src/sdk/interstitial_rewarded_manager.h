#pragma once

#include <functional>
#include <string>

#include "sdk/vantoric_ads.h"

namespace lumenfort::sdk {

// The door that the menu's supply box and free-coin offer go through for their ad. Both play the supply
// box's ad whatever event they name, and hear how it ended: finished once the ad was watched, failed
// when it could not be shown or was abandoned, so that the caller's cover always goes.
class InterstitialRewardedManager {
 public:
  static InterstitialRewardedManager& Instance();

  // Readies the ad network once.
  void Init();
  bool IsInited() const { return isInited_; }
  void ShowAds(const std::string& eventType, std::function<void(ShowResult)> onComplete);

 private:
  bool isInited_ = false;
};

}  // namespace lumenfort::sdk
