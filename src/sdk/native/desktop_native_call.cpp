#include "sdk/native/desktop_native_call.h"

#include "base/log.h"

namespace lumenfort::sdk {

DesktopNativeCall::DesktopNativeCall(DesktopNativeSettings settings, Opener open,
                                     std::shared_ptr<AdPresenter> ads, Receiver receiver)
    : settings_(std::move(settings)),
      open_(std::move(open)),
      ads_(std::move(ads)),
      receiver_(std::move(receiver)) {}

bool DesktopNativeCall::Open(const std::string& url, std::string_view what) {
  Log::Info("vt: call native {} daze!", what);
  if (url.empty()) {
    Log::Warning("vt: no address is set for {}", what);
    return false;
  }
  return open_ && open_(url);
}

bool DesktopNativeCall::SendMail() {
  return Open(settings_.supportMailUrl, "SendMail");
}

bool DesktopNativeCall::JoinGroup() {
  return Open(settings_.groupUrl, "JoinGroup");
}

bool DesktopNativeCall::ShowRewardAd() {
  Log::Info("vt: call native ShowRewardAd daze!");
  const std::weak_ptr<std::deque<std::string>> waiting = waiting_;
  const auto answer = [waiting](const char* message) {
    if (const auto queue = waiting.lock()) queue->push_back(message);
  };
  if (ads_ && ads_->Present([answer](bool watched) { answer(watched ? kAdRewardSuccess : kAdRewardFail); }))
    return true;
  answer(kAdLoadFail);
  return false;
}

bool DesktopNativeCall::LogEvent(const std::string& event) {
  const std::size_t comma = event.find(',');
  if (comma == std::string::npos || comma == 0) {
    Log::Warning("vt: not an analytics event: {}", event);
    return false;
  }
  Log::Info("vt: analytics {}", event);
  return true;
}

void DesktopNativeCall::DeliverMessages() {
  std::deque<std::string> arrived;
  arrived.swap(*waiting_);
  for (const std::string& message : arrived)
    if (receiver_) receiver_(message);
}

}  // namespace lumenfort::sdk
