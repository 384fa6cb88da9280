/*
 * Fills the name field on opening and checks the edited name before the menu is asked to change
 * it. The user and the menu are both reached through links, and either may be absent.
 */
#include "screens/options/ui_popup_nickname.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/options/text_entry_rules.h"

namespace lumenfort {

namespace {
// The publisher's settings panel speaks its own fixed words.
constexpr std::string_view kPanelTooShort = "昵称过短。";
constexpr std::string_view kPanelSameName = "请使用和现有的不同的昵称。";
}  // namespace

void UIPopupNickname::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  inputField_ = layout.Get<engine::ui::InputField>("Name Field");
  layout.Get<engine::ui::Button>("Change Button").onClick.AddListener([this] { OnChangeButton(); });
  layout.Get<engine::ui::Button>("Cancel Button").onClick.AddListener([this] { Close(); });
}

void UIPopupNickname::Open() {
  UIPopup::Open();
  const UserModel* user = links.user ? links.user() : nullptr;
  std::string name = user ? user->NickNameWithoutTail() : std::string();
  // A user with an empty name is treated like no user; without a menu as well, the field stays
  // empty.
  if (name.empty() && links.menu) name = links.menu->MakeNickName();
  inputField_->SetTextWithoutNotify(name);
}

void UIPopupNickname::OnChangeButton() {
  const std::string name = inputField_->Text();
  if (!IsValidNickname(name)) {
    ShowRefusal("message_nickname_limit", kPanelTooShort);
    return;
  }
  const UserModel* user = links.user ? links.user() : nullptr;
  // Compared in the tailless form that Open fills in, so an unedited current name is refused,
  // while a generated one differs from the empty name and passes.
  if (user && name == user->NickNameWithoutTail()) {
    ShowRefusal("message_nickname_overlap", kPanelSameName);
    return;
  }
  if (links.menu) links.menu->ChangeNickName(name);
}

void UIPopupNickname::ShowRefusal(std::string_view key, std::string_view panelText) {
  if (!links.menu) return;
  // The panel takes finished text, the ordinary alert a localisation key.
  if (links.menu->HasSettingsPanel())
    links.menu->ShowSettingsPanelAlert(panelText);
  else
    links.menu->ShowAlertLocalized(key);
}

}  // namespace lumenfort
