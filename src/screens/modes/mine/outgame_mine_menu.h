#pragma once

#include <functional>
#include <string_view>

#include "screens/modes/mine/mine_links.h"

namespace lumenfort {

// The mine screens' menu in the running game: each action goes to the controller of the loaded menu
// scene and does nothing while there is none; the clocks are the scene's; the analytics go to whoever
// was handed in.
class OutgameMineMenu final : public MineMenu {
 public:
  explicit OutgameMineMenu(std::function<void(std::string_view event)> logEvent)
      : logEvent_(std::move(logEvent)) {}

  double Now() const override;
  int CurrentSecond() const override;
  int TimeMineRefreshedForOtherReasons() const override;
  void LogEvent(std::string_view event) override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowDialogue(std::string_view dialogueKey) override;
  void ShowGenericInfo(std::string_view text) override;
  void ShowQuestion(std::string_view text, std::function<void()> onOk) override;
  void ShowMainMenu() override;
  void RefreshHome() override;

  void ShowMinePopup(bool resetRefreshForOtherReasons) override;
  void ShowMineDetailedPopup(int teamNumber) override;
  void RefreshMineOpponentList(int teamNumber) override;
  void RetreatMineTeam(int teamNumber) override;
  void MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel) override;
  void ShowCharacterDeploy(const DeployTarget& target) override;

 private:
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
