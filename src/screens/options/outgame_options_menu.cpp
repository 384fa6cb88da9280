/*
 * Carries out the option popups' requests on the parts of the running game. Most methods hand
 * WithController a function that gets the controller and calls its shell, gateway, login or
 * account part; the clipboard, the nickname maker, the scene change and the version don't go
 * through it. Gateway requests wrap their callbacks in Later, so an answer is tied to the menu
 * scene that asked.
 */
#include "screens/options/outgame_options_menu.h"

#include "base/installation.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/device/services.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/reward_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/account_actions.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"
#include "outgame/outgame_services.h"

namespace lumenfort {
namespace {

// An answer that runs only while the menu scene still runs.
auto Later(std::function<void()> then) {
  // The handle is taken when the request is made and tested when the answer comes. If that
  // controller is gone by then, neither the success nor the failure callback runs, so a popup from
  // the old scene isn't called; an empty callback is skipped as well.
  return [root = engine::Handle<OutgameController>(OutgameController::Instance()), then = std::move(then)] {
    if (root && then) then();
  };
}

}  // namespace

void OutgameOptionsMenu::ShowLoading() {
  WithController([](OutgameController& root) { root.Shell().ShowLoading(); });
}

void OutgameOptionsMenu::HideLoading() {
  WithController([](OutgameController& root) { root.Shell().HideLoading(); });
}

void OutgameOptionsMenu::ShowAlertLocalized(std::string_view key) {
  WithController([key](OutgameController& root) { root.Shell().Alert(key); });
}

void OutgameOptionsMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameOptionsMenu::OneTimeReward(const std::string& code, Action onSuccess, Action onFailure) {
  // Captures by reference so both callbacks can be moved out; this relies on the function running
  // before the method returns.
  WithController([&](OutgameController& root) {
    root.Gateway().Rewards().OneTimeReward(code, Later(std::move(onSuccess)), Later(std::move(onFailure)));
  });
}

void OutgameOptionsMenu::RedeemCoupon(const std::string& code, Action onSuccess, Action onFailure) {
  WithController([&](OutgameController& root) {
    root.Gateway().Rewards().RedeemCoupon(code, Later(std::move(onSuccess)), Later(std::move(onFailure)));
  });
}

void OutgameOptionsMenu::GetInventory(Action onSuccess, Action onFailure) {
  WithController([&](OutgameController& root) {
    root.Gateway().Stock().GetInventory(false, Later(std::move(onSuccess)), Later(std::move(onFailure)));
  });
}

void OutgameOptionsMenu::ChangeNickName(const std::string& name) {
  WithController([&](OutgameController& root) { root.Login().ChangeNickName(name); });
}

std::string OutgameOptionsMenu::MakeNickName() {
  NickNameMakerManager* maker = NickNameMakerManager::Instance();
  // Without a maker the name is empty, which callers have to expect.
  return maker ? maker->MakeNickName() : "";
}

bool OutgameOptionsMenu::HasSettingsPanel() const {
  // Stays false when there is no controller, and turns true only while the publisher's settings
  // are open, not merely because a publisher exists.
  bool has = false;
  WithController([&](OutgameController& root) {
    has = root.Services().publisher != nullptr && root.Services().publisher->IsSettingsOpen();
  });
  return has;
}

void OutgameOptionsMenu::ShowSettingsPanelAlert(std::string_view text) {
  WithController([text](OutgameController& root) {
    if (PublisherPanel* panel = root.Services().publisher) panel->ShowSettingsAlert(std::string(text));
  });
}

void OutgameOptionsMenu::ShowCouponPopup() {
  WithController([](OutgameController& root) { root.Login().ShowCouponPopup(); });
}

void OutgameOptionsMenu::ShowNicknamePopup() {
  WithController([](OutgameController& root) { root.Login().ShowNicknamePopup(); });
}

void OutgameOptionsMenu::ShowReloginPopup() {
  WithController([](OutgameController& root) { root.Account().ShowReloginPopup(); });
}

void OutgameOptionsMenu::BindAuthToExistingGuestAccount() {
  WithController([](OutgameController& root) { root.Account().BindAuthToExistingGuestAccount(); });
}

void OutgameOptionsMenu::SetPushNotificationOn() {
  WithController([](OutgameController& root) { root.Account().SetPushNotificationOn(); });
}

void OutgameOptionsMenu::SetPushNotificationOff() {
  WithController([](OutgameController& root) { root.Account().SetPushNotificationOff(); });
}

void OutgameOptionsMenu::OpenHelp() {
  WithController([](OutgameController& root) {
    // openPage may be unset, so it is tested before the call.
    if (root.Services().openPage) root.Services().openPage(kHelpPage);
  });
}

void OutgameOptionsMenu::OpenCommunity() {
  WithController([](OutgameController& root) {
    if (root.Services().openPage) root.Services().openPage(kCommunityPage);
  });
}

void OutgameOptionsMenu::CopyToClipboard(const std::string& text) {
  engine::SetClipboardText(text);
}

void OutgameOptionsMenu::AskLocalized(std::string_view key, Action onOk, Action onCancel) {
  WithController(
      [&](OutgameController& root) { root.Shell().Ask(key, std::move(onOk), std::move(onCancel)); });
}

void OutgameOptionsMenu::ReloadMenuForLanguage() {
  // Goes to the scene manager directly, so it doesn't depend on a loaded menu controller.
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->LoadOutGame(true, true);
}

void OutgameOptionsMenu::OnOptionClosed() {
  WithController([](OutgameController& root) {
    Redraw(root.views.home, [](HomeView& home) {
      home.ShowMainMenu();
      home.Refresh();
    });
    // Stands outside the redraw of the home view, so closing the publisher's panel doesn't hang on
    // there being one.
    if (PublisherPanel* panel = root.Services().publisher) panel->CloseSettings();
  });
}

std::string OutgameOptionsMenu::AppVersion() const {
  // The qualification picks the free function; plain AppVersion() would find this member and call
  // itself without end.
  return std::string(lumenfort::AppVersion());
}

}  // namespace lumenfort
