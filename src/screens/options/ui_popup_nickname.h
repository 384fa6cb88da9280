#pragma once

#include "core/ui/ui_popup.h"
#include "screens/options/options_links.h"

namespace lumenfort::engine::ui {
class InputField;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The nickname popup: the current name, or a fresh random one, ready to be edited; a name that is too
// short, holds signs or is unchanged is refused here, and a new one goes to the controller.
class UIPopupNickname : public UIPopup {
 public:
  OptionsLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OnChangeButton();

  engine::ui::InputField& Input() const { return *inputField_; }

 private:
  void ShowRefusal(std::string_view key, std::string_view panelText);

  engine::Handle<engine::ui::InputField> inputField_;
};

}  // namespace lumenfort
