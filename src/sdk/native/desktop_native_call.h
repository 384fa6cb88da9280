#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/native/native_call.h"

namespace lumenfort::sdk {

// Shows a rewarded ad, or what stands in for one, and says how it ended.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // `ended` runs once, true when the player watched to the end; false when nothing can be shown now.
  virtual bool Present(std::function<void(bool watched)> ended) = 0;
};

// Where the desktop sends what a phone's layer would: addresses are settings, empty until set.
struct DesktopNativeSettings {
  std::string supportMailUrl;  // a web page for writing to support
  std::string groupUrl;        // the community group's page
  std::string titleId;
};

// The native layer on a desktop: analytics go to the log, mail and group open the system's browser, and
// ads are whatever the presenter shows. Ad answers are held until the next DeliverMessages, so they come in
// a later frame, as a phone's would.
class DesktopNativeCall final : public NativeCall {
 public:
  using Opener = std::function<bool(std::string_view url)>;
  using Receiver = std::function<void(const std::string& message)>;

  DesktopNativeCall(DesktopNativeSettings settings, Opener open, std::shared_ptr<AdPresenter> ads,
                    Receiver receiver);

  bool SendMail() override;
  bool JoinGroup() override;
  bool ShowRewardAd() override;
  // Refuses a text that is not "category,detail".
  bool LogEvent(const std::string& event) override;
  std::string GetTitleId() override { return settings_.titleId; }

  // Hands the waiting ad answers to the receiver; called once a frame.
  void DeliverMessages();

 private:
  bool Open(const std::string& url, std::string_view what);

  DesktopNativeSettings settings_;
  Opener open_;
  std::shared_ptr<AdPresenter> ads_;
  Receiver receiver_;
  std::shared_ptr<std::deque<std::string>> waiting_ = std::make_shared<std::deque<std::string>>();
};

}  // namespace lumenfort::sdk
