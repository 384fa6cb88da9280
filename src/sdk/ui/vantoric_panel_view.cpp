/*
 * Binds the publisher panel's node tree and turns calls from its logic into texts, button states
 * and visible nodes. Bind comes first: it stores the root and the main nodes, fills in the
 * starting texts and attaches the click handlers. The other methods look up their nodes by path
 * from that root at each call, so little is cached here. Sub-panels are switched through
 * ChangePanel, while the loading cover, notice, text-message banner and account bar have switches
 * of their own. Callers hand in callbacks for the notification and the banner, which are stored
 * until a click runs them.
 */
#include "sdk/ui/vantoric_panel_view.h"

#include <algorithm>
#include <array>

#include "base/installation.h"
#include "base/log.h"
#include "base/utf8.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::sdk {
namespace {

// SetStartEnabled and IsStartEnabled share this path, so both act on the same button.
constexpr std::string_view kStartButton = "Loading Initial Canvas 2/Button";

// The order must follow PanelType, because the enum value is the index here: Loading is 4 and
// gives the fifth name. "None" must stay last, since Bind looks up a node for every name but the
// last one.
constexpr std::array<std::string_view, 7> kPanelNames = {
    "PhoneNumberLogin", "PhoneNumberSwitch", "IdCardVerify", "Notification", "Loading", "LoginMode", "None"};

// The fixed labels of the scene: the node path and the publisher's text key for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kLabels = {{
    {"Loading Initial Canvas 2/Button/Label", "start_game"},
    {"LoginMode/Title", "title_sign_in"},
    {"LoginMode/Methods/Guest Button/Label", "login_guest"},
    {"LoginMode/Methods/Apple Button/Label", "login_apple"},
    {"LoginMode/Methods/Phone Button/Label", "login_phone"},
    {"PhoneNumberLogin/Title", "login_phone"},
    {"PhoneNumberLogin/Buttons/Login Button/Label", "login"},
    {"PhoneNumberLogin/Buttons/Cancel Button/Label", "close"},
    {"Phone Input/Placeholder", "phone_hint"},
    {"Code Input/Placeholder", "code_hint"},
    {"PhoneNumberSwitch/Title", "account"},
    {"Switch Button/Label", "switch_account"},
    {"Upgrade Button/Label", "upgrade_guest"},
    {"PhoneNumberSwitch/Buttons/Close Button/Label", "close"},
    {"Name Input/Placeholder", "name_hint"},
    {"Id Card Input/Placeholder", "idcard_hint"},
    {"Loading Label", "loading"},
    {"Notify Title", "notice"},
    {"Notification/Buttons/Cancel Button/Label", "close"},
    {"Single Enter Button/Label", "close"},
    {"Sms Sender", "sms_sender"},
    {"Notice Enter Button/Label", "close"},
    {"Account Button/Label", "account_info"},
}};

}  // namespace

// A value outside the enum makes at() throw std::out_of_range. The returned view points at a
// constant string, so it stays valid after the call.
std::string_view PanelName(PanelType type) {
  return kPanelNames.at(static_cast<std::size_t>(type));
}

std::string VantoricText(std::string_view key) {
  return ShellText(LanguageDataType::VANTORIC, key);
}

