/*
 * Runs the settings tab from opening to closing. Open wires the controls once, copies the popups'
 * scaling, fills the lines from the account, the gateway's user and the options, and then shows
 * the node; Close clears away what one showing has added. Answers that touch the tab arrive later,
 * through callbacks that hold a Handle to it and test that first. isShowGradeAward_ ties the
 * remote switch to the star's mark, the rating dialog and the gem claim. A redeemed code or a
 * claimed gem is followed by an inventory reload, and only then is the menu's home refreshed.
 */
#include "sdk/vantoric_setting.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/format.h"
#include "base/installation.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "net/backend_client.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/ad_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/server_network_manager.h"
#include "sdk/redeem_code.h"
#include "sdk/setting_switches.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort::sdk {

namespace {

// ApplyRemoteSwitches puts this before the paths in kSwitched, so "Notice" leads to
// "Contents/Contents/General Tab/Right Item/Other & Star/Notice Button".
constexpr std::string_view kRight = "Contents/Contents/General Tab/Right Item/";
constexpr std::string_view kCouponPanel = "Coupon Panel";
constexpr std::string_view kOtherGamePanel = "Other Game Panel";
constexpr std::string_view kGiveStarPanel = "Give Star Panel";
constexpr std::string_view kNicknameDim = "Nickname Dim";
// Stands in when there is no gateway user or its ServerId is empty; the server's name is then
// looked up as "server_01".
constexpr std::string_view kDefaultServer = "01";
// What the tab keeps beside its first child; anything else placed under it is an alert.
constexpr std::string_view kOwnDialogs[] = {kNicknameDim, kCouponPanel, kOtherGamePanel, kGiveStarPanel};

// The buttons that the title data switches, by their key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSwitched = {{
    {"Support", "Support & Star/Support Button"},
    {"GradeSwtich", "Support & Star/Star Button"},
    {"Group", "Group & Social/Group Button"},
    {"Social", "Group & Social/Social Button"},
    {"Other", "Other & Star/Other Button"},
    {"Notice", "Other & Star/Notice Button"},
    {"Coupon", "Coupon & /Coupon Button"},
}};
// Kept out of kSwitched because it switches no button: it only decides whether the gateway is
// asked about the rating award.
constexpr std::string_view kGradeGemKey = "GradeGem";

// The tab's words, by the path of their label and the publisher's text key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kLabels = {{
    {"Id Info Button/Label", "account_info"},
    {"Nickname Button/Label", "change_name"},
    {"Push Label", "push_switch"},
    {"Screen Label", "screen_switch"},
    {"TestNotice", "test_notice"},
    {"Support Button/Label", "support"},
    {"Star Button/Label", "rate_game"},
    {"Group Button/Label", "group"},
    {"Social Button/Label", "social"},
    {"Other Button/Label", "other_games"},
    {"Notice Button/Label", "news"},
    {"Coupon Button/Label", "redeem_title"},
    {"Coupon Dialog/Title", "redeem_title"},
    {"Coupon Input/Placeholder", "redeem_hint"},
    {"Coupon Cancel Button/Label", "clear"},
    {"Coupon Enter Button/Label", "redeem"},
    {"Other Game Dialog/Title", "other_games"},
    {"Ovrin Button/Label", "game_ovrin"},
    {"Zelph Button/Label", "game_zelph"},
    {"Umbo Button/Label", "game_umbo"},
    {"Give Star Dialog/Title", "rate_game"},
    {"Star Ask", "rate_ask"},
    {"Gem Notify Text", "rate_gem_note"},
    {"Thank Text", "rate_thanks"},
}};

// Can be null, so callers test it. Callbacks ask for it again instead of keeping the pointer from
// when the request was sent.
ServerNetworkManager* Gateway() {
  return ServerNetworkManager::Instance();
}

}  // namespace

VantoricSetting::VantoricSetting(VantoricPanel& panel, SettingServices services)
    : panel_(panel), services_(std::move(services)) {}

