/*
 * Carries out the menu's account actions, from signing out and platform screens to push settings,
 * the tutorial reward and the review questions. Signing out and returning after a long absence
 * both log out of the gateway and restart the menu scene. The pause time and refocusLimit_ link
 * OnApplicationPause, the platform screens and RefreshForApplicationRefocused. Preferences keep
 * the sign-out mark and the review answers between runs.
 */
#include "outgame/account_actions.h"

#include <fmt/core.h>

#include "base/log.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_change_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/stat_math.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

constexpr std::string_view kExplicitSignOut = "explicit_sign_out";
constexpr std::string_view kPushRegistered = "push_registered";
constexpr std::string_view kReviewedMarket = "is_reviewed_market";
constexpr std::string_view kNotEnjoying = "is_not_enjoying";
constexpr std::string_view kLastTotalPower = "last_total_power";
constexpr std::string_view kTutorialReward = "tutorial_gem";
constexpr int kTutorialRewardStep = 4;
constexpr int kTutorialRewardClaimed = 5;
constexpr int kEnjoyingPlayCounts[] = {7, 35};

// Restarts the menu scene from its login, counted as a scene change.
void RestartMenu() {
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->LoadOutGame(true, true);
}

}  // namespace

int OwnedTotalPower(const InventoryModel& inventory, int adventureGroupLevel, const TempleListModel* temples,
                    std::span<const int> templeBuffValues, const BalanceTables& tables) {
  // Summed in 64 bits because two heroes of 1,500,000,000 already make 3,000,000,000, beyond a
  // 32-bit int's 2,147,483,647; Saturated brings the total back to int.
  std::int64_t total = 0;
  // Null entries are skipped. The first buff passed is twice the group level, 20 at level 10.
  for (const CharacterPtr& hero : inventory.PurchasedCharacterList)
    if (hero)
      total += hero->GetCurrentPowerWithBuffs(2 * adventureGroupLevel, 0, temples, templeBuffValues, tables);
  return Saturated(total);
}

void AccountActions::ExplicitSignOutSocial() {
  if (sdk::SocialPlatformManager* social = root_.Services().social) social->LogoutSocialService();
  engine::Preferences& preferences = *root_.Services().preferences;
  preferences.SetInt(kPushRegistered, 0);
  // The preference outlasts this run and the login flow's flag covers the present one; both are
  // set before the menu restarts from its login.
  preferences.SetInt(kExplicitSignOut, 1);
  root_.Login().SetExplicitSocialSignout(true);
  OptionManager* options = OptionManager::Instance();
  // A platform login mode is forgotten here, while other modes, such as guest, are kept.
  if (options && options->LoginMode() == LoginModeType::PLATFORM_DEFAULT)
    options->SaveLoginMode(LoginModeType::UNSET);
  root_.Gateway().SignIn().Logout();
  RestartMenu();
}

void AccountActions::ShowReloginPopup() {
  const auto open = [this] {
    Redraw(root_.views.relogin, [](SignInMethodView& popup) { popup.OpenWithValues(false); });
  };
  OptionManager* options = OptionManager::Instance();
  // The question comes first for a guest not signed in to the platform; without an OptionManager
  // the popup opens directly.
  if (!options || options->LoginMode() != LoginModeType::GUEST || IsSignedIn()) {
    open();
    return;
  }
  root_.Shell().Ask("message_guest_mode", open, {});
}

void AccountActions::OnApplicationPause() {
  lastLostFocusTime_ = root_.GetWorld().WallClock().LocalNow();
}

void AccountActions::RefreshForApplicationRefocused() {
  // The limit holds for one return: it is taken and reset before the early exits, so a long limit
  // set for a platform screen does not linger.
  const double limit = refocusLimit_;
  refocusLimit_ = kRefocusLimit;
  // A negative time means that no pause has been recorded. With a limit of 300, an absence of 299
  // changes nothing and one of 300 logs out and restarts.
  if (lastLostFocusTime_ < 0) return;
  if (root_.GetWorld().WallClock().LocalNow() - lastLostFocusTime_ < limit) return;
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->ForceShowPromotion = true;
  root_.Gateway().SignIn().Logout();
  RestartMenu();
}

void AccountActions::ShowAchievement() {
  ShowPlatformScreen(true);
}

void AccountActions::ShowLeaderBoard() {
  ShowPlatformScreen(false);
}

bool AccountActions::IsSignedIn() const {
  const sdk::GameServices* platform = root_.Services().gameServices;
  return platform && platform->IsAuthenticated();
}

void AccountActions::ShowPlatformScreen(bool isAchievements) {
  sdk::SocialPlatformManager* social = root_.Services().social;
  if (!social) return;
  if (IsSignedIn()) {
    // The platform screen can take the player out of the game, so the next return is measured by
    // the long limit.
    refocusLimit_ = kLongRefocusLimit;
    isAchievements ? social->ShowAchievements() : social->ShowLeaderBoard();
    return;
  }
  root_.Shell().ShowLoading();
  const auto wait = root_.Shell().Alive([isAchievements](OutgameController& root) {
    root.StartRoutine(root.Account().ShowWhenSignedIn(isAchievements));
  });
  // Success and failure share one callback, since the routine judges the outcome itself by polling
  // IsSignedIn.
  social->LoginSocialService(wait, wait);
}