// Keeps pointers to nodes but not the layout itself, so the node tree must outlive the use of this
// view. The click handlers capture `this`, and each call adds them again, so bind a view once.
void VantoricPanelView::Bind(const engine::ui::Layout& layout) {
  // The root must be stored before the Label and Button calls below, because they search from it.
  root_ = &layout.Root();
  mainPanel_ = &layout.Find("Main Panel");
  accountBar_ = &layout.Find("Account Bar");
  warning_ = &layout.Find("Warning");
  // The warnings' column stands only while it shows a warning: the panel outlives the sign-in, and an empty
  // column would stay in every later screen.
  if (engine::Node* warnings = warning_->Parent()) warnings->SetActive(false);
  // With seven names the index runs from 0 to 5, so None gets no entry in panels_. For that reason
  // Panel(PanelType::None) throws, and ChangePanel tests for None before its lookup.
  for (std::size_t i = 0; i + 1 < kPanelNames.size(); ++i)
    panels_[static_cast<PanelType>(i)] = &layout.Find(kPanelNames[i]);
  // Some of these are only starting texts: SetLoginButtonText and the notification openers later
  // write over the labels of their own buttons.
  for (const auto& [path, key] : kLabels) layout.Get<engine::ui::Label>(path).text = VantoricText(key);
  Label("Version Text").text = VantoricText("version") + " " + std::string(AppVersion());
  // The fixed words of the mainland edition stay as they are written.
  Label("IdCardVerify/Title").text = "实名认证";
  Label("IdCardVerify/Buttons/Enter Button/Label").text = "确认";
  Label("IdCardVerify/Buttons/Cancel Button/Label").text = "取消";
  Label("Get Code Button/Label").text = "获取验证码";
  Label("Verify Button/Label").text = "立即认证";
  // Both confirm buttons lead to one handler. The two notification forms show one of them at a
  // time, and each form stores its own action first.
  Button("Double Enter Button").onClick.AddListener([this] { OnNotificationEnterButtonClick(); });
  Button("Single Enter Button").onClick.AddListener([this] { OnNotificationEnterButtonClick(); });
  Button("Notification/Buttons/Cancel Button").onClick.AddListener([this] {
    OnNotificationCancelButtonClick();
  });
  // The banner's words are its sender and message lines, not the button's own label.
  layout.Find("Sms Banner/Label").SetActive(false);
  Button("Sms Banner").onClick.AddListener([this] {
    // The action is moved out first because HideSmsBanner empties onSmsTap_. Hiding comes before
    // the run, so an action that shows another banner does not have it hidden straight afterwards.
    std::function<void()> tapped = std::move(onSmsTap_);
    HideSmsBanner();
    if (tapped) tapped();
  });
}

// Wraps the root in a temporary Layout just for the search. The reference returned belongs to a
// component in the node tree, not to that temporary. Before Bind there is no root to search from,
// and the same holds for Input and Label below.
engine::ui::Button& VantoricPanelView::Button(std::string_view path) const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Get<engine::ui::Button>(path);
}
engine::ui::InputField& VantoricPanelView::Input(std::string_view path) const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Get<engine::ui::InputField>(path);
}
engine::ui::Label& VantoricPanelView::Label(std::string_view path) const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Get<engine::ui::Label>(path);
}

// Loading is one of panels_, so a change of panel also takes the loading cover away; a caller that
// wants the cover over the new panel calls SetLoadingPanel(true) after this. For None the main
// panel and all sub-panels end up hidden.
void VantoricPanelView::ChangePanel(PanelType type) {
  warning_->SetActive(false);
  for (auto& [kind, node] : panels_) node->SetActive(false);
  mainPanel_->SetActive(type != PanelType::None);
  if (type != PanelType::None) panels_.at(type)->SetActive(true);
}

// Leaves the other panels as they are, so the one beneath is still there when the cover goes. It
// does not switch on the main panel either, and ShownPanel reports None while that is hidden.
void VantoricPanelView::SetLoadingPanel(bool shown) {
  panels_.at(PanelType::Loading)->SetActive(shown);
}

// The one-button form. It replaces only the confirm action; a cancel action kept from an earlier
// two-button form cannot be clicked, because its button is hidden here.
void VantoricPanelView::OpenNotificationPanel(const std::string& title, const std::string& content,
                                              const std::string& button, std::function<void()> action) {
  Label("Notify Title").text = title;
  Label("Notify Content").text = content;
  onNotificationEnter_ = std::move(action);
  Label("Single Enter Button/Label").text = button;
  engine::ui::Layout layout(std::string(kLayoutFile), *root_);
  layout.Find("Single Enter Button").SetActive(true);
  layout.Find("Double Enter Button").SetActive(false);
  layout.Find("Notification/Buttons/Cancel Button").SetActive(false);
  // The panel is shown last, when texts, buttons and action already belong to this notification.
  ChangePanel(PanelType::Notification);
}

