#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "net/backend_records.h"
#include "sdk/anti_addict_manager.h"
#include "sdk/id_card_verify.h"
#include "sdk/login_manager.h"
#include "sdk/text_filter.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_account.h"
#include "sdk/vantoric_setting.h"

namespace lumenfort {
class BackendClient;
class Clock;
class Transport;
namespace engine {
class Preferences;
namespace ui {
class Image;
}
}  // namespace engine
}  // namespace lumenfort

namespace lumenfort::sdk {

class AppleSignIn;
class PhoneInbox;
struct AppleAccount;

// What the sign-in panel is made with: the device's store and clock, the road to the publisher's servers
// and the backend, the device's own id for a guest, and where analytics events go.
struct VantoricPanelServices {
  engine::Preferences* preferences = nullptr;
  const Clock* clock = nullptr;
  Transport* publisher = nullptr;
  BackendClient* backend = nullptr;
  std::function<std::string()> deviceId;
  std::function<void(const std::string& event)> logEvent;
  SignInSettings settings;
  // The device's Apple sign-in; without one the Apple button only says it is unavailable.
  AppleSignIn* apple = nullptr;
  // The support mail and the community group of the native layer.
  std::function<void()> sendMail;
  std::function<void()> joinGroup;
  // Whether the back key came in this frame; the sign-in scene's own, where no menu reads it.
  std::function<bool()> backPressed;
  // Text messages that reach the phone, shown as its banner; none on a real phone, which has its own.
  PhoneInbox* inbox = nullptr;
  // Opens one of the outside pages of the settings by its name.
  std::function<void(std::string_view page)> openPage;
  // The menu scene's screens, as the settings reach them.
  SettingMenu* settingMenu = nullptr;
};

// The publisher's sign-in panel: one object that outlives the sign-in scene and stays while the menu
// runs. It keeps the signed-in account in the device's store, restores it at the next start, drives the
// sign-in scene's sub-panels, and loads the menu scene when the player presses start. Every sign-in ends
// in one common step: the account bar, one analytics event, the account id stored, start enabled, and
// the real-name or play-time notice.
class VantoricPanel : public engine::Component {
 public:
  static constexpr std::string_view kSignInScene = "VantoricLogin";
  static constexpr std::string_view kMenuScene = "Outgame";
  static constexpr float kAccountBarSeconds = 1;
  static constexpr float kTouchBlockSeconds = 2;
  static constexpr std::string_view kManagers = "Managers";

  explicit VantoricPanel(VantoricPanelServices services);
  ~VantoricPanel() override;

  // The panel that won the single-instance check, or nullptr.
  static VantoricPanel* Instance();

  // The panel's view, made once under the panel so that it stays in every scene; its buttons are wired
  // here.
  void AttachView(VantoricPanelView& view);
  VantoricPanelView* View() const { return view_.Get(); }
  // A sign-in scene has started: show its start button and the last account or the choice of sign-in
  // method.
  void OnSceneStarted();

  VantoricAccount& Account() { return account_; }
  const VantoricAccount& Account() const { return account_; }
  std::string LoggedAccountId() const { return account_.LoggedAccountId(); }
  bool IsShowBeta() const { return isShowBeta_; }
  bool IsAppleTest() const { return isAppleTest_; }
  // What the rebate check found once the menu had signed in.
  bool IsRebatePlayer() const { return isRebatePlayer_; }
  int RebateAmount() const { return rebateAmount_; }

  // Asks the publisher's filter about a text the player wrote; the answer comes in a later frame.
  void CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                         std::function<void(const std::string& message)> refused);
  // Reports the dungeon progress of the signed-in player for the publisher's analytics.
  void LogDungeonEvent();

  // The general settings of the menu's options, made with the view; nullptr before it.
  VantoricSetting* Setting() const { return setting_.Get(); }
  void OpenSetting();
  void CloseSetting();
  // Shows the option button's mark while one of the settings' marks shows.
  void RefreshSettingRedPoint();
  // The title's news item at that place, when there is one.
  void ShowNotice(std::size_t index);
  void OnNoticeEnterButtonClick();
  // The back key goes to what the panel shows on top: the news, the settings' dialogs, then the sign-in's
  // sub-panels, each as its own way back would. False when the panel shows none of them.
  bool OnBackKey();

  void OnLoginModeGuestButtonClick();
  void OnLoginModeAppleButtonClick();
  void OnLoginModePhoneButtonClick();
  void OnGuestUpgradeButtonClick();
  void OnGetVerifyCodeButtonClick();
  void OnLoginButtonClick();
  void OnLoginCancelClick();
  void OnSwtichAccountButtonClick();
  void OnPhoneNumberSwitchCancelButtonClick();
  void OnIdCardNumberVerifyButtonClick();
  void OnIdCardVerifyEnterButtonClick();
  void OnIdCardVerifyCancelButtonClick();
  void ShowAccountStatus();
  void StartGame();
  // Puts the publisher's Simplified-Chinese logo on an image: the large one, or the one drawn for the
  // loading covers.
  static void SetLogo(engine::ui::Image& target, bool isBig);
  // Seconds before another code can be asked for.
  int VerifyInterval() const { return verifyInterval_; }

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void Init();
  // The common end of every sign-in, and of the restore at start.
  void Login(bool isIdVerified, const std::string& uuid, int age);
  void SetVerifyInfo();
  void StartPlayTimeCount(int age, bool isIdVerified);
  // A refused step of a form: the form shows the message, and the loading cover goes.
  void ShowRefusal(const std::string& message);
  void OnPhoneSignedIn(bool success, const std::string& message, const std::string& number);
  void OnGuestUpgraded(bool success, const std::string& message, const std::string& number);
  void OnAppleSignedIn(const AppleAccount& apple);
  // Leaves the menu for a new sign-in scene: the backend client signed out and the managers made anew.
  void ReloadSignIn();
  void ShowSmsBanner();
  // Reads the title's news once the menu has signed in.
  void GetAllNews(std::function<void()> then);
  // Once the menu has signed in and shows its popups, the title's first news item greets the player.
  engine::Routine WaitShowStartNotice();
  engine::Routine WaitForNextVerifyCode();
  void ShowLoginNotice(bool isIdVerified, int age);
  void ShowAccountBar(const std::string& shownId);
  void HideAccountBar(std::function<void()> then);
  void Redraw(PanelType type);
  engine::Routine CountPlayTime();
  // Once the menu runs: voice lines are skipped from then on, and the rebate is asked after its login.
  engine::Routine AfterStart();
  // Holds every tap back until the menu scene has run for a moment.
  engine::Routine PreventTouchOnStart();
  // Slides the welcome bar over the bar's time, then runs `then`.
  engine::Routine SlideAccountBar(float from, float to, std::function<void()> then);

  VantoricPanelServices services_;
  VantoricAccount account_;
  LoginManager loginMgr_;
  AntiAddictManager antiaddictMgr_;
  TextFilter textFilter_;
  IdCardVerifyManager idCardVerifyMgr_;
  engine::Handle<VantoricPanelView> view_;
  engine::Handle<VantoricSetting> setting_;
  engine::Handle<engine::Node> settingRp_;
  std::vector<BackendNewsItem> titleNews_;
  bool isShowBeta_ = false;
  bool isAppleTest_ = false;
  bool isCountingPlayTime_ = false;
  bool isGuestUpgrade_ = false;
  int verifyInterval_ = 60;
  bool isRebatePlayer_ = false;
  int rebateAmount_ = 0;
};

}  // namespace lumenfort::sdk
