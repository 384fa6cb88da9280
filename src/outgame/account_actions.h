#pragma once

#include <span>

#include "engine/time/routine.h"

namespace lumenfort {

class BalanceTables;
class OutgameController;
struct InventoryModel;
struct TempleListModel;

// The power of every hero the player owns, with the adventure group's buff (twice its level) and the
// temples, as the power ranking counts it.
int OwnedTotalPower(const InventoryModel& inventory, int adventureGroupLevel, const TempleListModel* temples,
                    std::span<const int> templeBuffValues, const BalanceTables& tables);

// The account and profile actions of the options and the home screen: signing out of the platform's
// game services, binding the account to them, choosing another sign-in method, the restart after a long
// pause, the notices, the push switch, the inventory reload, the report of the total power, the
// tutorial's gem reward and the prompts that ask for a review.
class AccountActions {
 public:
  static constexpr double kRefocusLimit = 45;
  static constexpr double kLongRefocusLimit = 600;
  static constexpr float kSignInWaitSeconds = 7;

  explicit AccountActions(OutgameController& root) : root_(root) {}

  void ExplicitSignOutSocial();
  void ShowReloginPopup();

  // Signs in to the platform's game services and ties the current account to them, so that the platform
  // login finds it from then on; the menu starts again once the backend has taken the link.
  void BindAuthToExistingGuestAccount();
  void OnRetrieveAuthkeyForBinding();
  void OnFailedRetrieveAuthkeyForBinding();
  void LinkAccountWithCurrentAuthKey();
  void OnLinkAccountWithCurrentAuthKey();
  void OnLinkAccountWithCurrentAuthKeyFailed();

  // The app went to the background.
  void OnApplicationPause();
  // Back from the background: after too long a pause the menu signs in again from the start. Nothing
  // happens when no pause was recorded.
  void RefreshForApplicationRefocused();
  double RefocusLimit() const { return refocusLimit_; }
  // The next return from the background restarts the menu only after the long limit, as after an ad.
  void AllowLongPause() { refocusLimit_ = kLongRefocusLimit; }

  // The platform's achievements or leaderboard screen, after a sign-in that may take up to seven seconds.
  void ShowAchievement();
  void ShowLeaderBoard();

  void ShowNoticeButtonClicked();
  void RefreshNoticeBackground();
  void SetPushNotificationOn();
  void SetPushNotificationOff();
  void RefreshInventory();
  // Sends the total power to the power ranking and keeps it for the hall of fame; quietly.
  void ReportTotalPower();
  void AskTutorialReward();

  // Asks whether the player enjoys the game after the 7th and the 35th battle, once ever.
  void CheckEnjoyingPopup(int playCount);
  void CheckReviewPopup();

 private:
  void SetPushOff(bool isPushOff);
  void ShowPlatformScreen(bool isAchievements);
  bool IsSignedIn() const;
  engine::Routine ShowWhenSignedIn(bool isAchievements);

  OutgameController& root_;
  double lastLostFocusTime_ = -1;
  double refocusLimit_ = kRefocusLimit;
};

}  // namespace lumenfort
