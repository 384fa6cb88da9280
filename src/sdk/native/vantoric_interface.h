#pragma once

#include <functional>
#include <string>

#include "sdk/native/native_call.h"

namespace lumenfort::sdk {

// The game's one door to the native layer. Analytics events are "category,detail"; while the player holds
// the 30-day pass, which takes the ads away, no ad event is sent.
class VantoricInterface {
 public:
  // `native` must outlive this; `holdsThirtyDayPass` is asked at each event.
  VantoricInterface(NativeCall& native, std::function<bool()> holdsThirtyDayPass)
      : native_(native), holdsThirtyDayPass_(std::move(holdsThirtyDayPass)) {}

  void LogEvent(const std::string& event);
  bool ShowRewardAd() { return native_.ShowRewardAd(); }
  bool SendMail() { return native_.SendMail(); }
  bool JoinGroup() { return native_.JoinGroup(); }
  std::string GetTitleId() { return native_.GetTitleId(); }

 private:
  NativeCall& native_;
  std::function<bool()> holdsThirtyDayPass_;
};

// What hears the native layer's answers to an ad request.
class AdResults {
 public:
  virtual ~AdResults() = default;
  virtual void GetAdReward() = 0;
  virtual void RewardFail() = 0;
  virtual void LoadFail() = 0;
};

// Turns a native message into the ad manager's step; other messages are ignored.
void OnNativeCallback(const std::string& message, AdResults& ads);

}  // namespace lumenfort::sdk