// The two-button form folds both answers into one action: confirm calls it with true, cancel with
// false. The action must hold a function, since the two wrappers call it without a check.
void VantoricPanelView::OpenNotificationPanel(const std::string& title, const std::string& content,
                                              const std::string& confirm, const std::string& cancel,
                                              std::function<void(bool)> action) {
  Label("Notify Title").text = title;
  Label("Notify Content").text = content;
  // This wrapper has to copy the action, because the next line moves it away.
  onNotificationEnter_ = [action] { action(true); };
  onNotificationCancel_ = [action = std::move(action)] { action(false); };
  Label("Double Enter Button/Label").text = confirm;
  Label("Notification/Buttons/Cancel Button/Label").text = cancel;
  engine::ui::Layout layout(std::string(kLayoutFile), *root_);
  layout.Find("Single Enter Button").SetActive(false);
  layout.Find("Double Enter Button").SetActive(true);
  layout.Find("Notification/Buttons/Cancel Button").SetActive(true);
  ChangePanel(PanelType::Notification);
}

// Running the action neither clears it nor closes the panel, so the action itself has to call
// ChangePanel or open something else.
void VantoricPanelView::OnNotificationEnterButtonClick() {
  if (onNotificationEnter_)
    onNotificationEnter_();
  else
    Log::Info("vt: OnNotificationEnter was null daze!");
}

// There is no cancel action until a two-button notification has been opened.
void VantoricPanelView::OnNotificationCancelButtonClick() {
  if (onNotificationCancel_)
    onNotificationCancel_();
  else
    Log::Info("vt: OnNotificationCancel was null daze!");
}

void VantoricPanelView::WaringError(const std::string& text) {
  // Bind switched the column off, so it has to come back on before the line inside it can be seen.
  if (engine::Node* warnings = warning_->Parent()) warnings->SetActive(true);
  warning_->SetActive(true);
  Label("Warning/Text").text = text;
  // The node is passed as a parameter and not captured: a coroutine's frame keeps its parameters,
  // while a lambda's captures would die with the temporary lambda at the end of this statement.
  // The node itself must live through the wait.
  StartRoutine([](engine::Node& line) -> engine::Routine {
    co_await engine::RealSeconds(kWarningSeconds);
    line.SetActive(false);
    if (engine::Node* warnings = line.Parent()) warnings->SetActive(false);
  }(*warning_));
}

void VantoricPanelView::ShowAccountBar(const std::string& shownId, const std::string& accountLine) {
  Label("Account Bar Text").text = VantoricText("welcome") + "， " + shownId;
  Label("Account Info").text = accountLine;
  accountBar_->SetActive(true);
}

// Writes the label, the pressable state and the status line together, so a caller must pass all
// three even when one changes.
void VantoricPanelView::SetVerifyState(const std::string& buttonLabel, bool canVerify,
                                       const std::string& status) {
  Label("Verify Button/Label").text = buttonLabel;
  Button("Verify Button").interactable = canVerify;
  Label("Verify Status").text = status;
}

void VantoricPanelView::ShowVerifyRedPoints(bool shown) {
  for (std::string_view path : {"Account Button/Verify Red Point", "Id Info Button/Verify Red Point",
                                "Verify Button/Verify Red Point"})
    engine::ui::Layout(std::string(kLayoutFile), *root_).Find(path).SetActive(shown);
}

void VantoricPanelView::HideAccountBar() {
  accountBar_->SetActive(false);
}

void VantoricPanelView::PlaceAccountBar(float shown) {
  // Moves the bar up by the part of its height that is not shown. With a height of 120, 0 gives an
  // offset of 120, 0.25 gives 90 and 1 gives 0. Values outside 0 to 1 are clamped, so an
  // overshooting animation cannot push the bar past either end.
  if (auto* place = accountBar_->GetComponent<engine::ui::UiRect>())
    place->rect.anchoredPosition.y = place->rect.sizeDelta.y * (1 - std::clamp(shown, 0.0f, 1.0f));
}

void VantoricPanelView::SetStartEnabled(bool enabled) {
  engine::ui::Button& start = Button(kStartButton);
  start.interactable = enabled;
  // The layout makes the button start out of use through its group.
  if (auto* group = start.GetNode().GetComponent<engine::ui::GroupOpacity>()) group->interactable = enabled;
  // The signed-in account's status, with its switch, is offered beside start.
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Account Button").SetActive(enabled);
}

bool VantoricPanelView::IsStartEnabled() const {
  return Button(kStartButton).IsInteractable();
}

void VantoricPanelView::ShowLoadingText(bool shown) {
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Loading Text").SetActive(shown);
}

void VantoricPanelView::ShowTouchBlocker(bool shown) {
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("PreventTouchCanvas").SetActive(shown);
}

