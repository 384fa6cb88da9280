/*
 * Runs the sign-in flow from the first scene into the menu. Init restores the stored account or
 * offers the sign-in methods, and both the restore and a guest sign-in end in Login, which enables
 * start. StartGame then slides the account bar away and loads the menu scene, while routines wait
 * for that scene and for the backend's login before they ask for news and the rebate. The panel
 * outlives scenes, but its view and settings are reached through handles, so most methods look
 * them up anew and do nothing when they are gone. AttachView has to come before OnSceneStarted,
 * because Init uses the view unchecked.
 */
#include "sdk/vantoric_panel.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/installation.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "net/backend_client.h"
#include "net/gateway/server_network_manager.h"
#include "sdk/dungeon_analytics.h"
#include "sdk/local_date.h"
#include "sdk/native/phone_inbox.h"
#include "sdk/remote_switches.h"
#include "sdk/sdk_texts.h"

namespace lumenfort::sdk {

namespace {

// Returned by reference, because OnCreated and OnDestroyed assign the handle through it. The
// static lives inside the function, so it is made at the first call.
engine::Handle<VantoricPanel>& Stored() {
  static engine::Handle<VantoricPanel> instance;
  return instance;
}

// An age equal to kAdultAbove still counts as a minor, so adulthood starts one year later and can
// be tested with >=.
constexpr int kAdultAge = AntiAddictManager::kAdultAbove + 1;

}  // namespace

// The preferences, clock, publisher and backend pointers are dereferenced here, so they must be
// set. services_ is declared first in the class and is therefore ready when the members built from
// it are initialised; moving its declaration below them would break this.
VantoricPanel::VantoricPanel(VantoricPanelServices services)
    : services_(std::move(services)),
      account_(*services_.preferences, *services_.clock),
      loginMgr_(*services_.publisher, account_, *services_.backend, services_.settings),
      textFilter_(*services_.publisher) {}

VantoricPanel::~VantoricPanel() = default;

VantoricPanel* VantoricPanel::Instance() {
  return Stored().Get();
}

void VantoricPanel::OnCreated() {
  // A sign-in scene loaded again brings a panel of its own; the first one keeps the account.
  if (Stored() && Stored().Get() != this) {
    GetNode().Destroy();
    return;
  }
  // Reached just by the panel that holds the instance, so a duplicate is neither kept across
  // scenes nor given the logout callback.
  Stored() = this;
  GetWorld().KeepAcrossScenes(GetNode());
  antiaddictMgr_.SetOnLogoutNotifyCallback([this](const std::string& text) {
    if (VantoricPanelView* view = view_.Get())
      view->OpenNotificationPanel(UsualTxt::AntiAddictNotify, text, UsualTxt::Enter,
                                  [this] { Redraw(PanelType::None); });
  });
}

// Polls once a frame: finished text checks, then a waiting text message, then the back key.
// backPressed is tested last, so it is not called at all outside the sign-in scene.
void VantoricPanel::OnUpdate() {
  textFilter_.DeliverAnswers();
  ShowSmsBanner();
  // In the menu the back key reaches the panel through the menu's own handling.
  if (services_.backPressed && GetWorld().ActiveSceneName() == kSignInScene && services_.backPressed())
    OnBackKey();
}

// The order of the checks is the order of what lies on top: one press closes one thing and returns
// true, and what is below stays for the next press.
bool VantoricPanel::OnBackKey() {
  VantoricPanelView* view = view_.Get();
  if (!view) return false;
  if (view->IsNoticeShown()) {
    OnNoticeEnterButtonClick();
    return true;
  }
  if (VantoricSetting* setting = setting_.Get(); setting && setting->OnBackKey()) return true;
  switch (view->ShownPanel()) {
    case PanelType::PhoneNumberSwitch: OnPhoneNumberSwitchCancelButtonClick(); return true;
    case PanelType::PhoneNumberLogin: OnLoginCancelClick(); return true;
    case PanelType::IdCardVerify: OnIdCardVerifyCancelButtonClick(); return true;
    // A notification with one button can only be confirmed, so back acts as enter; with two
    // buttons it acts as cancel.
    case PanelType::Notification:
      if (view->IsSingleNotification())
        view->OnNotificationEnterButtonClick();
      else
        view->OnNotificationCancelButtonClick();
      return true;
    // A request under way, or the choice of sign-in, which has no way back: the key does nothing.
    case PanelType::Loading:
    case PanelType::LoginMode: return true;
    case PanelType::None: break;
  }
  return false;
}

// Shows at most one message per frame. The view is checked before Take, so a message is not taken
// out of the inbox while there is no banner to show it on.
void VantoricPanel::ShowSmsBanner() {
  VantoricPanelView* view = view_.Get();
  if (!services_.inbox || !view) return;
  const std::optional<PhoneInbox::Message> message = services_.inbox->Take();
  if (!message) return;
  // The code stays on the banner and in the form only; tapping the banner types it in.
  view->ShowSmsBanner(FormatList(VantoricText("sms_text"), {message->code}), [this, code = message->code] {
    // The tap comes in some later frame, so the view is looked up again instead of being captured.
    if (VantoricPanelView* shown = view_.Get()) shown->Input("Code Input").SetText(code);
  });
}

void VantoricPanel::CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                                      std::function<void(const std::string& message)> refused) {
  textFilter_.CheckMessageLegal(text, std::move(accepted), std::move(refused), services_.clock->Now());
}

