/*
 * Passes the reward popups' actions on to the controller's reward and purchase actions, or has the
 * home view redrawn. Each action looks up the controller anew through WithController, so no
 * pointer to it is kept between calls. The lambdas capture arguments by reference and therefore
 * have to run before WithController returns.
 */
#include "screens/rewards/outgame_reward_menu.h"

#include "base/clock.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"
#include "outgame/reward_actions.h"

namespace lumenfort {

// The time comes from the clock and not from the controller, so it can be read with no menu scene
// loaded.
double OutgameRewardMenu::Now() const {
  return clock_.Now();
}

int OutgameRewardMenu::UtcOffsetSeconds() const {
  return clock_.UtcOffset();
}

void OutgameRewardMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameRewardMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameRewardMenu::RequestAttachedItem(int mailId) {
  WithController([&](OutgameController& root) { root.Rewards().RequestAttachedItem(mailId); });
}

void OutgameRewardMenu::RequestAttachedItemAll() {
  WithController([](OutgameController& root) { root.Rewards().RequestAttachedItemAll(); });
}

void OutgameRewardMenu::RequestDeleteMail(int mailId) {
  WithController([&](OutgameController& root) { root.Rewards().RequestDeleteMail(mailId); });
}

void OutgameRewardMenu::RequestDailyReward(bool isMemoryPieceFull) {
  WithController([&](OutgameController& root) { root.Rewards().RequestDailyReward(isMemoryPieceFull); });
}

void OutgameRewardMenu::RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) {
  // The three flags are passed on by position, and a swapped pair would still compile, so their
  // order must match the callee's.
  WithController(
      [&](OutgameController& root) { root.Rewards().RequestSupplyBoxReward(isAds, isGold, isFeather); });
}

void OutgameRewardMenu::RequestDailyQuestComplete(const std::string& questId) {
  WithController([&](OutgameController& root) { root.Rewards().RequestDailyQuestComplete(questId); });
}

void OutgameRewardMenu::GuideDailyQuest(const std::string& questId) {
  WithController([&](OutgameController& root) { root.Rewards().GuideDailyQuest(questId); });
}

void OutgameRewardMenu::RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) {
  WithController([&](OutgameController& root) {
    root.Rewards().RequestGrowthSupportPackageReward(packageNumber, targetLevel);
  });
}

void OutgameRewardMenu::OnShopButtonClicked(int tabId, bool showLastItems) {
  // Both steps share one look-up and so act on the same controller: the shop popup is asked for
  // first, then the home view hides its main menu.
  WithController([&](OutgameController& root) {
    root.Purchases().ShowShopPopup(tabId, showLastItems);
    Redraw(root.views.home, [](HomeView& home) { home.HideMainMenu(false); });
  });
}

}  // namespace lumenfort
