#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class InputField;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort::sdk {

// The sub-panels of the sign-in flow; each panel node carries the name of its value.
enum class PanelType {
  PhoneNumberLogin = 0,
  PhoneNumberSwitch,
  IdCardVerify,
  Notification,
  Loading,
  LoginMode,
  None
};

std::string_view PanelName(PanelType type);

// The publisher's own text of a key, in the interface language.
std::string VantoricText(std::string_view key);

// What the publisher's panel shows: in the sign-in scene the start button and version line; in every
// scene the general settings, the welcome bar, the warning line, the sub-panels of the sign-in, shown one
// at a time, with the notification in its one- and two-button forms, and the phone's text-message banner.
// It holds no account state; the panel's logic drives it.
class VantoricPanelView : public engine::Component {
 public:
  static constexpr std::string_view kLayoutFile = "sdk/vantoric_login.xml";
  static constexpr float kWarningSeconds = 5;

  void Bind(const engine::ui::Layout& layout);

  void ChangePanel(PanelType type);
  void SetLoadingPanel(bool shown);
  void OpenNotificationPanel(const std::string& title, const std::string& content, const std::string& button,
                             std::function<void()> action);
  void OpenNotificationPanel(const std::string& title, const std::string& content, const std::string& confirm,
                             const std::string& cancel, std::function<void(bool)> action);
  void OnNotificationEnterButtonClick();
  void OnNotificationCancelButtonClick();
  // Shows the text on the warning line; every line clears five seconds after the latest showing began.
  void WaringError(const std::string& text);
  void ShowAccountBar(const std::string& shownId, const std::string& accountLine);
  void SetVerifyState(const std::string& buttonLabel, bool canVerify, const std::string& status);
  // The red points on the ways to the real-name form, shown while the account is not verified.
  void ShowVerifyRedPoints(bool shown);
  void HideAccountBar();
  // Places the welcome bar between just above the screen (0) and its place at the top (1).
  void PlaceAccountBar(float shown);
  void SetStartEnabled(bool enabled);
  bool IsStartEnabled() const;
  void ShowLoadingText(bool shown);
  // The full-screen blocker that takes every tap while the menu scene settles.
  void ShowTouchBlocker(bool shown);
  // The upgrade to a phone number is offered to a guest only.
  void ShowGuestUpgrade(bool shown);
  // The backdrop, logo, start button and version line belong to the sign-in scene only.
  void ShowSignInScene(bool shown);
  // The get-code button's label, and whether it can be pressed.
  void SetVerifyCodeButton(const std::string& label, bool interactable);
  void SetLoginButtonText(const std::string& label);
  // Empties the typed number and code, or the typed name and identity number.
  void ClearPhoneForm();
  void ClearIdCardForm();
  // The node of the menu's general settings, and the mark that the option button gets a copy of.
  engine::Node& SettingNode() const;
  const engine::Node& SettingRedPoint() const;
  // One item of the title's news, its body scrolled to the top.
  void ShowNotice(const std::string& title, const std::string& body);
  void HideNotice();
  bool IsNoticeShown() const;
  // The sub-panel that shows, None for none; and whether the notification shows its single button.
  PanelType ShownPanel() const;
  bool IsSingleNotification() const;
  // A text message as the phone's banner shows it; tapping the banner runs `onTap` and hides it.
  void ShowSmsBanner(const std::string& text, std::function<void()> onTap);
  void HideSmsBanner();

  engine::Node& Panel(PanelType type) const { return *panels_.at(type); }
  engine::ui::Button& Button(std::string_view path) const;
  engine::ui::InputField& Input(std::string_view path) const;
  engine::ui::Label& Label(std::string_view path) const;

 private:
  engine::Node* root_ = nullptr;
  engine::Node* mainPanel_ = nullptr;
  engine::Node* accountBar_ = nullptr;
  engine::Node* warning_ = nullptr;
  std::map<PanelType, engine::Node*> panels_;
  std::function<void()> onNotificationEnter_;
  std::function<void()> onNotificationCancel_;
  std::function<void()> onSmsTap_;
};

}  // namespace lumenfort::sdk
