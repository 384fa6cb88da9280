#pragma once

#include "outgame/outgame_services.h"
#include "sdk/vantoric_setting.h"

namespace lumenfort {

// The menu's view of the publisher's sign-in panel that lives on from the sign-in scene. Without a panel
// the menu signs in with no key, and the publisher's services do nothing.
class VantoricPublisher final : public PublisherPanel {
 public:
  std::string LoggedAccountId() const override;
  std::string PublisherText(const std::string& key) const override;
  void CloseSettings() override;
  bool IsSettingsOpen() const override;
  // Over the settings while they show; otherwise the menu's own alert.
  void ShowSettingsAlert(const std::string& text) override;
  void SetSettingsNickname(const std::string& nickname) override;
  void CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                         std::function<void(const std::string& message)> refused) override;
  void LogDungeonEvent() override;
};

// What the publisher's settings reach of the menu scene while it runs; nothing when it does not.
class VantoricSettingMenu final : public sdk::SettingMenu {
 public:
  void RefreshHome() override;
  engine::Node* ShowNicknamePopup() override;
};

}  // namespace lumenfort
