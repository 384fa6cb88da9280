/*
 * Passes the menu's calls on to the publisher's panel, and the settings' calls back to the menu's
 * controller. Both ends are looked up through Instance() on each call and nothing is kept between
 * calls, so either may come or go in the meantime. A lookup that finds nothing ends in an empty
 * id, false, null or no effect.
 */
#include "app/publisher_panel.h"

#include "base/log.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

namespace {

// Null stands both for no panel and for a panel that gives no settings, so callers need a single
// check.
sdk::VantoricSetting* Setting() {
  sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
  return panel ? panel->Setting() : nullptr;
}

}  // namespace

std::string VantoricPublisher::LoggedAccountId() const {
  const sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
  return panel ? panel->LoggedAccountId() : std::string();
}

std::string VantoricPublisher::PublisherText(const std::string& key) const {
  return sdk::VantoricText(key);
}

void VantoricPublisher::CloseSettings() {
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->CloseSetting();
}

bool VantoricPublisher::IsSettingsOpen() const {
  const sdk::VantoricSetting* setting = Setting();
  return setting && setting->IsOpen();
}

// Settings that exist but are closed count as absent here: the text then goes to the UI manager's
// alert, and is dropped when there is no manager either.
void VantoricPublisher::ShowSettingsAlert(const std::string& text) {
  if (sdk::VantoricSetting* setting = Setting(); setting && setting->IsOpen())
    return setting->ShowAlert(text, std::function<void()>());
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

void VantoricPublisher::SetSettingsNickname(const std::string& nickname) {
  if (sdk::VantoricSetting* setting = Setting()) setting->SetNickname(nickname);
}

void VantoricPublisher::CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                                          std::function<void(const std::string& message)> refused) {
  // No answer at all without the panel, as while the filter is locked.
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance())
    panel->CheckMessageLegal(text, std::move(accepted), std::move(refused));
}

void VantoricPublisher::LogDungeonEvent() {
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->LogDungeonEvent();
}

void VantoricSettingMenu::RefreshHome() {
  if (OutgameController* root = OutgameController::Instance())
    Redraw(root->views.home, [](HomeView& home) { home.Refresh(); });
}

// The login flow is asked first and the popup then read back from the controller's views; null
// means no controller or an empty view.
engine::Node* VantoricSettingMenu::ShowNicknamePopup() {
  OutgameController* root = OutgameController::Instance();
  if (!root) return nullptr;
  root->Login().ShowNicknamePopup();
  UIPopup* popup = root->views.nickname.Get();
  return popup ? &popup->GetNode() : nullptr;
}

}  // namespace lumenfort