engine::Node& VantoricSetting::Find(std::string_view path) const {
  return engine::ui::Layout(std::string(VantoricPanelView::kLayoutFile), GetNode()).Find(path);
}

void VantoricSetting::ShowFixedWords(engine::Node& setting) {
  const engine::ui::Layout layout(std::string(VantoricPanelView::kLayoutFile), setting);
  for (const auto& [path, key] : kLabels) layout.Get<engine::ui::Label>(path).text = VantoricText(key);
  layout.Get<engine::ui::Label>("Goto Thank Button/Label").text = VantoricText("rate_now");
  layout.Get<engine::ui::Label>("Get Star Award Button/Label").text = VantoricText("claim_gem");
  layout.Get<engine::ui::Label>("Award Text").text = Format(VantoricText("get_gem"), kGradeGems);
  // The dialogs' close buttons are crosses without words.
  for (std::string_view cross : {"Coupon Close Button", "Other Game Close Button", "Give Star Close Button"})
    layout.Find(std::string(cross) + "/Label").SetActive(false);
}

// Runs its body once. Open calls it and then reaches it again through SetUp; without the flag each
// listener would be added twice and one click would act twice.
void VantoricSetting::Bind() {
  if (isBound_) return;
  isBound_ = true;
  ShowFixedWords(GetNode());
  const engine::ui::Layout layout(std::string(VantoricPanelView::kLayoutFile), GetNode());
  const auto click = [&](std::string_view path, auto action) {
    layout.Get<engine::ui::Button>(path).onClick.AddListener(std::move(action));
  };
  click("Id Info Button", [this] { panel_.ShowAccountStatus(); });
  click("Nickname Button", [this] { OnNicknameButton(); });
  click("Support Button", [this] {
    if (services_.sendMail) services_.sendMail();
  });
  click("Group Button", [this] {
    if (services_.joinGroup) services_.joinGroup();
  });
  click("Social Button", [this] { OpenPage(kSocialPage); });
  click("Other Button", [this] { OnOtherButton(); });
  click("Other Game Close Button", [this] { OnOtherGameClose(); });
  // Buttons and pages are paired by index: 1 joins "Zelph Button" with "game_zelph". The two
  // arrays must keep the same order, and a page added without a button would read past the end of
  // kGameButtons.
  for (std::size_t game = 0; game < std::size(kOtherGamePages); ++game) {
    static constexpr std::string_view kGameButtons[] = {"Ovrin Button", "Zelph Button", "Umbo Button"};
    click(kGameButtons[game], [this, game] { OpenPage(kOtherGamePages[game]); });
  }
  click("Notice Button", [this] { panel_.ShowNotice(0); });
  click("Star Button", [this] { OnStarButton(); });
  click("Goto Thank Button", [this] { OnGotoThankButton(); });
  click("Get Star Award Button", [this] { OnGetStarAwardButton(); });
  click("Give Star Close Button", [this] { OnGiveStarClose(); });
  click("Coupon Button", [this] { OnCouponButton(); });
  click("Coupon Enter Button", [this] { OnCouponEnter(); });
  click("Coupon Cancel Button", [this] { OnCouponCancel(); });
  click("Coupon Close Button", [this] { OnCouponClose(); });
  layout.Get<engine::ui::InputField>("Coupon Input").onSubmit.AddListener([this](const std::string&) {
    OnCouponEnter();
  });
  layout.Get<engine::ui::Toggle>("Push Switch").onChanged.AddListener([this](bool on) {
    OnPushNotificationSwitch(on);
  });
  layout.Get<engine::ui::Toggle>("Screen Switch").onChanged.AddListener([this](bool on) {
    OnScreenSwitch(on);
  });
}

bool VantoricSetting::IsOpen() const {
  return GetNode().IsActiveSelf();
}

// Size and contents are set before the node is shown, so the tab does not appear with old lines.
// The remote switches may still change it afterwards, when their answer comes.
void VantoricSetting::Open() {
  Bind();
  FixPanelSize();
  SetUp();
  GetNode().SetActive(true);
}

