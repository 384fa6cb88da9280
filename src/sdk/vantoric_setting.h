#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort {
class BackendClient;
namespace engine {
class Node;
}
}  // namespace lumenfort

namespace lumenfort::sdk {

class VantoricPanel;

// What the settings ask of the menu scene while it runs.
class SettingMenu {
 public:
  virtual ~SettingMenu() = default;
  virtual void RefreshHome() = 0;
  // Opens the menu's nickname popup and hands back its node, or nullptr when it cannot open.
  virtual engine::Node* ShowNicknamePopup() = 0;
};

// The outside pages that the settings open, by the names the app gives addresses to.
inline constexpr std::string_view kStorePage = "market";
inline constexpr std::string_view kSocialPage = "social";
inline constexpr std::string_view kOtherGamePages[] = {"game_ovrin", "game_zelph", "game_umbo"};

// What the settings are made with, beside the sign-in panel they belong to.
struct SettingServices {
  BackendClient* backend = nullptr;
  std::function<void()> sendMail;
  std::function<void()> joinGroup;
  std::function<void(std::string_view page)> openPage;
};

// The publisher's general tab of the menu's options: the signed-in account, the nickname, the server and
// the version, the links to support, the community, the maker's page and other games, the rating of the
// game with its one-time gems, the news, the account status, the nickname change and redeem codes, and
// the push and keep-awake switches. Which links show is switched remotely by the title data. It lives on
// the panel's view, so it outlasts the menu scene; the menu lends it its screens while it runs.
class VantoricSetting : public engine::Component {
 public:
  static constexpr std::string_view kSwitchesKey = "vantoric_swtich";
  static constexpr std::string_view kGradeReward = "grade_gem";
  static constexpr int kGradeGems = 50;
  static constexpr float kWarningSeconds = 3;

  VantoricSetting(VantoricPanel& panel, SettingServices services);

  // Puts the publisher's words on the tab's and its dialogs' fixed labels.
  static void ShowFixedWords(engine::Node& setting);

  void SetMenu(SettingMenu* menu) { menu_ = menu; }
  bool IsOpen() const;
  bool IsShowGradeAward() const { return isShowGradeAward_; }

  void Open();
  // Hides the dialogs, alerts and the tab, and gives back a nickname popup that was lent to it.
  void Close();
  // The lines and switches as the account and the title data have them now.
  void SetUp();
  void SetNickname(const std::string& nickname);
  // Lines the tab up with the menu's popups, whose canvas scales as it does.
  void FixPanelSize();
  void ShowAlert(const std::string& message, std::function<void()> callback);
  void ShowAlert(const std::string& message, std::function<void(bool accepted)> callback);

  void CheckRedeemCode(std::string code);
  void OnCouponButton();
  void OnCouponEnter();
  void OnCouponCancel();
  void OnCouponClose();
  void OnStarButton();
  void OnGotoThankButton();
  void OnGetStarAwardButton();
  void OnGiveStarClose();
  void OnNicknameButton();
  // Closes the dialog that shows over the tab; false when none does, or when an alert or the nickname
  // popup on the menu's stack takes the key.
  bool OnBackKey();
  void OnOtherButton();
  void OnOtherGameClose();
  void OnPushNotificationSwitch(bool on);
  void OnScreenSwitch(bool on);

 protected:
  void OnUpdate() override;

 private:
  void Bind();
  void ApplyRemoteSwitches();
  void GetGem();
  void CouponWaring(const std::string& message);
  engine::Routine ClearWarning(std::string shown);
  void OpenPage(std::string_view page) const;
  void ShowStarRedPoint();
  // Puts a nickname popup lent to the tab back where the menu keeps it.
  void ReturnNicknamePopup();
  engine::Node& Find(std::string_view path) const;

  VantoricPanel& panel_;
  SettingServices services_;
  SettingMenu* menu_ = nullptr;
  bool isBound_ = false;
  bool isShowGradeAward_ = false;
  engine::Handle<engine::Node> lentPopup_;
  engine::Handle<engine::Node> lentFrom_;
};

}  // namespace lumenfort::sdk
