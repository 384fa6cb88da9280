#pragma once

#include "core/ui/ui_popup.h"
#include "screens/options/options_links.h"

namespace lumenfort::engine::ui {
class InputField;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The coupon popup: a code typed in, put in its dashed form when it is bare, sent to the one-time rewards
// or to the coupon redemption by its length, and thanked for once the inventory has been read again.
class UIPopupCoupon : public UIPopup {
 public:
  OptionsLinks links;

  void Bind(const engine::ui::Layout& layout);
  bool Close() override;
  void OnAcceptButton();

  engine::ui::InputField& Input() const { return *inputField_; }

 private:
  void OnRedeemed();

  engine::Handle<engine::ui::InputField> inputField_;
};

}  // namespace lumenfort