void VantoricPanel::LogDungeonEvent() {
  // The sdk:: prefix is needed: without it the name would find this method and not the free
  // function.
  sdk::LogDungeonEvent(*services_.backend, *services_.preferences, services_.logEvent);
}

// The comparison matters for a duplicate panel, whose end must leave the first one stored. When an
// account switch destroys the holder itself, the emptied handle lets the next panel take its
// place.
void VantoricPanel::OnDestroyed() {
  if (Stored().Get() == this) Stored() = nullptr;
}

void VantoricPanel::Redraw(PanelType type) {
  if (VantoricPanelView* view = view_.Get()) view->ChangePanel(type);
}

// Expected once per view, since each call adds its listeners to the buttons again and makes
// another settings component.
void VantoricPanel::AttachView(VantoricPanelView& view) {
  view_ = &view;
  const std::pair<std::string_view, void (VantoricPanel::*)()> buttons[] = {
      {"Loading Initial Canvas 2/Button", &VantoricPanel::StartGame},
      {"Guest Button", &VantoricPanel::OnLoginModeGuestButtonClick},
      {"Apple Button", &VantoricPanel::OnLoginModeAppleButtonClick},
      {"Phone Button", &VantoricPanel::OnLoginModePhoneButtonClick},
      {"Get Code Button", &VantoricPanel::OnGetVerifyCodeButtonClick},
      {"PhoneNumberLogin/Buttons/Login Button", &VantoricPanel::OnLoginButtonClick},
      {"PhoneNumberLogin/Buttons/Cancel Button", &VantoricPanel::OnLoginCancelClick},
      {"Switch Button", &VantoricPanel::OnSwtichAccountButtonClick},
      {"Upgrade Button", &VantoricPanel::OnGuestUpgradeButtonClick},
      {"Verify Button", &VantoricPanel::OnIdCardNumberVerifyButtonClick},
      {"PhoneNumberSwitch/Buttons/Close Button", &VantoricPanel::OnPhoneNumberSwitchCancelButtonClick},
      {"IdCardVerify/Buttons/Enter Button", &VantoricPanel::OnIdCardVerifyEnterButtonClick},
      {"IdCardVerify/Buttons/Cancel Button", &VantoricPanel::OnIdCardVerifyCancelButtonClick},
      {"Account Button", &VantoricPanel::ShowAccountStatus},
      {"Notice Enter Button", &VantoricPanel::OnNoticeEnterButtonClick},
  };
  // The handler is captured by value, because the table is a local array that is gone by the time
  // a button is pressed.
  for (const auto& [path, handler] : buttons)
    view.Button(path).onClick.AddListener([this, handler = handler] { (this->*handler)(); });
  setting_ = &view.SettingNode().AddComponent<VantoricSetting>(
      *this, SettingServices{.backend = services_.backend,
                             .sendMail = services_.sendMail,
                             .joinGroup = services_.joinGroup,
                             .openPage = services_.openPage});
  setting_->SetMenu(services_.settingMenu);
}

