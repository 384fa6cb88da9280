#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/home/home_menu.h"

namespace lumenfort {

class OutgameController;

// The home screen's menu in the running game: each action goes to the controller of the loaded menu
// scene, and does nothing while there is none. Actions whose screens the menu does not have yet do
// nothing either.
class OutgameHomeMenu final : public HomeMenu {
 public:
  // Seconds since 1970 by the device clock, and the analytics events sent to the native layer.
  OutgameHomeMenu(std::function<double()> now, std::function<void(std::string_view event)> logEvent)
      : now_(std::move(now)), logEvent_(std::move(logEvent)) {}

  double Now() const override { return now_ ? now_() : 0; }
  void LogEvent(std::string_view event) override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowQuestion(std::string_view text, std::function<void()> onYes) override;

  void ShowDailyRewardPopup() override;
  void ShowDailyQuestPopup() override;
  void ShowNormalGachaPopup() override;
  void ShowSpecialGachaPopup() override;
  void ShowOptionPopup() override;
  void ShowShopPopup(int tabId, bool showLastItems) override;
  void ShowCharacterListPopup() override;
  void ShowCharacterInfoPopup(std::string_view characterId, bool isReOpen) override;
  void ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial) override;
  void ShowSelectArenaPopup() override;
  void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) override;
  void ShowChampionArenaPopup() override;
  void ShowGuildPopupRanking() override;
  void ShowInboxPopup() override;
  void ShowAdventureGroupPopup() override;
  void ShowMinePopup(bool resetRefreshForOtherReasons) override;
  void ShowTemplePopup() override;
  void ShowTowerPopup() override;
  void ShowGrowthSupportPopup() override;
  void ShowSupplyBoxButtonClicked() override;
  void ShowNoticeButtonClicked() override;
  void RefreshInventory() override;
  void RefundGacha() override;

  void ShowAd(std::string_view adId, std::function<void(int cooldown, int viewsLeft)> onWatched) override;
  void GetAdInfo(std::string_view adId, std::function<void(int viewsLeft)> onInfo) override;
  bool IsShowBeta() const override { return false; }
  std::string PublisherText(std::string_view key) const override;

  void SelectServer(int serverIndex) override;
  void SetGDPRAgree() override;
  void SetOpeningSeen() override;
  void OpenPrivacy() override;
  bool IsSocialSignedIn() const override;
  void LogoutSocialService() override;
  void LogoutAndReload(bool isForRelogin) override;

 private:
  std::function<double()> now_;
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
