#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/models/user_model.h"

namespace lumenfort {

// What the coupon and nickname popups ask of the menu scene: the loading cover and alerts, the few
// gateway requests the coupon popup sends itself, and the controller's name change. Each operation keeps
// the name of the operation it stands for.
class OptionsMenu {
 public:
  using Action = std::function<void()>;
  virtual ~OptionsMenu() = default;

  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
  // A one-button alert with the UI text of the key.
  virtual void ShowAlertLocalized(std::string_view key) = 0;
  virtual void RefreshHome() = 0;

  virtual void OneTimeReward(const std::string& code, Action onSuccess, Action onFailure) = 0;
  virtual void RedeemCoupon(const std::string& code, Action onSuccess, Action onFailure) = 0;
  virtual void GetInventory(Action onSuccess, Action onFailure) = 0;

  virtual void ChangeNickName(const std::string& name) = 0;
  virtual std::string MakeNickName() = 0;
  // Whether the publisher's settings panel is in the scene, and its own alert with a fixed text.
  virtual bool HasSettingsPanel() const = 0;
  virtual void ShowSettingsPanelAlert(std::string_view text) = 0;

  // The options popup's ways on: the other popups it opens, the push switch, the outside pages and the
  // clipboard, the question before a language change and the reload that applies it.
  virtual void ShowCouponPopup() = 0;
  virtual void ShowNicknamePopup() = 0;
  virtual void ShowReloginPopup() = 0;
  virtual void BindAuthToExistingGuestAccount() = 0;
  virtual void SetPushNotificationOn() = 0;
  virtual void SetPushNotificationOff() = 0;
  virtual void OpenHelp() = 0;
  virtual void OpenCommunity() = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  virtual void AskLocalized(std::string_view key, Action onOk, Action onCancel) = 0;
  virtual void ReloadMenuForLanguage() = 0;
  // The options have closed: the home screen's bars come back, and the publisher's panel goes.
  virtual void OnOptionClosed() = 0;
  virtual std::string AppVersion() const = 0;
};

// A menu whose every action does nothing, for pictures of the popups and for tests.
class QuietOptionsMenu : public OptionsMenu {
 public:
  void ShowLoading() override {}
  void HideLoading() override {}
  void ShowAlertLocalized(std::string_view) override {}
  void RefreshHome() override {}
  void OneTimeReward(const std::string&, Action, Action) override {}
  void RedeemCoupon(const std::string&, Action, Action) override {}
  void GetInventory(Action, Action) override {}
  void ChangeNickName(const std::string&) override {}
  std::string MakeNickName() override { return {}; }
  bool HasSettingsPanel() const override { return false; }
  void ShowSettingsPanelAlert(std::string_view) override {}
  void ShowCouponPopup() override {}
  void ShowNicknamePopup() override {}
  void ShowReloginPopup() override {}
  void BindAuthToExistingGuestAccount() override {}
  void SetPushNotificationOn() override {}
  void SetPushNotificationOff() override {}
  void OpenHelp() override {}
  void OpenCommunity() override {}
  void CopyToClipboard(const std::string&) override {}
  void AskLocalized(std::string_view, Action, Action) override {}
  void ReloadMenuForLanguage() override {}
  void OnOptionClosed() override {}
  std::string AppVersion() const override { return "1.0.0"; }
};

// How the coupon and nickname popups reach the menu and the signed-in player.
struct OptionsLinks {
  OptionsMenu* menu = nullptr;
  std::function<const UserModel*()> user;
};

}  // namespace lumenfort
