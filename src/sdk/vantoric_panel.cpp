#include "sdk/vantoric_panel.h"

#include <algorithm>

#include "base/clock.h"
#include "base/installation.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "net/backend_client.h"
#include "sdk/dungeon_analytics.h"
#include "sdk/local_date.h"
#include "sdk/remote_switches.h"
#include "sdk/sdk_texts.h"

namespace lumenfort::sdk {

namespace {

engine::Handle<VantoricPanel>& Stored() {
  static engine::Handle<VantoricPanel> instance;
  return instance;
}

constexpr int kAdultAge = AntiAddictManager::kAdultAbove + 1;

}  // namespace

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
  Stored() = this;
  GetWorld().KeepAcrossScenes(GetNode());
  antiaddictMgr_.SetOnLogoutNotifyCallback([this](const std::string& text) {
    if (VantoricPanelView* view = view_.Get())
      view->OpenNotificationPanel(UsualTxt::AntiAddictNotify, text, UsualTxt::Enter,
                                  [this] { Redraw(PanelType::None); });
  });
}

void VantoricPanel::OnUpdate() {
  textFilter_.DeliverAnswers();
}

void VantoricPanel::CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                                      std::function<void(const std::string& message)> refused) {
  textFilter_.CheckMessageLegal(text, std::move(accepted), std::move(refused), services_.clock->Now());
}

void VantoricPanel::LogDungeonEvent() {
  sdk::LogDungeonEvent(*services_.backend, *services_.preferences, services_.logEvent);
}

void VantoricPanel::OnDestroyed() {
  if (Stored().Get() == this) Stored() = nullptr;
}

void VantoricPanel::Redraw(PanelType type) {
  if (VantoricPanelView* view = view_.Get()) view->ChangePanel(type);
}

void VantoricPanel::OnSceneStarted(VantoricPanelView& view) {
  view_ = &view;
  view.Button("Loading Initial Canvas 2/Button").onClick.AddListener([this] { StartGame(); });
  view.Button("Guest Button").onClick.AddListener([this] { OnLoginModeGuestButtonClick(); });
  view.Button("Switch Button").onClick.AddListener([this] { OnSwtichAccountButtonClick(); });
  view.Button("PhoneNumberSwitch/Buttons/Close Button").onClick.AddListener([this] {
    OnPhoneNumberSwitchCancelButtonClick();
  });
  Init();
}

void VantoricPanel::Init() {
  VantoricPanelView& view = *view_;
  view.SetStartEnabled(false);
  if (account_.isLogged())
    Login(account_.LoggedIsVerified(), account_.LoggedAccountId(), account_.LoggedUserAge());
  else
    view.ChangePanel(PanelType::LoginMode);
  // The switches are asked once, before start can be pressed; without an answer both stay off.
  const RemoteSwitches switches = GetVantoricSwitch(*services_.publisher);
  isShowBeta_ = switches.IsShowBeta;
  isAppleTest_ = switches.IsAppleTest;
  std::string version = VantoricText("version") + " " + std::string(AppVersion());
  if (isShowBeta_) version += " (" + VantoricText("open_test") + ")";
  view.Label("Version Text").text = version;
}

void VantoricPanel::OnLoginModeGuestButtonClick() {
  const std::string id = services_.deviceId ? services_.deviceId() : std::string();
  account_.SetIsGuest(true);
  account_.SetIsAppleID(false);
  account_.SetLoggedAccountId(id);
  loginMgr_.Login(id);
  Login(account_.LoggedIsVerified(), id, account_.LoggedUserAge());
  account_.SetLogged(true);
}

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
  if (VantoricPanelView* view = view_.Get()) view->SetStartEnabled(true);
  ShowLoginNotice(isIdVerified, age);
  if (antiaddictMgr_.CheckNeedAntiAddict(age, isIdVerified, Today(*services_.clock).DayText(),
                                         isIdVerified) &&
      !isCountingPlayTime_)
    StartRoutine(CountPlayTime());
}

void VantoricPanel::SetVerifyInfo() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  if (!account_.LoggedIsVerified()) {
    view->SetVerifyState(UsualTxt::VerifyRightNow, true, SignInTxt::StatusUnverified);
    return;
  }
  const bool isAdult = account_.LoggedUserAge() >= kAdultAge;
  view->SetVerifyState(SignInTxt::Verified, false, isAdult ? SignInTxt::StatusAdult : SignInTxt::StatusMinor);
}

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

void VantoricPanel::HideAccountBar(std::function<void()> then) {
  StartRoutine(SlideAccountBar(1, 0, [this, then = std::move(then)] {
    if (VantoricPanelView* view = view_.Get()) view->HideAccountBar();
    if (then) then();
  }));
}

void VantoricPanel::ShowAccountStatus() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->ShowGuestUpgrade(account_.IsGuest());
  view->ChangePanel(PanelType::PhoneNumberSwitch);
}

void VantoricPanel::OnPhoneNumberSwitchCancelButtonClick() {
  Redraw(PanelType::None);
}

void VantoricPanel::OnSwtichAccountButtonClick() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->OpenNotificationPanel(VantoricText("notice"), VantoricText("change_account"), UsualTxt::Enter,
                              UsualTxt::Cancel, [this](bool confirmed) {
                                VantoricPanelView* shown = view_.Get();
                                if (!shown) return;
                                if (!confirmed) return shown->ChangePanel(PanelType::None);
                                shown->ChangePanel(PanelType::None);
                                shown->Input("Phone Input").SetText("");
                                shown->Input("Code Input").SetText("");
                                // The old account is signed out at once: start waits for the next one.
                                account_.SetLogged(false);
                                account_.SetLoggedAccountId("");
                                account_.SetIsAppleID(false);
                                shown->SetStartEnabled(false);
                                HideAccountBar({});
                                shown->ChangePanel(PanelType::LoginMode);
                              });
}

void VantoricPanel::StartGame() {
  VantoricPanelView* view = view_.Get();
  if (!view) return;
  view->SetStartEnabled(false);
  HideAccountBar([this] {
    if (VantoricPanelView* shown = view_.Get()) shown->ShowLoadingText(false);
    GetWorld().LoadScene(kMenuScene);
  });
  StartRoutine(AfterStart());
}

engine::Routine VantoricPanel::AfterStart() {
  while (GetWorld().ActiveSceneName() != kMenuScene) co_await engine::NextFrame();
  if (OptionManager* options = OptionManager::Instance()) options->SetIsVASkip(true);
  while (!services_.backend->IsLoggedIn()) co_await engine::NextFrame();
  CheckRebate(*services_.backend, account_.LoggedAccountId(), account_.IsGuest(),
              [self = engine::Handle<VantoricPanel>(this)](std::optional<int> amount) {
                if (!self || !amount) return;
                self->isRebatePlayer_ = true;
                self->rebateAmount_ = *amount;
              });
}

}  // namespace lumenfort::sdk
