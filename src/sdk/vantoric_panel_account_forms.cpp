// The sign-in panel's account forms: signing in with Apple or a phone number, a guest's move to a phone
// account, and the ID-card check of the player's real name and age.
#include "sdk/vantoric_panel.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "sdk/apple_login.h"
#include "sdk/local_date.h"
#include "sdk/native/apple_sign_in.h"
#include "sdk/sdk_texts.h"

namespace lumenfort::sdk {

// The answer can come after the panel is gone, so the callback holds a Handle instead of a bare
// pointer and fetches the view again when it runs.
void VantoricPanel::OnLoginModeAppleButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!services_.apple) {
    if (view) view->WaringError(VantoricText("apple_unavailable"));
    return;
  }
  LoginWithApple(*services_.apple, *services_.publisher,
                 [self = engine::Handle<VantoricPanel>(this)](const std::optional<AppleAccount>& account,
                                                              const std::string& error) {
                   if (!self) return;
                   if (account) return self->OnAppleSignedIn(*account);
                   // Nothing changes; only a service that cannot sign in at all says so.
                   if (error.empty()) return;
                   Log::Info("{}Apple sign-in: {}", UsualTxt::log_Tag, error);
                   if (VantoricPanelView* shown = self->view_.Get())
                     shown->WaringError(VantoricText("apple_unavailable"));
                 });
}

// The id is stored first, so Login gets the verified flag and the age as they read with the Apple
// user set. The guest flag must be cleared along with it: the settings test that flag before the
// Apple one and would go on showing a guest.
void VantoricPanel::OnAppleSignedIn(const AppleAccount& apple) {
  account_.SetLoginProof(apple.userId, apple.proof);
  account_.SetLoggedAccountId(apple.userId);
  account_.SetLogged(true);
  account_.SetIsGuest(false);
  account_.SetIsAppleID(true);
  Login(account_.LoggedIsVerified(), apple.userId, account_.LoggedUserAge());
}

// Phone sign-in and guest upgrade share one form. isGuestUpgrade_ records which of them opened it,
// and OnLoginButtonClick and OnLoginCancelClick choose their path by it later.
void VantoricPanel::OnLoginModePhoneButtonClick() {
  isGuestUpgrade_ = false;
  if (VantoricPanelView* view = view_.Get()) {
    view->SetLoginButtonText(VantoricText("login"));
    view->Label("PhoneNumberLogin/Title").text = VantoricText("login_phone");
    view->ChangePanel(PanelType::PhoneNumberLogin);
  }
}

void VantoricPanel::OnGuestUpgradeButtonClick() {
  isGuestUpgrade_ = true;
  if (VantoricPanelView* view = view_.Get()) {
    view->SetLoginButtonText(VantoricText("level_up"));
    view->Label("PhoneNumberLogin/Title").text = VantoricText("upgrade_guest");
    view->ChangePanel(PanelType::PhoneNumberLogin);
  }
}

void VantoricPanel::OnGetVerifyCodeButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  // The countdown starts only from the success callback; a refusal shows the bad-phone text and
  // leaves the button as it was for another try.
  loginMgr_.GetVerifyCode(
      view->Input("Phone Input").Text(), [this] { StartRoutine(WaitForNextVerifyCode()); },
      [this] {
        if (VantoricPanelView* shown = view_.Get()) shown->WaringError(SignInTxt::BadPhone);
      });
  Log::Info("{}OnGetVerifyCodeButtonClick", UsualTxt::log_Tag);
}

// Counts down on the button, one label a second, then offers it again. An interval of 10 gives 10,
// 09 and so on to 01; zero or less skips the loop. The view is looked up on each pass because it
// can go away during a wait.
engine::Routine VantoricPanel::WaitForNextVerifyCode() {
  for (int left = verifyInterval_; left > 0; --left) {
    if (VantoricPanelView* view = view_.Get())
      view->SetVerifyCodeButton(
          FormatList(SignInTxt::Resend, {fmt::format("{:02}", left) + SignInTxt::SecondsUnit}), false);
    co_await engine::RealSeconds(1);
  }
  if (VantoricPanelView* view = view_.Get()) view->SetVerifyCodeButton(SignInTxt::GetCode, true);
}

void VantoricPanel::OnLoginButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  Log::Info("{}OnLoginButtonClick", UsualTxt::log_Tag);
  view->SetLoadingPanel(true);
  // Both fields are copied before the request, and the number travels in the callback, so the
  // account gets the number that was sent even if the field changes meanwhile.
  const std::string number = view->Input("Phone Input").Text();
  const std::string code = view->Input("Code Input").Text();
  if (isGuestUpgrade_)
    loginMgr_.UpgradeGuest(
        number, code,
        [self = engine::Handle<VantoricPanel>(this), number](bool success, const std::string& message) {
          if (self) self->OnGuestUpgraded(success, message, number);
        });
  else
    loginMgr_.Login(number, code, isAppleTest_, [this, number](bool success, const std::string& message) {
      OnPhoneSignedIn(success, message, number);
    });
}

