#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/shop/ad_row_links.h"

namespace lumenfort {

// The ad rows' menu in the running game: the publisher's ad manager, which outlives the scenes, and the
// analytics handed in by the scene assembly. Without an ad manager the rows show their ads as used up.
class OutgameAdMenu final : public AdRowMenu {
 public:
  explicit OutgameAdMenu(std::function<void(std::string_view event)> logEvent)
      : logEvent_(std::move(logEvent)) {}

  void GetAdInfo(const std::string& adId, std::function<void(AdState)> callback) override;
  void ShowAd(const std::string& adId, std::function<void(AdState)> callback) override;
  void SetRewardGold(int gold) override;
  int StoredAdCoolDown(const std::string& adId) const override;
  void StoreAdCoolDown(const std::string& adId, int seconds) override;
  void CheckRedPointState() override;
  void LogEvent(std::string_view event) override;

 private:
  std::function<void(std::string_view event)> logEvent_;
};

}  // namespace lumenfort
