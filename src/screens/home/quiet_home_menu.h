/*
 * Gives each action an empty body and each query a fixed, neutral answer, so screens written
 * against HomeMenu can be drawn and tested with no game behind them. Functions handed in are
 * dropped without being called. A flow that waits for an answer or for the end of an ad therefore
 * stops there unless a test overrides that action.
 */
#pragma once

#include "screens/home/home_menu.h"

namespace lumenfort {

// A menu whose every action does nothing, for pictures of the screens and for tests, which override the
// few actions they watch.
class QuietHomeMenu : public HomeMenu {
 public:
  // The clock stands at zero, so results that depend on time are the same in each run. The notice
  // popup, for one, marks a notice new here only if its time lies within 259200 seconds of zero.
  double Now() const override { return 0; }
  void LogEvent(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void ShowQuestion(std::string_view, std::function<void()>) override {}
  void ShowDailyRewardPopup() override {}
  void ShowDailyQuestPopup() override {}
  void ShowNormalGachaPopup() override {}
  void ShowSpecialGachaPopup() override {}
  void ShowOptionPopup() override {}
  void ShowShopPopup(int, bool) override {}
  void ShowCharacterListPopup() override {}
  void ShowCharacterInfoPopup(std::string_view, bool) override {}
  void ShowDungeonWorldMapPopup(int, bool, bool) override {}
  void ShowSelectArenaPopup() override {}
  void ShowArenaPopup(int, int, int) override {}
  void ShowChampionArenaPopup() override {}
  void ShowGuildPopupRanking() override {}
  void ShowInboxPopup() override {}
  void ShowAdventureGroupPopup() override {}
  void ShowMinePopup(bool) override {}
  void ShowTemplePopup() override {}
  void ShowTowerPopup() override {}
  void ShowGrowthSupportPopup() override {}
  void ShowSupplyBoxButtonClicked() override {}
  void ShowNoticeButtonClicked() override {}
  void RefreshInventory() override {}
  void RefundGacha() override {}
  void ShowAd(std::string_view, std::function<void(int, int)>) override {}
  void GetAdInfo(std::string_view, std::function<void(int)>) override {}
  // With false, the server list shows plain names and doesn't ask for PublisherText.
  bool IsShowBeta() const override { return false; }
  std::string PublisherText(std::string_view) const override { return {}; }
  void SelectServer(int) override {}
  void SetGDPRAgree() override {}
  void SetOpeningSeen() override {}
  void OpenPrivacy() override {}
  // With false, the guest choice skips LogoutSocialService.
  bool IsSocialSignedIn() const override { return false; }
  void LogoutSocialService() override {}
  void LogoutAndReload(bool) override {}
};

}  // namespace lumenfort