// The nickname popup has to go back first. While lent it is a child of this node, and the loop
// below would hide it and, unless it bore one of the tab's own names, destroy it.
void VantoricSetting::Close() {
  ReturnNicknamePopup();
  // A copy of the list, so destroying an alert does not disturb the loop. It starts at 1 because
  // the first child holds the tab's contents and must stay active for the next opening.
  const std::vector<engine::Node*> children = GetNode().Children();
  for (std::size_t i = 1; i < children.size(); ++i) {
    children[i]->SetActive(false);
    // The panel's alerts, with their backgrounds, are made for one showing each.
    if (std::ranges::find(kOwnDialogs, children[i]->Name()) == std::end(kOwnDialogs)) children[i]->Destroy();
  }
  GetNode().SetActive(false);
  panel_.RefreshSettingRedPoint();
}

void VantoricSetting::SetUp() {
  Bind();
  ApplyRemoteSwitches();
  const VantoricAccount& account = panel_.Account();
  std::string shown = account.LoggedAccountId();
  // The guest flag is tested before the Apple one. An account with neither shows its id, which for
  // a phone account is the number.
  if (account.IsGuest())
    shown = VantoricText("guest");
  else if (account.IsAppleID())
    shown = VantoricText("login_apple");
  const engine::ui::Layout layout(std::string(VantoricPanelView::kLayoutFile), GetNode());
  layout.Get<engine::ui::Label>("Account Id").text = VantoricText("account") + ": " + shown;
  std::string nickname;
  std::string server(kDefaultServer);
  if (const ServerNetworkManager* gateway = Gateway(); gateway && gateway->user) {
    nickname = gateway->user->NickNameWithoutTail();
    if (!gateway->user->ServerId.empty()) server = gateway->user->ServerId;
  }
  SetNickname(nickname);
  const std::string serverName = ShellText(LanguageDataType::ENTITY, "server_" + server);
  const std::string version = VantoricText("version") + ": " + std::string(AppVersion());
  layout.Get<engine::ui::Label>("Setting Version Text").text =
      panel_.IsShowBeta() ? VantoricText("server_selected") + " " + serverName + "(" +
                                VantoricText("open_test") + "服)\n" + version
                          : VantoricText("server_selected") + " " + serverName + "\n" + version;
  layout.Find("TestNotice").SetActive(panel_.IsShowBeta());
  if (OptionManager* options = OptionManager::Instance()) {
    // The option stores "off" and the toggle shows "on", hence the negation. Both toggles are set
    // without notifying, since filling the tab would otherwise run the handlers as if the player
    // had switched something.
    layout.Get<engine::ui::Toggle>("Push Switch").SetIsOnWithoutNotify(!options->IsPushOff);
    layout.Get<engine::ui::Toggle>("Screen Switch").SetIsOnWithoutNotify(options->IsPreventScreenTurnOff());
  }
  ShowStarRedPoint();
}

void VantoricSetting::SetNickname(const std::string& nickname) {
  Bind();
  Find("Nickname").GetComponent<engine::ui::Label>()->text = VantoricText("nickname") + ": " + nickname;
}