engine::Routine AccountActions::ShowWhenSignedIn(bool isAchievements) {
  float passed = 0;
  while (passed < kSignInWaitSeconds) {
    // Being signed in fills the wait, so the loop ends after one more frame; otherwise frame times
    // add up to kSignInWaitSeconds.
    if (IsSignedIn()) passed = kSignInWaitSeconds;
    passed += root_.GetWorld().Time().delta;
    co_await engine::NextFrame();
  }
  root_.Shell().HideLoading();
  if (!IsSignedIn()) {
    root_.Shell().Alert("message_link_fail");
    co_return;
  }
  refocusLimit_ = kLongRefocusLimit;
  // Dereferenced without a test because ShowPlatformScreen, which starts this routine, returns
  // early when social is null.
  sdk::SocialPlatformManager& social = *root_.Services().social;
  isAchievements ? social.ShowAchievements() : social.ShowLeaderBoard();
  Redraw(root_.views.option, [](OptionView& option) { option.Refresh(); });
  // Undoes the two marks that ExplicitSignOutSocial set.
  root_.Services().preferences->Delete(kExplicitSignOut);
  root_.Login().SetExplicitSocialSignout(false);
}

void AccountActions::ShowNoticeButtonClicked() {
  root_.Shell().Request(
      [this](auto onSuccess, auto onFailure) {
        root_.Gateway().Account().GetTitleNews(std::move(onSuccess), std::move(onFailure));
      },
      [this] { Redraw(root_.views.notice, [](UIPopup& notice) { notice.Open(); }); });
}

void AccountActions::RefreshNoticeBackground() {
  root_.Gateway().Account().GetTitleNews(root_.Shell().Alive([](OutgameController& root) {
    // Home may be closed or hidden by the time the news arrives.
    HomeView* home = root.views.home.Get();
    if (home && home->GetNode().ActiveInHierarchy()) home->RefreshLeftbar();
  }),
                                         nullptr);
}

void AccountActions::ReportTotalPower() {
  ServerNetworkManager& gateway = root_.Gateway();
  if (!gateway.inventory) return;
  int power = 0;
  try {
    power = OwnedTotalPower(*gateway.inventory, gateway.adventureGroup.Level, gateway.templeData.get(),
                            gateway.templeBalanceInfo.BuffValueTable, gateway.Services().Balance());
  } catch (const BalanceError& error) {
    Log::Error("OutgameController.ReportTotalPower: {}", error.what());
    // Ending here keeps a power of 0 from being sent in place of the real one.
    return;
  }
  gateway.Rankings().SetPlayerPowerRankingLeaderboardList(
      power, root_.Shell().Alive([power](OutgameController& root) {
        // Stored once the ranking request has succeeded, so it is the last power reported, not the
        // last computed.
        if (engine::Preferences* preferences = root.Services().preferences)
          preferences->SetText(kLastTotalPower, fmt::format("{}", power));
      }),
      nullptr);
}

void AccountActions::SetPushNotificationOn() {
  OptionManager* options = OptionManager::Instance();
  // Without an OptionManager the current setting is unknown, so the request is sent.
  if (options && !options->IsPushOff) return;
  SetPushOff(false);
}

void AccountActions::SetPushNotificationOff() {
  OptionManager* options = OptionManager::Instance();
  if (options && options->IsPushOff) return;
  SetPushOff(true);
}

void AccountActions::SetPushOff(bool isPushOff) {
  root_.Shell().Request(
      [this, isPushOff](auto onSuccess, auto onFailure) {
        root_.Gateway().Account().SetPushNotificationOff(isPushOff, std::move(onSuccess),
                                                         std::move(onFailure));
      },
      [] {});
}

void AccountActions::RefreshInventory() {
  root_.Shell().Request(
      [this](auto onSuccess, auto onFailure) {
        root_.Gateway().Stock().GetInventory(true, std::move(onSuccess), std::move(onFailure));
      },
      [this] { Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void AccountActions::AskTutorialReward() {
  // The tutorial moves on whether or not the gems came; only a player who got them hears why.
  root_.Shell().Request(
      [this](auto onSuccess, auto onFailure) {
        root_.Gateway().Rewards().OneTimeReward(std::string(kTutorialReward), std::move(onSuccess),
                                                std::move(onFailure));
      },
      [this] {
        // Home is redrawn first, then step 4 opens, then progress 5 is saved; the failure path
        // saves the same progress without showing the step.
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        root_.ShowTutorial(kTutorialRewardStep);
        root_.Gateway().Account().UpdateTutorialProgress(kTutorialRewardClaimed);
      },
      [this] { root_.Gateway().Account().UpdateTutorialProgress(kTutorialRewardClaimed); });
}

void AccountActions::CheckEnjoyingPopup(int playCount) {
  // The count must match exactly: 7 and 35 ask, 8 does not, so a count that is passed over is not
  // made up for.
  if (std::ranges::find(kEnjoyingPlayCounts, playCount) == std::end(kEnjoyingPlayCounts)) return;
  engine::Preferences& preferences = *root_.Services().preferences;
  // Either saved answer ends the questions. Agreeing here but declining the review saves neither,
  // so a player asked at 7 can be asked again at 35.
  if (preferences.Has(kReviewedMarket) || preferences.Has(kNotEnjoying)) return;
  root_.Shell().Ask(
      "message_check_enjoying", [this] { CheckReviewPopup(); },
      [this] { root_.Services().preferences->SetInt(kNotEnjoying, 1); }, true);
}

void AccountActions::CheckReviewPopup() {
  root_.Shell().Ask("message_review_market",
                    [this] {
                      if (root_.Services().openPage) root_.Services().openPage(kReviewPage);
                      // Saved even when no page opener is set, so agreeing is enough to count as
                      // reviewed.
                      root_.Services().preferences->SetInt(kReviewedMarket, 1);
                    },
                    {});
}

}  // namespace lumenfort
