#pragma once

#include <string>

#include "sdk/vantoric_ads.h"

namespace lumenfort {

class OutgameController;

// What the rewarded ads do in the menu scene: the loading cover and alerts around a reward, the home
// screen's redraw, the reveal of an ad summon over the home screen, and the red points that say an ad can
// be watched. The ad manager outlives the scene; while the scene runs it acts through this.
class AdActions final : public sdk::AdMenu {
 public:
  explicit AdActions(OutgameController& root) : root_(root) {}

  void ShowLoading() override;
  void HideLoading() override;
  void ShowAlert(const std::string& text) override;
  void RefreshHome() override;
  void CloseNormalGacha() override;
  void ShowAdSummonResult(const GachaResultListModel& results) override;
  void VantoricMissionReward(const std::string& questId) override;
  void ShowAdRedPoints(bool summon, bool shop, bool goldTab) override;
  void ReportSummonAchievement() override;

 private:
  OutgameController& root_;
};

}  // namespace lumenfort