// The link area is shown at once, and the title data then switches single buttons. A key missing
// from the data leaves its button as it is, and without a backend or the switches text nothing
// more changes.
void VantoricSetting::ApplyRemoteSwitches() {
  Find("Contents/Contents/General Tab/Right Item").SetActive(true);
  if (!services_.backend) return;
  services_.backend->GetTitleData(
      [self = engine::Handle<VantoricSetting>(this)](const TextMap& data) {
        const auto text = data.find(std::string(kSwitchesKey));
        if (text == data.end()) return Log::Info("No vantoric_swtich");
        if (!self) return;
        const std::map<std::string, std::string> switches = ReadSettingSwitches(text->second);
        for (const auto& [key, button] : kSwitched)
          if (const auto value = switches.find(std::string(key)); value != switches.end())
            self->Find(std::string(kRight) + std::string(button)).SetActive(IsSwitchOn(value->second));
        // The award needs two consents: GradeGem must be on in the title data, and then the
        // gateway must answer that it is open. If either step is not reached, isShowGradeAward_
        // keeps its last value. The inner callback tests the handle again because it runs later
        // still.
        const auto gradeGem = switches.find(std::string(kGradeGemKey));
        ServerNetworkManager* gateway = Gateway();
        if (gradeGem == switches.end() || !IsSwitchOn(gradeGem->second) || !gateway) return;
        gateway->Ads().GetGradeGemSwitch(
            [self](bool open) {
              if (!self) return;
              self->isShowGradeAward_ = open;
              self->ShowStarRedPoint();
            },
            [](const std::string& message) { Log::Info("vt: cloud error {}", message); });
      },
      [](const BackendFailure& failure) {
        Log::Warning("Got error getting titleData: {}", failure.message);
      });
}

void VantoricSetting::ShowStarRedPoint() {
  // The star's mark says that rating the game still pays.
  Find("Star Button/rp").SetActive(isShowGradeAward_);
}

void VantoricSetting::FixPanelSize() {
  const engine::Node* popups = GetWorld().FindNode(kPopupCanvas);
  const engine::ui::Canvas* source = popups ? popups->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!source) return;
  // The search starts at the parent and stops at the nearest canvas above the tab; only that one
  // takes over the scaler. Without a popup canvas the method has returned already and the scaling
  // stays as it was.
  for (engine::Node* node = GetNode().Parent(); node; node = node->Parent())
    if (auto* canvas = node->GetComponent<engine::ui::Canvas>()) {
      canvas->scaler = source->scaler;
      return;
    }
}

// The alert is made as a child of the tab, which is how Close finds and destroys it and how
// OnBackKey sees that one is showing. If the template gives no alert, the callback is never
// called.
void VantoricSetting::ShowAlert(const std::string& message, std::function<void()> callback) {
  engine::Node* made = GetWorld().InstantiateTemplate(kAlertTemplate, &GetNode());
  UIPopupAlert* alert = made ? made->GetComponent<UIPopupAlert>() : nullptr;
  if (!alert) {
    Log::Warning("vt: no alert to show {}", message);
    if (made) made->Destroy();
    return;
  }
  alert->OpenWithValues(message, false, std::move(callback), {});
}

// One callback serves both buttons, with true for yes and false for no. It is copied for the first
// before being moved into the second, so that order matters. An empty callback has to be passed
// with its type spelled out, as a bare nullptr would fit both overloads.
void VantoricSetting::ShowAlert(const std::string& message, std::function<void(bool accepted)> callback) {
  engine::Node* made = GetWorld().InstantiateTemplate(kAlertYesNoTemplate, &GetNode());
  UIPopupAlert* alert = made ? made->GetComponent<UIPopupAlert>() : nullptr;
  if (!alert) {
    Log::Warning("vt: no alert to ask {}", message);
    if (made) made->Destroy();
    return;
  }
  auto onYes = [callback] {
    if (callback) callback(true);
  };
  alert->OpenWithValues(message, true, std::move(onYes), [callback = std::move(callback)] {
    if (callback) callback(false);
  });
}

void VantoricSetting::OnCouponButton() {
  Find(kCouponPanel).SetActive(true);
}

void VantoricSetting::OnCouponEnter() {
  CheckRedeemCode(Find("Coupon Input").GetComponent<engine::ui::InputField>()->Text());
}

void VantoricSetting::OnCouponCancel() {
  Find("Coupon Input").GetComponent<engine::ui::InputField>()->SetText("");
}

void VantoricSetting::OnCouponClose() {
  Find(kCouponPanel).SetActive(false);
  OnCouponCancel();
}

