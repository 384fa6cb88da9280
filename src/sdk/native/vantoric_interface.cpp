/*
 * Holds back ad analytics for pass holders and routes native ad messages to the matching AdResults
 * step.
 */
#include "sdk/native/vantoric_interface.h"

#include "base/log.h"

namespace lumenfort::sdk {

void VantoricInterface::LogEvent(const std::string& event) {
  // The match is case-sensitive and may fall anywhere in the text; an empty function counts as no
  // pass.
  if (event.find("Ads") != std::string::npos && holdsThirtyDayPass_ && holdsThirtyDayPass_()) {
    Log::Info("vt: skip ad");
    return;
  }
  native_.LogEvent(event);
}

void OnNativeCallback(const std::string& message, AdResults& ads) {
  if (message == kAdRewardSuccess) return ads.GetAdReward();
  if (message == kAdRewardFail) return ads.RewardFail();
  if (message == kAdLoadFail) return ads.LoadFail();
}

}  // namespace lumenfort::sdk
