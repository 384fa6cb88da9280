#pragma once

#include "screens/rewards/reward_links.h"

namespace lumenfort {

class Clock;

// The reward popups' menu in the running game: each action goes to the controller of the loaded menu
// scene, and does nothing while there is none.
class OutgameRewardMenu final : public RewardMenu {
 public:
  // The device clock must outlive the menu.
  explicit OutgameRewardMenu(const Clock& clock) : clock_(clock) {}

  double Now() const override;
  int UtcOffsetSeconds() const override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void RequestAttachedItem(int mailId) override;
  void RequestAttachedItemAll() override;
  void RequestDeleteMail(int mailId) override;
  void RequestDailyReward(bool isMemoryPieceFull) override;
  void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) override;
  void RequestDailyQuestComplete(const std::string& questId) override;
  void GuideDailyQuest(const std::string& questId) override;
  void RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) override;
  void OnShopButtonClicked(int tabId, bool showLastItems) override;

 private:
  const Clock& clock_;
};

}  // namespace lumenfort