// The code is first put through RedeemCodeToSend, and that result is what gets tested and sent. An
// unsendable code and a missing gateway are answered like a refusal by the server.
void VantoricSetting::CheckRedeemCode(std::string code) {
  code = RedeemCodeToSend(code);
  ServerNetworkManager* gateway = Gateway();
  if (!IsSendableRedeemCode(code) || !gateway) {
    CouponWaring(VantoricText("coupon_fail") + "。");
    return;
  }
  // Written directly and not through CouponWaring, whose timer would clear it after 3 seconds
  // while the request might still be running.
  Find("Waring Text").GetComponent<engine::ui::Label>()->text = VantoricText("please_wait") + "...";
  const engine::Handle<VantoricSetting> self(this);
  // Runs once the server has taken the code. The home is refreshed only after the inventory has
  // been reloaded, and closing the dialog also empties the input for the next code.
  const auto redeemed = [self] {
    ServerNetworkManager* reloaded = Gateway();
    if (!self || !reloaded) return;
    reloaded->Stock().GetInventory(
        false,
        [self] {
          if (!self) return;
          if (self->menu_) self->menu_->RefreshHome();
          self->Find("Waring Text").GetComponent<engine::ui::Label>()->text.clear();
          self->OnCouponClose();
          self->ShowAlert(VantoricText("coupon_success") + "！", std::function<void()>());
        },
        [self] {
          if (self) self->CouponWaring(VantoricText("ad_network_fail") + "！");
        });
  };
  const auto refused = [self] {
    if (self) self->CouponWaring(VantoricText("coupon_fail") + "。");
  };
  if (IsOneTimeRewardCode(code))
    gateway->Rewards().OneTimeReward(code, redeemed, refused);
  else
    gateway->Rewards().RedeemCoupon(code, redeemed, refused);
}

void VantoricSetting::CouponWaring(const std::string& message) {
  Find("Waring Text").GetComponent<engine::ui::Label>()->text = message;
  StartRoutine(ClearWarning(message));
}

engine::Routine VantoricSetting::ClearWarning(std::string) {
  co_await engine::RealSeconds(kWarningSeconds);
  Find("Waring Text").GetComponent<engine::ui::Label>()->text.clear();
}

// Puts the dialog back to its first page each time, since the last showing may have ended on the
// thanks. The gem note appears only while the award is open.
void VantoricSetting::OnStarButton() {
  Find(kGiveStarPanel).SetActive(true);
  Find("Start Panel").SetActive(true);
  Find("Thank Panel").SetActive(false);
  Find("Award Panel").SetActive(false);
  Find("Gem Notify").SetActive(isShowGradeAward_);
}

void VantoricSetting::OnGotoThankButton() {
  // With no award to claim, the store page opens straight away; otherwise the thanks come first,
  // and the page opens from OnGetStarAwardButton.
  if (!isShowGradeAward_) return OpenPage(kStorePage);
  Find("Start Panel").SetActive(false);
  Find("Award Panel").SetActive(false);
  Find("Thank Panel").SetActive(true);
}

// The claim is sent first, but its answer is not awaited: the page opens and the dialog closes at
// once, and the result shows later as an alert on the tab.
void VantoricSetting::OnGetStarAwardButton() {
  GetGem();
  OpenPage(kStorePage);
  OnGiveStarClose();
}

void VantoricSetting::OnGiveStarClose() {
  Find(kGiveStarPanel).SetActive(false);
}

void VantoricSetting::GetGem() {
  ServerNetworkManager* gateway = Gateway();
  if (!gateway) return;
  const engine::Handle<VantoricSetting> self(this);
  gateway->Rewards().OneTimeReward(
      std::string(kGradeReward),
      [self] {
        ServerNetworkManager* reloaded = Gateway();
        if (!self || !reloaded) return;
        // The mark goes as soon as the reward is granted, before the inventory is reloaded, so it
        // stays gone even if that reload fails.
        self->isShowGradeAward_ = false;
        self->ShowStarRedPoint();
        reloaded->Stock().GetInventory(
            false,
            [self] {
              if (!self) return;
              if (self->menu_) self->menu_->RefreshHome();
              self->ShowAlert(Format(VantoricText("get_gem"), kGradeGems), std::function<void()>());
            },
            [self] {
              if (self) self->ShowAlert(VantoricText("ad_network_fail") + "！", std::function<void()>());
            });
      },
      [self] {
        if (self) self->ShowAlert(VantoricText("just_one_times"), std::function<void()>());
      });
}