void VantoricPanel::OnSceneStarted() {
  if (VantoricPanelView* view = view_.Get()) view->ShowSignInScene(true);
  Init();
}

void VantoricPanel::Init() {
  VantoricPanelView& view = *view_;
  // Start is disabled before the restore, since Login enables it again; the other way round, a
  // restored account could not start.
  view.SetStartEnabled(false);
  if (account_.isLogged())
    Login(account_.LoggedIsVerified(), account_.LoggedAccountId(), account_.LoggedUserAge());
  else
    view.ChangePanel(PanelType::LoginMode);
  StartRoutine(WaitShowStartNotice());
  // The switches are asked once, before start can be pressed; without an answer both stay off.
  const RemoteSwitches switches = GetVantoricSwitch(*services_.publisher);
  isShowBeta_ = switches.IsShowBeta;
  isAppleTest_ = switches.IsAppleTest;
  std::string version = VantoricText("version") + " " + std::string(AppVersion());
  if (isShowBeta_) version += " (" + VantoricText("open_test") + ")";
  view.Label("Version Text").text = version;
}

// The guest's account id is the device's own id, or an empty string when no deviceId service is
// given. The two kind flags are written before Login, which reads them to choose the bar's text
// and the analytics event.
void VantoricPanel::OnLoginModeGuestButtonClick() {
  const std::string id = services_.deviceId ? services_.deviceId() : std::string();
  account_.SetIsGuest(true);
  account_.SetIsAppleID(false);
  account_.SetLoggedAccountId(id);
  loginMgr_.Login(id);
  Login(account_.LoggedIsVerified(), id, account_.LoggedUserAge());
  // This flag is what Init reads at the next start to restore the account instead of offering the
  // methods.
  account_.SetLogged(true);
}

// The kind of sign-in, the verify state and the proof come from account_, while the notice and the
// play-time count use the arguments. The account must therefore be up to date before this is
// called. Guest is tested before Apple, so it wins if both flags are set.
void VantoricPanel::Login(bool isIdVerified, const std::string& uuid, int age) {
  SetVerifyInfo();
  if (account_.IsGuest()) {
    ShowAccountBar(VantoricText("guest"));
    if (services_.logEvent) services_.logEvent("Login,guestLogin");
  } else if (account_.IsAppleID()) {
    ShowAccountBar(VantoricText("login_apple"));
    if (services_.logEvent) services_.logEvent("Login,appleidLogin");
  } else {
    ShowAccountBar(uuid);
    if (services_.logEvent) services_.logEvent("Login,phoneLogin");
  }
  loginMgr_.Login(uuid);
  // A phone number or Apple id opens its backend account only with the proof that its sign-in earned.
  if (const std::string proof = account_.LoginProof(uuid); !proof.empty())
    services_.backend->SetLoginProof(uuid, proof);
  if (VantoricPanelView* view = view_.Get()) view->SetStartEnabled(true);
  ShowLoginNotice(isIdVerified, age);
  StartPlayTimeCount(age, isIdVerified);
}

// The check runs at every sign-in, even while a count is going, because the flag is tested after
// it. The flag keeps a second sign-in from starting a second loop, which would tick twice as
// often.
void VantoricPanel::StartPlayTimeCount(int age, bool isIdVerified) {
  if (antiaddictMgr_.CheckNeedAntiAddict(age, isIdVerified, Today(*services_.clock).DayText(),
                                         isIdVerified) &&
      !isCountingPlayTime_)
    StartRoutine(CountPlayTime());
}

