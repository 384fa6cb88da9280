#pragma once

#include <functional>
#include <string_view>

#include "screens/modes/temple/temple_links.h"

namespace lumenfort {

// The temple's menu in the running game: each action goes to the controller of the loaded menu scene, and
// does nothing while there is none.
class OutgameTempleMenu final : public TempleMenu {
 public:
  explicit OutgameTempleMenu(std::function<void(std::string_view event)> logEvent)
      : logEvent_(std::move(logEvent)) {}

  void LogEvent(std::string_view event) override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void ShowPrayConfirmPopup(int originalProbability, int probability, const std::string& templeId,
                            PrayResult onSuccess) override;
  void RequestTempleLevelUp(const std::string& templeId, PrayResult onSuccess) override;
  void AddWhitecard() override;

 private:
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
