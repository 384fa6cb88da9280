#pragma once

#include <functional>
#include <string_view>

#include "screens/modes/adventure/adventure_links.h"

namespace lumenfort {

// The adventure group's menu in the running game: each action goes to the controller of the loaded menu
// scene, and does nothing while there is none.
class OutgameAdventureMenu final : public AdventureMenu {
 public:
  explicit OutgameAdventureMenu(std::function<void(std::string_view event)> logEvent)
      : logEvent_(std::move(logEvent)) {}

  void LogEvent(std::string_view event) override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void ShowAlert(std::string_view text) override;
  void ShowGenericInfo(std::string_view text) override;
  void RequestAdventureGroupLevelUp(Action onSuccess) override;
  void ShowLockCharacterInfoPopup(const std::string& characterId) override;
  void RequestMasterCharacterReward(const std::string& characterId) override;

 private:
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