// Reads the stored account, so it shows the right state only after the account has been written.
// The age matters just for a verified account; an unverified one is marked as such whatever its
// age.
void VantoricPanel::SetVerifyInfo() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->ShowVerifyRedPoints(!account_.LoggedIsVerified());
  if (!account_.LoggedIsVerified()) {
    view->SetVerifyState(UsualTxt::VerifyRightNow, true, SignInTxt::StatusUnverified);
    return;
  }
  const bool isAdult = account_.LoggedUserAge() >= kAdultAge;
  view->SetVerifyState(SignInTxt::Verified, false, isAdult ? SignInTxt::StatusAdult : SignInTxt::StatusMinor);
}

// A verified player gets a notice when the age and the current hour call for one; otherwise the
// panel in front is closed. An unverified player is asked to verify and may decline, which closes
// the notice and leaves start enabled.
void VantoricPanel::ShowLoginNotice(bool isIdVerified, int age) {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  if (isIdVerified) {
    if (const auto notice = antiaddictMgr_.GetLoginNotification(age, Today(*services_.clock).hour))
      view->OpenNotificationPanel(UsualTxt::AntiAddictNotify, *notice, UsualTxt::Enter,
                                  [this] { Redraw(PanelType::None); });
    else
      view->ChangePanel(PanelType::None);
    return;
  }
  view->OpenNotificationPanel(UsualTxt::IdCardVerify, antiaddictMgr_.GetNeedVerifyNotification(),
                              UsualTxt::VerifyRightNow, UsualTxt::Cancel, [this](bool verifyNow) {
                                Redraw(verifyNow ? PanelType::IdCardVerify : PanelType::None);
                              });
}

// Ticks once at the start and then after each wait, until Tick returns false. The age is read anew
// for each tick, so a changed account counts with its own age. Clearing the flag at the end lets a
// later sign-in start the count again.
engine::Routine VantoricPanel::CountPlayTime() {
  isCountingPlayTime_ = true;
  while (antiaddictMgr_.Tick(account_.LoggedUserAge()))
    co_await engine::RealSeconds(AntiAddictManager::kTickSeconds);
  isCountingPlayTime_ = false;
}

void VantoricPanel::ShowAccountBar(const std::string& shownId) {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->ShowAccountBar(shownId, VantoricText("account") + ": " + shownId);
  view->PlaceAccountBar(0);
  StartRoutine(SlideAccountBar(0, 1, {}));
}

// Progress is divided by the time left, so the bar speeds up and arrives early. With frames of
// 0.25 s over 1 s, t is 0.25, then 0.5 / 0.75 = 0.67, then about 1.83, which the clamp holds at 1.
// The loop ends after a frame at least as long as the time left, which makes t at least 1, so the
// bar stops exactly at `to`. The division is never by zero, as the loop condition guards it.
engine::Routine VantoricPanel::SlideAccountBar(float from, float to, std::function<void()> then) {
  float t = 0;
  float remaining = kAccountBarSeconds;
  if (VantoricPanelView* view = view_.Get()) view->PlaceAccountBar(from);
  while (remaining > 0) {
    const float frame = GetWorld().Time().realDelta;
    t = (t + frame) / remaining;
    if (VantoricPanelView* view = view_.Get())
      view->PlaceAccountBar(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    remaining -= frame;
    co_await engine::NextFrame();
  }
  if (then) then();
}

// The bar is hidden and `then` runs only after the slide has ended; an empty `then` is allowed.
void VantoricPanel::HideAccountBar(std::function<void()> then) {
  StartRoutine(SlideAccountBar(1, 0, [this, then = std::move(then)] {
    if (VantoricPanelView* view = view_.Get()) view->HideAccountBar();
    if (then) then();
  }));
}

// The upgrade is offered to a guest alone; the panel itself opens for any kind of account.
void VantoricPanel::ShowAccountStatus() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->ShowGuestUpgrade(account_.IsGuest());
  view->ChangePanel(PanelType::PhoneNumberSwitch);
}