void VantoricPanelView::ShowGuestUpgrade(bool shown) {
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Upgrade Button").SetActive(shown);
}

}  // namespace lumenfort::sdk

namespace lumenfort::sdk {

// The start button lies under this node, as its path shows. Hiding the scene does not change
// whether start is enabled; that stays as SetStartEnabled last left it.
void VantoricPanelView::ShowSignInScene(bool shown) {
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Loading Initial Canvas 2").SetActive(shown);
}

// The label replaces the wording that Bind wrote, so the caller must pass that wording again to
// bring it back.
void VantoricPanelView::SetVerifyCodeButton(const std::string& label, bool interactable) {
  Label("Get Code Button/Label").text = label;
  Button("Get Code Button").interactable = interactable;
}

void VantoricPanelView::SetLoginButtonText(const std::string& label) {
  Label("PhoneNumberLogin/Buttons/Login Button/Label").text = label;
}

void VantoricPanelView::ClearPhoneForm() {
  Input("Phone Input").SetText("");
  Input("Code Input").SetText("");
}

void VantoricPanelView::ClearIdCardForm() {
  Input("Name Input").SetText("");
  Input("Id Card Input").SetText("");
}

engine::Node& VantoricPanelView::SettingNode() const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Find("VantoricSetting");
}

const engine::Node& VantoricPanelView::SettingRedPoint() const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Setting Red Point");
}

void VantoricPanelView::ShowNotice(const std::string& title, const std::string& body) {
  // The body's box grows by a line of 70 for every 20 characters, so that the scroll reaches its end.
  constexpr int kUnitsPerLine = 20;
  constexpr float kLineHeight = 70;
  Label("NoticeTitle").text = title;
  engine::ui::Label& content = Label("NoticeContent");
  content.text = body;
  // Rounds up to whole lines: 40 units give 59 / 20 = 2 lines and a height of 140, 41 give 60 / 20
  // = 3 lines and 210. An empty body gives 19 / 20 = 0 lines, so the box has no height.
  const int lines = (Utf16Length(body) + kUnitsPerLine - 1) / kUnitsPerLine;
  if (auto* place = content.GetNode().GetComponent<engine::ui::UiRect>()) {
    place->rect.sizeDelta.y = static_cast<float>(lines) * kLineHeight;
    // The same node serves every notice, so the offset left by scrolling the last one is cleared.
    place->rect.anchoredPosition = {};
  }
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("NoticePanel").SetActive(true);
}

bool VantoricPanelView::IsNoticeShown() const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Find("NoticePanel").IsActiveSelf();
}

// The order of the checks matters. The main panel comes first, because SetLoadingPanel can leave
// Loading active while the main panel is hidden.
PanelType VantoricPanelView::ShownPanel() const {
  if (!mainPanel_->IsActiveSelf()) return PanelType::None;
  // Loading may lie over another panel. The map is walked in enum order, so with PhoneNumberLogin
  // (0) and Loading (4) both active, the loop alone would answer PhoneNumberLogin.
  if (panels_.at(PanelType::Loading)->IsActiveSelf()) return PanelType::Loading;
  for (const auto& [kind, node] : panels_)
    if (node->IsActiveSelf()) return kind;
  return PanelType::None;
}

// Reads the button's own state, which stays as the last opened notification set it even after that
// panel closes. Check ShownPanel for Notification as well.
bool VantoricPanelView::IsSingleNotification() const {
  return engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Single Enter Button").IsActiveSelf();
}

void VantoricPanelView::HideNotice() {
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("NoticePanel").SetActive(false);
}

// There is one banner and one stored action, so a second message replaces the text and the action
// of the first.
void VantoricPanelView::ShowSmsBanner(const std::string& text, std::function<void()> onTap) {
  Label("Sms Text").text = text;
  onSmsTap_ = std::move(onTap);
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Sms Banner").SetActive(true);
}

void VantoricPanelView::HideSmsBanner() {
  // Dropping the action also releases whatever it captured, and leaves nothing to run for a banner
  // that is gone.
  onSmsTap_ = nullptr;
  engine::ui::Layout(std::string(kLayoutFile), *root_).Find("Sms Banner").SetActive(false);
}

}  // namespace lumenfort::sdk
