#include "sdk/interstitial_rewarded_manager.h"

#include "base/log.h"

namespace lumenfort::sdk {

InterstitialRewardedManager& InterstitialRewardedManager::Instance() {
  static InterstitialRewardedManager manager;
  return manager;
}

void InterstitialRewardedManager::Init() {
  if (isInited_) return;
  Log::Info("vt: the ad network is ready");
  isInited_ = true;
}

void InterstitialRewardedManager::ShowAds(const std::string& eventType,
                                          std::function<void(ShowResult)> onComplete) {
  Log::Info("vt: an ad for {}", eventType);
  VantoricAds* ads = VantoricAds::Instance();
  if (!ads) {
    if (onComplete) onComplete(ShowResult::kFailed);
    return;
  }
  ads->ShowAd(std::string(VantoricAds::kSupplyBoxAd), std::move(onComplete));
  ads->LogEvent("Ads_Click,SupplyBox");
}

}  // namespace lumenfort::sdk