void VantoricPanel::SetLogo(engine::ui::Image& target, bool isBig) {
  target.picture = isBig ? "ui/logo_zh" : "ui/logo_zh_load";
}

void VantoricPanel::OnPhoneNumberSwitchCancelButtonClick() {
  Redraw(PanelType::None);
}

void VantoricPanel::OnSwtichAccountButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->OpenNotificationPanel(VantoricText("notice"), VantoricText("change_account"), UsualTxt::Enter,
                              UsualTxt::Cancel, [this](bool confirmed) {
                                // The answer comes long after the question was opened, so the view
                                // is fetched again. The question closes on either answer, and a
                                // cancel changes nothing else.
                                VantoricPanelView* shown = view_.Get();
                                if (!shown) return;
                                shown->ChangePanel(PanelType::None);
                                if (!confirmed) return;
                                shown->ClearPhoneForm();
                                shown->ClearIdCardForm();
                                // The old account is signed out at once: start waits for the next one, whose
                                // sign-in writes its kind.
                                account_.SetLogged(false);
                                account_.SetLoggedAccountId("");
                                account_.SetIsAppleID(false);
                                // From the menu, the whole sign-in scene is loaded again and this
                                // panel goes. In the sign-in scene the panel stays, and the lines
                                // after this branch return it to the choice of methods.
                                if (GetWorld().ActiveSceneName() != kSignInScene) {
                                  Log::Info("{}OnSwtichAccountButtonClick", UsualTxt::log_Tag);
                                  CloseSetting();
                                  // Has to come before the node is destroyed, since it still uses
                                  // this panel's world and services.
                                  ReloadSignIn();
                                  // The sign-in scene brings a panel of its own, which offers the methods.
                                  GetNode().Destroy();
                                  return;
                                }
                                shown->SetStartEnabled(false);
                                HideAccountBar({});
                                shown->ChangePanel(PanelType::LoginMode);
                              });
}

void VantoricPanel::ReloadSignIn() {
  GetWorld().LoadScene(kSignInScene);
  services_.backend->SignOut();
  if (engine::Node* managers = GetWorld().FindNode(kManagers)) {
    managers->SetActive(false);
    managers->Destroy();
  }
}

// News already read is kept, so later openings do not ask again. A read that failed or came back
// empty leaves the list empty and is repeated at the next opening.
void VantoricPanel::OpenSetting() {
  VantoricSetting* setting = setting_.Get();
  if (!setting) return;
  setting->Open();
  // The news is read once the menu has signed in, for the settings' news button.
  if (titleNews_.empty() && services_.backend->IsLoggedIn()) GetAllNews({});
}

void VantoricPanel::CloseSetting() {
  if (VantoricSetting* setting = setting_.Get()) setting->Close();
}

// The mark is made the first time the option button is found and then reused through its handle.
// Where no such button exists, as before the menu is loaded, the call does nothing.
void VantoricPanel::RefreshSettingRedPoint() {
  VantoricPanelView* view = view_.Get();
  VantoricSetting* setting = setting_.Get();
  if (!view || !setting) return;
  if (!settingRp_) {
    engine::Node* button = GetWorld().FindNode("Option Button");
    if (!button) return;
    settingRp_ = &GetWorld().Instantiate(view->SettingRedPoint(), button);
  }
  // These paths must match the node names character for character, including the space after
  // "Coupon &".
  static constexpr std::string_view kMarks[] = {
      "Contents/Contents/General Tab/Right Item/Coupon & /Coupon Button/rp",
      "Contents/Contents/General Tab/Right Item/Support & Star/Star Button/rp",
      "Contents/Contents/General Tab/Right Item/Group & Social/Group Button/rp"};
  bool shown = false;
  // One active mark is enough. Each node's own flag is tested, not that of its parents, so a mark
  // counts while the settings are closed.
  for (std::string_view mark : kMarks)
    if (const engine::Node* found = setting->GetNode().Find(mark); found && found->IsActiveSelf())
      shown = true;
  settingRp_->SetActive(shown);
}