void VantoricSetting::OnNicknameButton() {
  engine::Node* popup = menu_ ? menu_->ShowNicknamePopup() : nullptr;
  if (!popup) return;
  // A second click can find the popup already on the tab. Its home must not be recorded again
  // then, or the tab itself would become the place to return it to.
  if (popup->Parent() != &GetNode()) {
    lentFrom_ = popup->Parent();
    lentPopup_ = popup;
  }
  // The popup shows over the tab, on a dim of the tab's own, until it closes.
  Find(kNicknameDim).SetActive(true);
  Find(kNicknameDim).SetParent(&GetNode(), false);
  popup->SetParent(&GetNode(), false);
}

// The popup does not report its closing to the tab, so each update checks whether a lent one has
// become inactive and hands it back.
void VantoricSetting::OnUpdate() {
  if (lentPopup_ && !lentPopup_->IsActiveSelf()) ReturnNicknamePopup();
}

// Can be called with nothing lent, as Close does; it then only hides the dim. If the popup's home
// has gone, for instance with the menu scene, the popup is destroyed so that it does not stay
// behind on the tab.
void VantoricSetting::ReturnNicknamePopup() {
  Find(kNicknameDim).SetActive(false);
  engine::Node* popup = lentPopup_.Get();
  lentPopup_ = nullptr;
  if (!popup) return;
  if (engine::Node* home = lentFrom_.Get())
    popup->SetParent(home, false);
  else
    popup->Destroy();
  lentFrom_ = nullptr;
}

// Closes at most one dialog per press and returns true only if it did. A lent popup or an active
// alert is tested first, because it lies over the dialogs. The coupon dialog goes through
// OnCouponClose so that the typed code is cleared too.
bool VantoricSetting::OnBackKey() {
  if (!IsOpen() || lentPopup_) return false;
  for (engine::Node* child : GetNode().Children())
    if (child->IsActiveSelf() && child->GetComponent<UIPopupAlert>()) return false;
  for (std::string_view dialog : {kCouponPanel, kOtherGamePanel, kGiveStarPanel}) {
    if (!Find(dialog).IsActiveSelf()) continue;
    if (dialog == kCouponPanel)
      OnCouponClose();
    else
      Find(dialog).SetActive(false);
    return true;
  }
  return false;
}

void VantoricSetting::OnOtherButton() {
  Find(kOtherGamePanel).SetActive(true);
}

void VantoricSetting::OnOtherGameClose() {
  Find(kOtherGamePanel).SetActive(false);
}

void VantoricSetting::OnPushNotificationSwitch(bool on) {
  const OptionManager* options = OptionManager::Instance();
  ServerNetworkManager* gateway = Gateway();
  // The two values are opposites, so equality means a real change. With IsPushOff true, switching
  // on gives true == true and sends SetPushNotificationOff(false); with IsPushOff false, push is
  // already on and nothing is sent.
  if (!options || !gateway || on != options->IsPushOff) return;
  // Switching on while push is off turns it back on, and the reverse; the answer stores the state.
  gateway->Account().SetPushNotificationOff(
      !on, [] {}, [] {});
}

void VantoricSetting::OnScreenSwitch(bool on) {
  if (OptionManager* options = OptionManager::Instance()) options->SetIsPreventScreenTurnOff(on);
}

void VantoricSetting::OpenPage(std::string_view page) const {
  if (services_.openPage) services_.openPage(page);
}

}  // namespace lumenfort::sdk
