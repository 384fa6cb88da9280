#pragma once

#include <string>

namespace lumenfort::sdk {

// The phone's own layer beneath the game: analytics, rewarded ads, support mail, the community group and
// the backend's title id. Each call returns at once; false when the platform could not take it. Ad results
// come back later as messages to the native callback.
class NativeCall {
 public:
  virtual ~NativeCall() = default;
  virtual bool SendMail() = 0;
  virtual bool JoinGroup() = 0;
  virtual bool ShowRewardAd() = 0;
  virtual bool LogEvent(const std::string& event) = 0;
  virtual std::string GetTitleId() = 0;
};

// The messages that the native layer answers an ad request with.
inline constexpr const char* kAdRewardSuccess = "AdRewardSuccess";
inline constexpr const char* kAdRewardFail = "AdRewardFail";
inline constexpr const char* kAdLoadFail = "LoadFail";

}  // namespace lumenfort::sdk
