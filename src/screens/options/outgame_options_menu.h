#pragma once

#include "screens/options/options_links.h"

namespace lumenfort {

// The options popups' menu in the running game: each action goes to the controller of the loaded menu
// scene, or to the gateway for the coupon popup's own requests, and does nothing while there is none.
class OutgameOptionsMenu final : public OptionsMenu {
 public:
  void ShowLoading() override;
  void HideLoading() override;
  void ShowAlertLocalized(std::string_view key) override;
  void RefreshHome() override;
  void OneTimeReward(const std::string& code, Action onSuccess, Action onFailure) override;
  void RedeemCoupon(const std::string& code, Action onSuccess, Action onFailure) override;
  void GetInventory(Action onSuccess, Action onFailure) override;
  void ChangeNickName(const std::string& name) override;
  std::string MakeNickName() override;
  bool HasSettingsPanel() const override;
  void ShowSettingsPanelAlert(std::string_view text) override;
  void ShowCouponPopup() override;
  void ShowNicknamePopup() override;
  void ShowReloginPopup() override;
  void BindAuthToExistingGuestAccount() override;
  void SetPushNotificationOn() override;
  void SetPushNotificationOff() override;
  void OpenHelp() override;
  void OpenCommunity() override;
  void CopyToClipboard(const std::string& text) override;
  void AskLocalized(std::string_view key, Action onOk, Action onCancel) override;
  void ReloadMenuForLanguage() override;
  void OnOptionClosed() override;
  std::string AppVersion() const override;
};

}  // namespace lumenfort