// The common answer to a refused phone sign-in, guest upgrade or ID check. It takes the loading
// panel down but leaves the form open and filled, so the player can correct the input and send it
// again.
void VantoricPanel::ShowRefusal(const std::string& message) {
  if (VantoricPanelView* view = view_.Get()) {
    view->WaringError(message);
    view->SetLoadingPanel(false);
  }
}

// A refusal returns before account_ is touched. On success both flags are cleared, since an
// earlier guest or Apple sign-in may have left one set, and the number becomes the account id
// before Login is given the verified flag and the age.
void VantoricPanel::OnPhoneSignedIn(bool success, const std::string& message, const std::string& number) {
  if (!success) return ShowRefusal(message);
  account_.SetIsGuest(false);
  account_.SetIsAppleID(false);
  account_.SetLoggedAccountId(number);
  Login(account_.LoggedIsVerified(), number, account_.LoggedUserAge());
  account_.SetLogged(true);
  if (VantoricPanelView* shown = view_.Get()) shown->SetLoadingPanel(false);
}

void VantoricPanel::OnGuestUpgraded(bool success, const std::string& message, const std::string& number) {
  if (!success) return ShowRefusal(message);
  VantoricPanelView* view = view_.Get();
  account_.SetIsNewGuest(true);
  account_.SetIsGuest(false);
  account_.SetLogged(true);
  // The phone account takes over what the guest had on this device.
  const int lastLoginDay = account_.LastLoginDay();
  const int goldBundles = account_.GoldBundleTimes();
  const int age = account_.LoggedUserAge();
  const bool verified = account_.LoggedIsVerified();
  // The four values above must be read before the id changes and written after it, so that they
  // end up with the phone account whatever the change of id does to them.
  account_.SetLoggedAccountId(number);
  account_.SetLoggedUserAge(age);
  account_.SetLoggedIsVerified(verified);
  account_.SetGoldBundleTimes(goldBundles);
  account_.SetLastLoginDay(lastLoginDay);
  if (view) {
    view->ShowAccountBar(number, VantoricText("account") + ": " + number);
    view->ChangePanel(PanelType::None);
    view->SetLoadingPanel(false);
    view->ClearPhoneForm();
  }
  CloseSetting();
  // The sign-in scene starts again and signs the phone account in.
  ReloadSignIn();
}

// Goes back to the panel that belongs to the form's use: PhoneNumberSwitch for an upgrade,
// LoginMode for a sign-in.
void VantoricPanel::OnLoginCancelClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->ClearPhoneForm();
  view->ChangePanel(isGuestUpgrade_ ? PanelType::PhoneNumberSwitch : PanelType::LoginMode);
}

void VantoricPanel::OnIdCardNumberVerifyButtonClick() {
  Log::Info("{}OnIdCardNumberVerifyButtonClick", UsualTxt::log_Tag);
  Redraw(PanelType::IdCardVerify);
}

void VantoricPanel::OnIdCardVerifyEnterButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  Log::Info("{}OnIdCardVerifyEnterButtonClick", UsualTxt::log_Tag);
  view->SetLoadingPanel(true);
  const std::string number = view->Input("Id Card Input").Text();
  idCardVerifyMgr_.IdCardVerify(view->Input("Name Input").Text(), number,
                                [this, number](bool success, const std::string& message) {
                                  if (!success) return ShowRefusal(message);
                                  VantoricPanelView* shown = view_.Get();
                                  // The age is worked out from the card number and today's date by
                                  // the service's clock. It is stored before SetVerifyInfo runs,
                                  // and the same value starts the play-time count.
                                  const int age = GetAge(number, Today(*services_.clock));
                                  account_.SetLoggedUserAge(age);
                                  account_.SetLoggedIsVerified(true);
                                  SetVerifyInfo();
                                  // Neither the name nor the number is kept, not even in the form.
                                  if (shown) {
                                    shown->ClearIdCardForm();
                                    shown->ChangePanel(PanelType::None);
                                  }
                                  StartPlayTimeCount(age, true);
                                  if (services_.logEvent)
                                    services_.logEvent("antiAddictSuccess,antiAddictSuccess");
                                });
}

void VantoricPanel::OnIdCardVerifyCancelButtonClick() {
  Log::Info("{}OnIdCardVerifyCancelButtonClick", UsualTxt::log_Tag);
  // The typed name and number are dropped on cancelling too, not only after a successful check.
  if (VantoricPanelView* view = view_.Get()) view->ClearIdCardForm();
  Redraw(PanelType::None);
}

}  // namespace lumenfort::sdk