// `then` runs only when at least one item has arrived; an empty answer or a failure skips it and
// keeps the earlier list. The handle drops an answer that comes after the panel has gone.
void VantoricPanel::GetAllNews(std::function<void()> then) {
  constexpr int kNewsCount = 10;
  services_.backend->GetTitleNews(
      kNewsCount,
      [self = engine::Handle<VantoricPanel>(this),
       then = std::move(then)](const std::vector<BackendNewsItem>& news) {
        if (!self || news.empty()) return;
        self->titleNews_ = news;
        if (then) then();
      },
      [](const BackendFailure& failure) { Log::Info("{}{}", UsualTxt::log_Tag, failure.message); });
}

// Started by Init and polled each frame with no time limit, so it simply waits while the player
// stays on the sign-in scene. Item 0 is sure to exist in the step below, because GetAllNews calls
// it only with a list that is not empty.
engine::Routine VantoricPanel::WaitShowStartNotice() {
  while (!services_.backend->IsLoggedIn()) co_await engine::NextFrame();
  while (!GetWorld().FindNode(kPopupCanvas)) co_await engine::NextFrame();
  GetAllNews([self = engine::Handle<VantoricPanel>(this)] {
    if (self) self->ShowNotice(0);
  });
}

// An index past the end is ignored: with three items, 2 shows the last and 3 shows nothing.
void VantoricPanel::ShowNotice(std::size_t index) {
  VantoricPanelView* view = view_.Get();
  if (!view || index >= titleNews_.size()) return;
  view->ShowNotice(titleNews_[index].title, titleNews_[index].body);
}

void VantoricPanel::OnNoticeEnterButtonClick() {
  if (VantoricPanelView* view = view_.Get()) view->HideNotice();
}

// Start is disabled first, so a second press during the slide cannot load the menu twice. The menu
// loads when the slide ends; AfterStart begins at once but waits for that scene.
void VantoricPanel::StartGame() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->SetStartEnabled(false);
  HideAccountBar([this] {
    if (VantoricPanelView* shown = view_.Get()) shown->ShowLoadingText(false);
    StartRoutine(PreventTouchOnStart());
    GetWorld().LoadScene(kMenuScene);
  });
  StartRoutine(AfterStart());
}

// The blocker stays up through the load and for kTouchBlockSeconds, 2 seconds, after the menu
// scene has become active.
engine::Routine VantoricPanel::PreventTouchOnStart() {
  if (VantoricPanelView* view = view_.Get()) view->ShowTouchBlocker(true);
  while (GetWorld().ActiveSceneName() != kMenuScene) co_await engine::NextFrame();
  co_await engine::RealSeconds(kTouchBlockSeconds);
  if (VantoricPanelView* view = view_.Get()) view->ShowTouchBlocker(false);
}

// Works in two stages: the sign-in screen goes as soon as the menu scene is active, and the rebate
// is asked only after the backend's login.
engine::Routine VantoricPanel::AfterStart() {
  while (GetWorld().ActiveSceneName() != kMenuScene) co_await engine::NextFrame();
  if (VantoricPanelView* view = view_.Get()) view->ShowSignInScene(false);
  if (OptionManager* options = OptionManager::Instance()) options->SetIsVASkip(true);
  while (!services_.backend->IsLoggedIn()) co_await engine::NextFrame();
  CheckRebate(*services_.backend, account_.LoggedAccountId(), account_.IsGuest(),
              [self = engine::Handle<VantoricPanel>(this)](std::optional<int> amount) {
                // Without an amount the fields keep their defaults, so the player counts as having
                // no rebate.
                if (!self || !amount) return;
                self->isRebatePlayer_ = true;
                self->rebateAmount_ = *amount;
              });
}

}  // namespace lumenfort::sdk
